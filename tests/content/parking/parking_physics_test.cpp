// The layouts in the physics world with the real drivable car: parked in each bay it settles
// with both bay triggers holding it, within the bay's lines and nothing touched; at each start it stands still without
// touching anything. Every spot holds a parked car.

#include <gtest/gtest.h>

#include <memory>

#include "content/car/drivable_car.h"
#include "content/parking/layout_builder.h"
#include "content/parking/layout_catalogue.h"
#include "content/parking/parking_world.h"
#include "engine/core/prefab.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/runtime/headless_harness.h"
#include "game/data/const.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/generate_random_cars.h"

namespace content::parking {
namespace {

using engine::GameObject;

// Keeps a flag as the bay's triggers do: a collider of the player's car entering sets it, one
// leaving clears it.
class TriggerProbe : public engine::Component {
 public:
  bool inside = false;
  void OnTriggerEnter(engine::Collider* other) override { Mark(other, true); }
  void OnTriggerExit(engine::Collider* other) override { Mark(other, false); }

 private:
  void Mark(engine::Collider* other, bool value) {
    if (other->gameObject()->CompareTag(game::Const::PLAYER_TAG)) inside = value;
  }
};

// Counts the car's new contacts with obstacles.
class CrashProbe : public engine::Component {
 public:
  int crashes = 0;
  void OnCollisionEnter(const engine::Collision& collision) override {
    if (collision.CompareTag(game::Const::OBSTACLE_TAG)) ++crashes;
  }
};

class ParkingPhysicsTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    harness = std::make_unique<engine::HeadlessHarness>();
    layout = &ParkingLayouts().at(static_cast<std::size_t>(GetParam()));
    BuildParkingWorld();
    root = BuildLayout(*layout, car::DefaultParkedCars(), nullptr);
    // Every spot filled, instead of the filler's draw of two to six.
    auto* filler = root->GetComponentInChildren<game::GenerateRandomCars>();
    const auto& cars = filler->carData->cars;
    for (std::size_t i = 0; i < filler->carPositions.size(); ++i) {
      engine::Transform* spot = filler->carPositions[i];
      engine::Instantiate(cars[i % cars.size()], spot->position(), spot->rotation(), root->transform());
    }
    engine::DestroyImmediate(filler);
  }
  void TearDown() override { harness.reset(); }

  GameObject* PlaceCar(const GroundPose& pose) {
    GameObject* car = engine::Instantiate(car::DrivableCarPrefab(), pose.Position(), pose.Rotation());
    crash = car->AddComponent<CrashProbe>();
    return car;
  }

  std::unique_ptr<engine::HeadlessHarness> harness;
  const Layout* layout = nullptr;
  GameObject* root = nullptr;
  CrashProbe* crash = nullptr;
};

TEST_P(ParkingPhysicsTest, ACarParkedInTheBaySettlesInsideBothTriggers) {
  auto* front = root->GetComponentInChildren<game::TriggerFront>()->gameObject()->AddComponent<TriggerProbe>();
  auto* back = root->GetComponentInChildren<game::TriggerBack>()->gameObject()->AddComponent<TriggerProbe>();
  GameObject* car = PlaceCar(layout->target.pose);
  harness->Seconds(2.0f);
  EXPECT_TRUE(front->inside);
  EXPECT_TRUE(back->inside);
  EXPECT_EQ(crash->crashes, 0);
  const auto* body = car->GetComponent<engine::Rigidbody>();
  EXPECT_LT(glm::length(body->velocity()), 0.01f) << "at rest";
  EXPECT_TRUE(game::CarWithinBayLines(root, body)) << "within the lines";
}

TEST_P(ParkingPhysicsTest, TheCarStandsAtTheStartTouchingNothing) {
  GameObject* car = PlaceCar(layout->start);
  harness->Seconds(1.5f);
  EXPECT_EQ(crash->crashes, 0);
  EXPECT_LT(glm::distance(car->transform()->position(), layout->start.Position(car->transform()->position().y)), 0.05f);
}

std::string LevelName(const testing::TestParamInfo<int>& info) {
  return ParkingLayouts().at(static_cast<std::size_t>(info.param)).name;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ParkingPhysicsTest, testing::Range(0, static_cast<int>(ParkingLayouts().size())),
                         LevelName);

}  // namespace
}  // namespace content::parking

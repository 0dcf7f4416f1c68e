// The airport map as the player meets it: its size, the money markers on open ground spread over
// the map, and buildings, hangars, aircraft and the fence that stop the car at full speed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/airport/airport_plan.h"
#include "content/airport/airport_world.h"
#include "content/content_test_world.h"
#include "content/menu/scene_config.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene/bounds.h"
#include "game/levels/free_drive_map.h"
#include "game/levels/game_manager_airport.h"
#include "game/levels/money_add.h"
#include "game/levels/money_pos.h"

namespace content::airport {
namespace {

using engine::Vector3;

class AirportWorldTest : public ContentTestWorld {
 protected:
  void Start() {
    Load(SceneConfig::Configured().airport);
    ASSERT_NE(game::GameManagerAirport::instance.get(), nullptr);
  }
  engine::Rigidbody* Car() const {
    return game::GameManagerAirport::instance->currentCar->gameObject()->GetComponentInParent<engine::Rigidbody>();
  }
  // The world boxes of every solid collider of the scene.
  static std::vector<engine::Bounds> SolidBoxes() {
    std::vector<engine::Bounds> boxes;
    for (engine::Scene* scene : engine::World::Get().loadedScenes()) {
      for (const auto& root : scene->roots()) {
        for (auto* box : root->GetComponentsInChildren<engine::BoxCollider>()) {
          if (box->isTrigger() || box->gameObject()->CompareTag("Ground") || box->gameObject()->CompareTag("Player")) {
            continue;
          }
          const engine::Bounds local = engine::Bounds::FromCenterSize(box->center(), box->size());
          boxes.push_back(local.Transformed(box->transform()->localToWorldMatrix()));
        }
      }
    }
    return boxes;
  }
};

TEST_F(AirportWorldTest, TheMapIsMoreThan600MetresAcrossAndTheCarStartsInside) {
  EXPECT_GE(kFence.x1 - kFence.x0, 600.0f);
  EXPECT_GE(kFence.z1 - kFence.z0, 600.0f);
  Start();
  const game::StartPose start = game::GameManagerAirport::Rules().start;
  EXPECT_TRUE(kServiceRoad.Contains(start.position.x, start.position.z));
  EXPECT_LT(glm::distance(Car()->position(), start.position), 0.5f);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AirportWorldTest, TwentyMarkersStandOnOpenGroundSpreadOverTheMap) {
  Start();
  const auto markers = game::GameManagerAirport::instance->moneyPos->GetComponentsInChildren<game::MoneyPos>();
  ASSERT_EQ(markers.size(), MoneySpots().size());
  ASSERT_GE(markers.size(), static_cast<std::size_t>(game::kMoneySpotCount));
  const std::vector<engine::Bounds> solids = SolidBoxes();
  ASSERT_GT(solids.size(), 100u);
  // Room for the car around a pickup: its trigger's half width and half the car's length.
  constexpr float kClearance = 1.3f + 2.3f;
  float west = INFINITY, east = -INFINITY, south = INFINITY, north = -INFINITY;
  for (std::size_t i = 0; i < markers.size(); ++i) {
    SCOPED_TRACE("marker " + std::to_string(i + 1));
    const Vector3 at = markers[i]->transform()->position();
    EXPECT_EQ(at, MoneySpots()[i]);
    EXPECT_TRUE(kFence.Contains(at.x, at.z));
    for (const engine::Bounds& solid : solids) {
      const Vector3 low(at.x, 0.0f, at.z);
      EXPECT_GT(solid.SqrDistance(low + Vector3(0, 0.5f, 0)), kClearance * kClearance)
          << "too close to a solid at " << solid.center().x << ", " << solid.center().z;
    }
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(glm::distance(at, MoneySpots()[j]), 40.0f) << "and " << j + 1;
    west = std::min(west, at.x), east = std::max(east, at.x), south = std::min(south, at.z), north = std::max(north, at.z);
  }
  EXPECT_GT(east - west, 600.0f);
  EXPECT_GT(north - south, 400.0f);
}

TEST_F(AirportWorldTest, PickupsStandOnTheMarkers) {
  Start();
  int pickups = 0;
  for (engine::Scene* scene : engine::World::Get().loadedScenes()) {
    for (const auto& root : scene->roots()) {
      if (!root->GetComponent<game::MoneyAdd>()) continue;
      ++pickups;
      const Vector3 at = root->transform()->position();
      bool onSpot = false;
      for (const Vector3& spot : MoneySpots()) onSpot = onSpot || glm::distance(at, spot) < 1e-3f;
      EXPECT_TRUE(onSpot) << at.x << ", " << at.z;
    }
  }
  EXPECT_GE(pickups, 3);
  EXPECT_LE(pickups, 7);
}

// The car sent at 200 km/h at a wall from a run-up: it reaches the wall and is still on its own
// side of it two seconds later.
struct Crash {
  const char* name;
  float x, z, heading;  // the start of the run-up: heading 0 runs along +z, 90 along +x, 180
                        // along -z, 270 along -x
  float wall;           // where the wall's face is across the run-up
  float reach;          // how near the face the car's middle gets (half its length, or the wings)
};

TEST_F(AirportWorldTest, AtFullSpeedTheCarStopsAtBuildingsAircraftAndTheFence) {
  const Crash crashes[] = {
      {"the terminal's glass front", -100.0f, 110.0f, 0.0f, kTerminal.z0 - 0.4f, 3.0f},
      {"a hangar's back wall from outside", kHangars[0].cx(), 150.0f, 180.0f, kHangars[0].z1, 3.0f},
      {"a hangar's back wall from inside", kHangars[1].cx(), 38.0f, 0.0f, kHangars[1].z1 - 1.5f, 3.0f},
      {"a hangar's side wall from outside", 150.0f, 80.0f, 90.0f, kHangars[0].x0, 3.0f},
      {"the fire station", 85.0f, 148.0f, 0.0f, kFireStation.z0, 3.0f},
      {"the fence", -300.0f, 280.0f, 0.0f, kFence.z1, 3.0f},
      // Under the wing into the engine.
      {"a parked airliner's engine", kTerminalStands[0].x + 30.0f, 101.0f, 270.0f, kTerminalStands[0].x + 7.3f, 3.0f},
  };
  for (const Crash& crash : crashes) {
    SCOPED_TRACE(crash.name);
    Start();
    engine::Rigidbody* car = Car();
    const parking::GroundPose pose{crash.x, crash.z, crash.heading};
    car->transform()->SetPositionAndRotation(pose.Position(0.05f), pose.Rotation());
    const Vector2 forward = pose.Forward();
    car->setVelocity(Vector3(forward.x, 0.0f, forward.y) * 55.0f);
    // How far the car's middle is short of the wall along the run-up (negative: past it).
    auto shortOf = [&] {
      const Vector2 at(car->position().x, car->position().z);
      const Vector2 wallPoint = std::abs(forward.x) > 0.5f ? Vector2(crash.wall, at.y) : Vector2(at.x, crash.wall);
      return glm::dot(wallPoint - at, forward);
    };
    float nearest = INFINITY;
    for (int frame = 0; frame < 60; ++frame) {
      Frames(1);
      nearest = std::min(nearest, shortOf());
    }
    EXPECT_GT(nearest, 0.0f) << "the car went through, to " << car->position().x << ", " << car->position().z;
    EXPECT_LT(nearest, crash.reach) << "the car never reached the wall";
    EXPECT_LT(car->position().y, 3.0f);
  }
}

}  // namespace
}  // namespace content::airport

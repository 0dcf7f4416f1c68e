// The city map in the physics world: the plan's pickup spots and start stand clear of every
// obstacle, the merged scenery keeps its place, the car climbs a kerb and drives up the car
// park's ramp, and a car driven fast into a building stops at its wall.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "content/car/drivable_car.h"
#include "content/city/city_world.h"
#include "engine/audio/audio_service.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/data/const.h"
#include "game/driving/car_input.h"
#include "game/levels/money_pos.h"
#include "game/menu/behaviours/mesh_combiner.h"

namespace content::city {
namespace {

using engine::GameObject;

class CityWorldTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::AudioService::Open(engine::AudioOutput::Null);
    engine::PhysicsSystem::Install();
    engine::World::Get().Reset();
    world = BuildCityWorld();
    Steps(1);  // the combiners merge on the first frame
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::AudioService::Close();
  }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(engine::Time::fixedDeltaTime);
  }
  static void Seconds(float seconds) { Steps(static_cast<int>(seconds / engine::Time::fixedDeltaTime + 0.5f)); }

  void PlaceCar(const Vector3& at, float heading) {
    car = engine::Instantiate(car::DrivableCarPrefab(), at, engine::AngleAxis(heading, {0, 1, 0}));
    body = car->GetComponent<engine::Rigidbody>();
    input = car->GetComponent<game::CarInput>();
  }

  // Obstacles (not the car, not the ground) overlapping a sphere.
  static int ObstaclesNear(const Vector3& at, float radius) {
    int found = 0;
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, radius)) {
      if (c->gameObject()->CompareTag(game::Const::OBSTACLE_TAG)) ++found;
    }
    return found;
  }

  CityWorld world;
  GameObject* car = nullptr;
  engine::Rigidbody* body = nullptr;
  game::CarInput* input = nullptr;
};

TEST_F(CityWorldTest, PickupSpotsAreDistinctClearAndInsideTheWall) {
  ASSERT_GE(world.moneySpots.size(), 20u);
  std::set<std::tuple<int, int, int>> seen;
  for (const Vector3& spot : world.moneySpots) {
    SCOPED_TRACE(testing::Message() << "spot " << spot.x << ", " << spot.y << ", " << spot.z);
    EXPECT_TRUE(seen.emplace(static_cast<int>(spot.x), static_cast<int>(spot.y), static_cast<int>(spot.z)).second);
    EXPECT_LT(std::max(std::abs(spot.x), std::abs(spot.z)), kWallLine - 2.0f);
    // Outside every building (the obstacles' mesh is hollow, so the overlap below would not
    // see a spot deep inside one), with room for the car round it and a surface under it.
    for (int bx = 0; bx < kBlocks; ++bx) {
      for (int bz = 0; bz < kBlocks; ++bz) {
        for (const Building& b : BlockBuildings(bx, bz)) {
          EXPECT_FALSE(std::abs(spot.x - b.center.x) < 0.5f * b.width + 1.5f &&
                       std::abs(spot.z - b.center.y) < 0.5f * b.depth + 1.5f)
              << "inside a building of block " << bx << ", " << bz;
        }
      }
    }
    EXPECT_EQ(ObstaclesNear(spot + Vector3(0, 1.0f, 0), 1.6f), 0);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(spot + Vector3(0, 0.5f, 0), {0, -1, 0}, hit, 1.0f));
    EXPECT_NEAR(hit.point.y, spot.y, 0.1f);
  }
}

TEST_F(CityWorldTest, TheMarkersStandOnTheSpotsInOrder) {
  ASSERT_NE(world.moneyPos, nullptr);
  const auto markers = world.moneyPos->GetComponentsInChildren<game::MoneyPos>();
  ASSERT_EQ(markers.size(), world.moneySpots.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    EXPECT_LT(glm::distance(markers[i]->transform()->position(), world.moneySpots[i]), 1e-4f) << "marker " << i;
  }
}

TEST_F(CityWorldTest, TheStartIsOnAStreetWithRoomAhead) {
  EXPECT_EQ(ObstaclesNear(kStartPosition + Vector3(0, 1, 0), 3.0f), 0);
  // Ahead (-x) lies a straight run to the next junction and beyond.
  for (float ahead = 0; ahead < 60.0f; ahead += 5.0f) {
    EXPECT_EQ(ObstaclesNear(kStartPosition + Vector3(-ahead, 1, 0), 2.5f), 0) << ahead << " m ahead";
  }
}

TEST_F(CityWorldTest, EveryBlockIsMergedIntoFewRenderersInPlace) {
  int merged = 0;
  for (game::MeshCombiner* combiner : world.root->GetComponentsInChildren<game::MeshCombiner>()) {
    if (combiner->combinedCount() > 0) ++merged;
  }
  // The scenery of every district of 2 x 2 blocks, and the near and far detail of every block.
  EXPECT_EQ(merged, kBlocks * kBlocks / 4 + 2 * kBlocks * kBlocks);
  // The plaza's fountain is still where the plan puts it, in world space.
  const Vector2 plaza = BlockCenter(kPlazaBlock[0], kPlazaBlock[1]);
  engine::RaycastHit hit;
  ASSERT_TRUE(engine::Physics::Raycast({plaza.x + 2.0f, 5.0f, plaza.y}, {0, -1, 0}, hit, 10.0f));
  EXPECT_NEAR(hit.point.y, kKerbHeight + 1.2f, 0.05f);  // the top of the basin's collider
  auto* statics = world.root->transform()->Find("District 3,1/Static")->gameObject()->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(statics, nullptr);
  ASSERT_NE(statics->mesh, nullptr);
  const engine::Bounds bounds = statics->bounds();
  EXPECT_TRUE(bounds.Contains({plaza.x, 0.5f, plaza.y}));
  EXPECT_FALSE(bounds.Contains({0.0f, 0.5f, 0.0f}));
}

TEST_F(CityWorldTest, AFastCarStopsAtABuildingsWall) {
  // The tower on the south-west quarter of block (4, 4), approached along +x from the street.
  const Building tower = BlockBuildings(4, 4).front();
  const float face = tower.center.x - 0.5f * tower.width;
  PlaceCar({StreetLine(4) - 4.0f, 0.0f, tower.center.y}, 90.0f);
  Steps(5);
  body->setVelocity({50.0f, 0, 0});  // 180 km/h
  input->gas = 1.0f;
  float furthest = -1e9f;
  for (int i = 0; i < 150; ++i) {
    Steps(1);
    furthest = std::max(furthest, body->position().x);
  }
  // The car's middle stays more than half its length short of the wall.
  EXPECT_LT(furthest, face - 1.5f);
  EXPECT_LT(body->position().x, face);
  EXPECT_GT(body->position().x, StreetLine(4) - 30.0f);
}

TEST_F(CityWorldTest, TheCarClimbsTheKerbAndTheCarParkRamp) {
  // Up the ramp from the street north of the car park: onto the pavement, up to the roof.
  const Vector2 deck = BlockCenter(kCarParkBlock[0], kCarParkBlock[1]);
  PlaceCar({deck.x + 19.5f, 0.0f, deck.y + kBlockHalf + 4.0f}, 180.0f);
  Steps(10);
  input->gas = 0.6f;
  float highest = 0;
  for (int i = 0; i < 1000 && body->position().z > deck.y - 4.0f; ++i) {
    Steps(1);
    highest = std::max(highest, body->position().y);
    if (glm::length(body->velocity()) > 8.0f) input->gas = 0.0f;
    else input->gas = 0.6f;
  }
  EXPECT_LT(body->position().z, deck.y - 4.0f) << "the car got onto the roof";
  EXPECT_NEAR(body->position().y, kDeckHeight, 0.3f);
}

}  // namespace
}  // namespace content::city

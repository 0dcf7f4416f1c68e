// The city's obstacles at full speed: the drivable car sent at 55 m/s (200 km/h) into a tall
// building, the thin boundary wall and a street lamp, head on and at an angle, is stopped at
// the obstacle's face and stays on its own side of it.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

#include "content/car/drivable_car.h"
#include "content/city/city_world.h"
#include "engine/audio/audio_service.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"
#include "game/driving/car_input.h"

namespace content::city {
namespace {

class CityWallsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::AudioService::Open(engine::AudioOutput::Null);
    engine::PhysicsSystem::Install();
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::AudioService::Close();
  }

  static void Steps(int count) {
    for (int i = 0; i < count; ++i) engine::World::Get().Step(engine::Time::fixedDeltaTime);
  }
};

// A run at an obstacle: the point of its face that the car's line crosses, the face's outward
// normal (on the ground), the ground's height there, and the car's heading away from the
// normal. Half the car's length is 2.25 m, half its width 0.9 m.
struct Approach {
  std::string name;
  Vector2 face;    // world (x, z)
  Vector2 normal;  // out of the obstacle
  float ground;
  float angle;  // degrees between the run and the reversed normal
};

std::vector<Approach> Runs() {
  std::vector<Approach> runs;
  // The first tower of block (4, 4), 48 m tall, its west face from the street, north of the
  // pavement's tree in front of it.
  const Building tower = BlockBuildings(4, 4).front();
  const Vector2 towerFace(tower.center.x - 0.5f * tower.width, tower.center.y + 0.3f * tower.depth);
  // The boundary wall (1 m thick) on the west edge, from the verge.
  const Vector2 wallFace(-kWallLine, StreetLine(3) + 17.5f);
  // The lamp on the west pavement of block (2, 2), from the street.
  const Vector2 lamp = BlockCenter(2, 2) + Vector2(-(kBlockHalf - 0.6f), 0.0f);
  const Vector2 lampFace = lamp - Vector2(0.125f, 0.0f);
  for (float angle : {0.0f, 30.0f, -30.0f}) {
    const std::string at = angle == 0.0f ? " head on" : " at " + std::to_string(static_cast<int>(angle)) + " degrees";
    runs.push_back({"a tower" + at, towerFace, {-1, 0}, kKerbHeight, angle});
    runs.push_back({"the boundary wall" + at, wallFace, {1, 0}, kKerbHeight, angle});
  }
  runs.push_back({"a lamp post head on", lampFace, {-1, 0}, kKerbHeight, 0.0f});
  runs.push_back({"a lamp post at 20 degrees", lampFace, {-1, 0}, kKerbHeight, 20.0f});
  return runs;
}

TEST_F(CityWallsTest, AtFullSpeedTheCarStopsAtABuildingTheWallAndALamp) {
  for (const Approach& run : Runs()) {
    SCOPED_TRACE(run.name);
    engine::World::Get().Reset();
    BuildCityWorld();
    Steps(1);  // the combiners merge on the first frame
    // The run: against the normal turned by the angle, from 14 m out.
    const float r = glm::radians(run.angle);
    const Vector2 in(-(run.normal.x * std::cos(r) - run.normal.y * std::sin(r)),
                     -(run.normal.x * std::sin(r) + run.normal.y * std::cos(r)));
    const Vector2 start = run.face - in * 14.0f;
    const float heading = glm::degrees(std::atan2(in.x, in.y));
    engine::GameObject* car = engine::Instantiate(car::DrivableCarPrefab(), {start.x, run.ground, start.y},
                                                  engine::AngleAxis(heading, {0, 1, 0}));
    auto* body = car->GetComponent<engine::Rigidbody>();
    car->GetComponent<game::CarInput>()->gas = 1.0f;
    Steps(2);
    body->setVelocity(Vector3(in.x, 0.0f, in.y) * 55.0f);
    // How far the car's middle is out from the face along its normal (negative: beyond it).
    auto outFrom = [&] {
      const Vector3 p = body->position();
      return glm::dot(Vector2(p.x, p.z) - run.face, run.normal);
    };
    float nearest = INFINITY;
    for (int i = 0; i < 90; ++i) {
      Steps(1);
      nearest = std::min(nearest, outFrom());
    }
    // Head on the middle stops half the car's length out; at an angle a front corner touches
    // first, so the middle stays out by at least the half width. Nothing lets it through.
    EXPECT_GT(nearest, run.angle == 0.0f ? 1.6f : 0.8f) << "the car's middle came to " << nearest << " m";
    EXPECT_GT(outFrom(), 0.0f);
    EXPECT_LT(nearest, 4.0f) << "the car never reached the obstacle";
    EXPECT_LT(body->position().y, 2.0f);
  }
}

}  // namespace
}  // namespace content::city

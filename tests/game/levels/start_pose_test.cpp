#include "game/levels/start_pose.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/levels/car_position.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

void ExpectPose(const StartPose& pose, const Vector3& position, const Vector3& euler, const char* what) {
  ExpectNear(pose.position, position, what);
  ExpectNear(engine::QuaternionToEuler(pose.rotation), euler, what);
}

// A layout root turned and moved away from the origin, with a child group holding the marker.
class StartPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    layout = GameObject::Create("layout");
    layout->transform()->setPosition(Vector3(10, 0, 0));
    layout->transform()->setEulerAngles(Vector3(0, 90, 0));
    group = GameObject::Create("group", layout->transform());
    group->transform()->setLocalPosition(Vector3(0, 0, 5));
    spot = GameObject::Create("spot", group->transform());
    spot->transform()->setLocalPosition(Vector3(0, 1, 0));
    spot->transform()->setLocalEulerAngles(Vector3(0, 45, 0));
  }
  void TearDown() override { engine::World::Get().Reset(); }

  GameObject* layout = nullptr;
  GameObject* group = nullptr;
  GameObject* spot = nullptr;
};

TEST_F(StartPoseTest, TheMarkerGivesItsWorldPose) {
  spot->AddComponent<CarPosition>();
  // Local (0, 1, 5) turned 90 degrees about y lands at x + 5; the turns add up.
  ExpectPose(FindStartPose(layout, ParkingFallbackPose()), Vector3(15, 1, 0), Vector3(0, 135, 0), "nested marker");
}

TEST_F(StartPoseTest, WithoutAnActiveMarkerTheFallbackPoseIsUsed) {
  ExpectPose(FindStartPose(layout, ParkingFallbackPose()), Vector3(0, 0, 4), Vector3(0, 0, 0), "no marker");
  spot->AddComponent<CarPosition>();
  group->SetActive(false);
  ExpectPose(FindStartPose(layout, SlalomAndDriftFallbackPose()), Vector3(12, 0, 4), Vector3(0, 180, 0),
             "marker under an inactive object");
  ExpectPose(FindStartPose(nullptr, TimedParkingFallbackPose()), Vector3(-93, 0, 99), Vector3(0, 180, 0),
             "no layout");
}

TEST_F(StartPoseTest, TheFirstActiveMarkerInTreeOrderWins) {
  spot->AddComponent<CarPosition>();
  group->SetActive(false);
  GameObject* second = GameObject::Create("second", layout->transform());
  second->transform()->setLocalPosition(Vector3(0, 0, -2));
  second->AddComponent<CarPosition>();
  ExpectPose(FindStartPose(layout, ParkingFallbackPose()), Vector3(8, 0, 0), Vector3(0, 90, 0), "second marker");
  group->SetActive(true);
  ExpectPose(FindStartPose(layout, ParkingFallbackPose()), Vector3(15, 1, 0), Vector3(0, 135, 0), "first again");
}

}  // namespace
}  // namespace game

/*
 * Follows the steps that start a level: choose its number, place the layout and read the start
 * pose, put the car on that pose, and attach the crash detector. The steps are chained by the
 * structs they return, with the pose going into the car placement and the placed car into the
 * detector step. Missing input is tried along the way, such as no save manager, an empty template
 * or a car without a body.
 */
#include "game/levels/level_start.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/data/save_fixture.h"
#include "game/levels/car_crash.h"
#include "game/levels/car_position.h"
#include "game/levels/level_test_world.h"

// The level start steps every spawner shares.

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class LevelStartTest : public LevelTestWorld {};

TEST_F(LevelStartTest, TheSelectedLevelComesFromTheSaveManagerElseTheGivenNumberWithAWarning) {
  {
    // No save manager exists yet, so the given number comes back, even a 0. The separate blocks
    // keep the log lines of the two calls apart.
    LogCapture log;
    EXPECT_EQ(SelectedLevelNumber(1, "slalom"), 1);
    EXPECT_TRUE(log.Mentions("slalom: there is no save manager; level 1 is played"));
  }
  {
    LogCapture log;
    EXPECT_EQ(SelectedLevelNumber(0), 0);
    EXPECT_TRUE(log.lines.empty()) << "asked without a name: no warning";
  }
  // Once a save manager exists, its 7 wins over the given 1.
  NewSave(7, 7);
  EXPECT_EQ(SelectedLevelNumber(1, "slalom"), 7);
}

TEST_F(LevelStartTest, TheLayoutStandsAtTheOriginWithItsMarkersPose) {
  const PlacedLayout placed = PlaceLayout(Layout(2), ParkingFallbackPose());
  ASSERT_NE(placed.layout.get(), nullptr);
  EXPECT_EQ(placed.layout->name, "layout 2");
  EXPECT_EQ(placed.layout->transform()->position(), Vector3(0.0f));
  // The test layout's CarPosition sits at the origin facing +z, not at the fallback (0, 0, 4).
  EXPECT_NEAR(glm::length(placed.pose.position), 0.0f, 1e-5f);

  // An empty template is not an error: the layout is null and the pose is the given fallback,
  // unchanged.
  const PlacedLayout nothing = PlaceLayout(engine::Prefab{}, SlalomAndDriftFallbackPose());
  EXPECT_EQ(nothing.layout.get(), nullptr);
  EXPECT_EQ(nothing.pose.position, SlalomAndDriftFallbackPose().position);
}

TEST_F(LevelStartTest, TheCarStandsOnThePoseAndItsCrashDetectorSitsOnItsBody) {
  // The pose lies away from the origin, so a car left where it was created would fail the distance
  // check.
  const StartPose pose{Vector3(3, 0, 5), engine::EulerToQuaternion(Vector3(0, 90, 0))};
  const PlacedCar car = PlacePlayerCar(TestCar(), pose);
  ASSERT_NE(car.root.get(), nullptr);
  ASSERT_NE(car.vehicle.get(), nullptr);
  ASSERT_NE(car.body.get(), nullptr);
  EXPECT_NEAR(glm::distance(car.root->transform()->position(), pose.position), 0.0f, 1e-4f);
  EXPECT_EQ(AttachCarCrash(car)->gameObject(), car.body->gameObject());

  // A car whose body is on a child: the detector goes where the contacts are heard.
  const engine::Prefab nested = [](engine::Transform* parent) {
    // The root has no body and no vehicle component. The body is found on the child, while the
    // vehicle stays null without stopping the placement.
    GameObject* root = GameObject::Create("nested car", parent);
    GameObject* body = GameObject::Create("body", root->transform());
    body->AddComponent<engine::Rigidbody>();
    return root;
  };
  const PlacedCar nestedCar = PlacePlayerCar(nested, pose);
  ASSERT_NE(nestedCar.body.get(), nullptr);
  EXPECT_EQ(nestedCar.vehicle.get(), nullptr);
  EXPECT_EQ(AttachCarCrash(nestedCar)->gameObject()->name, "body");

  // Without a body the root hears them.
  const engine::Prefab bare = [](engine::Transform* parent) { return GameObject::Create("bare car", parent); };
  const PlacedCar bareCar = PlacePlayerCar(bare, pose);
  EXPECT_EQ(AttachCarCrash(bareCar)->gameObject(), bareCar.root.get());
  // A placed car without even a root has nothing to carry the detector, so the result is null.
  EXPECT_EQ(AttachCarCrash(PlacedCar{}), nullptr);
}

}  // namespace
}  // namespace game

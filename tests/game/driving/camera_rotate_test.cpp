#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "game/driving/camera_rotate.h"
#include "game/driving/driving_test_world.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// The garage camera 4 units in front of a car point at (0, 0.5, 0), a garage button on the left of
// the screen (its centre at pixel (360, 540)) and free screen on the right.
class CameraRotateTest : public DrivingTest {
 protected:
  static constexpr Vector2 kOverButton{360, 540};
  static constexpr Vector2 kFreeScreen{1500, 540};

  void SetUp() override {
    DrivingTest::SetUp();
    NewImage("GarageButton", {-600, 0}, {300, 300});
    carPoint = engine::GameObject::Create("DisplayCar")->transform();
    carPoint->setPosition({0, 0.5f, 0});
    engine::GameObject* go = engine::GameObject::Create("GarageCamera");
    go->transform()->setPosition({0, 1, -4});
    garage = go->AddComponent<CameraRotate>();
    garage->targetObject = carPoint;
  }

  // One frame with the finger moved by `by` pixels from where it is.
  void MoveFinger(Vector2 by) {
    finger += by;
    harness->TouchMove(finger);
    Frames();
  }
  void PutFinger(Vector2 at) {
    finger = at;
    harness->TouchDown(at);
    Frames();
  }

  engine::Quaternion Rotation() const { return garage->transform()->rotation(); }
  static engine::Quaternion View(float pitch, float yaw) { return engine::EulerToQuaternion({pitch, yaw, 0}); }

  engine::Transform* carPoint = nullptr;
  CameraRotate* garage = nullptr;
  Vector2 finger{0, 0};
};

TEST(CameraRotateClampAngle, WrapsOnceThenClamps) {
  struct Case {
    float angle, min, max, result;
  } const cases[] = {
      {45, 0, 90, 45},     {92, 0, 90, 90},         {-5, 0, 90, 0},          {-370, -360, 360, -10},
      {370, -360, 360, 10}, {400, 0, 90, 40},       {-400, 0, 90, 0},        {-720, -360, 360, -360},
      {360, 0, 360, 360},  {-360, -360, 360, -360},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(CameraRotate::ClampAngle(c.angle, c.min, c.max), c.result) << c.angle;
  }
}

TEST_F(CameraRotateTest, StartsAtTheDefaultViewAndCreatesATargetWhenNoneIsSet) {
  Frames();
  EXPECT_EQ(garage->xDeg(), CameraRotate::kDefaultYaw);
  EXPECT_EQ(garage->yDeg(), CameraRotate::kDefaultPitch);
  EXPECT_TRUE(garage->canMoveSlowly());
  EXPECT_TRUE(garage->rotateEnabled());

  engine::GameObject* lone = engine::GameObject::Create("LoneCamera");
  lone->transform()->setPosition({10, 0, 0});
  lone->transform()->setEulerAngles({0, 90, 0});
  auto* made = lone->AddComponent<CameraRotate>();
  Frames();
  engine::GameObject* target = made->targetObject->gameObject();
  EXPECT_EQ(target->name, "Cam Target");
  // Created 4 units ahead of where the camera was.
  EXPECT_NEAR(target->transform()->position().x, 14.0f, 1e-4f);
}

TEST_F(CameraRotateTest, FingerDragTurnsTheViewButNotOverTheUI) {
  Frames(3);
  PutFinger(kOverButton);
  const engine::Quaternion before = Rotation();
  MoveFinger({40, 0});
  EXPECT_EQ(garage->xDeg(), CameraRotate::kDefaultYaw);
  EXPECT_LT(engine::Angle(Rotation(), before), 1e-4f);  // not even the idle easing ran
  harness->TouchUp(finger);
  Frames();

  PutFinger(kFreeScreen);
  MoveFinger({40, -20});  // "Mouse X" 4 and "Mouse Y" -2 at 0.1 per pixel, x 100 x 0.02
  EXPECT_NEAR(garage->xDeg(), CameraRotate::kDefaultYaw + 8.0f, 1e-4f);
  EXPECT_NEAR(garage->yDeg(), CameraRotate::kDefaultPitch + 4.0f, 1e-4f);
  EXPECT_EQ(garage->idleTimer(), 0.0f);
}

TEST_F(CameraRotateTest, GarageScreenPresetTurnsTheViewEvenOverTheUI) {
  garage->targetOffset = {0, 0.5f, 0};
  Frames();
  PutFinger(kOverButton);
  finger += Vector2{40, 0};
  harness->TouchMove(finger);
  garage->SetPosition(garage_views::kSpoiler);
  const float before = engine::Angle(Rotation(), View(12, -47));
  Frames();
  // The preset step takes the finger's movement too.
  EXPECT_NEAR(garage->xDeg(), -55.0f + 8.0f, 1e-4f);
  EXPECT_EQ(garage->yDeg(), 12.0f);
  const float after = engine::Angle(Rotation(), View(12, -47));
  EXPECT_LT(after, before);
  EXPECT_GT(after, before * 0.5f);
  MoveFinger({40, 0});  // over the UI again: no step
  EXPECT_NEAR(garage->xDeg(), -47.0f, 1e-4f);

  harness->TouchUp(finger);
  Frames(40);
  EXPECT_LT(engine::Angle(Rotation(), View(12, -47)), 0.1f);
  // Four units from the target, shifted by the offset.
  const Vector3 expected = carPoint->position() - (Rotation() * Vector3(0, 0, 1) * 4.0f + Vector3(0, 0.5f, 0));
  EXPECT_NEAR(glm::length(garage->transform()->position() - expected), 0.0f, 1e-3f);
}

TEST_F(CameraRotateTest, DecalTopViewEndsAtNinetyWithFingersFreeForEditing) {
  Frames();
  garage->targetOffsetNormal = {0, 0.2f, 0};
  garage->SetDecalPosition(garage_views::kDecalTop, true);
  Frames(60);
  EXPECT_EQ(garage->yDeg(), 90.0f);
  EXPECT_EQ(garage->targetOffset, CameraRotate::kTopViewOffset);
  const Vector3 forward = Rotation() * Vector3(0, 0, 1);
  EXPECT_NEAR(forward.y, -1.0f, 1e-3f);
  PutFinger(kFreeScreen);
  MoveFinger({60, 0});
  EXPECT_EQ(garage->xDeg(), 0.0f);
  harness->TouchUp(finger);
  Frames();

  garage->SetDecalPosition(garage_views::kDecalLeft, false);
  EXPECT_EQ(garage->targetOffset, garage->targetOffsetNormal);

  garage->EnableRotation();
  EXPECT_TRUE(garage->rotateEnabled());
  EXPECT_EQ(garage->xDeg(), CameraRotate::kDefaultYaw);
  EXPECT_EQ(garage->yDeg(), CameraRotate::kDefaultPitch);
  EXPECT_EQ(garage->targetOffset, garage->targetOffsetNormal);
  Frames(120);  // leaving the editor does not bring the drift back
  EXPECT_FALSE(garage->canMoveSlowly());
  EXPECT_EQ(garage->xDeg(), CameraRotate::kDefaultYaw);
}

TEST_F(CameraRotateTest, IdleDriftStartsAfterFiftyFramesUnlessSwitchedOff) {
  struct Case {
    float rotateOnOff;
    bool drifts;
  } const cases[] = {{1.0f, true}, {0.0f, false}, {-1.0f, false}};
  for (const Case& c : cases) {
    garage->EnableRotation();
    garage->rotateOnOff = c.rotateOnOff;
    garage->SetPosition({10, CameraRotate::kDefaultYaw, 0});  // one step, which clears the idle counter
    Frames();
    Frames(48);
    EXPECT_EQ(garage->xDeg(), CameraRotate::kDefaultYaw) << c.rotateOnOff;
    Frames(4);
    EXPECT_EQ(garage->xDeg() > CameraRotate::kDefaultYaw, c.drifts) << c.rotateOnOff;
  }
}

TEST_F(CameraRotateTest, IdleDriftSpeedsUpToATenthOfADegreeAFrame) {
  Frames(1500);
  const float before = garage->xDeg();
  Frames();
  EXPECT_FLOAT_EQ(garage->idleSmooth(), 1.0f);
  EXPECT_NEAR(garage->xDeg() - before, 0.1f, 1e-4f);
}

}  // namespace
}  // namespace game

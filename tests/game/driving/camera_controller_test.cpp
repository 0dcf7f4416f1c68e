#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/preferences.h"
#include "game/driving/camera_controller.h"
#include "game/driving/camera_face.h"
#include "game/driving/control_ui.h"
#include "game/driving/camera_test_world.h"
#include "game/driving/mobile_drag.h"

namespace game {
namespace {

using engine::Vector3;

float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) { return engine::Angle(a, b); }

// The signed roll and pitch of the rig, in -180..180.
float Roll(const engine::Transform* t) { return engine::mathf::DeltaAngle(0.0f, t->eulerAngles().z); }
float Pitch(const engine::Transform* t) { return engine::mathf::DeltaAngle(0.0f, t->eulerAngles().x); }

TEST_F(CameraTest, StartTakesTheCameraTheCarAndItsViewPoints) {
  Frames();
  EXPECT_EQ(rig->cam.get(), lens);
  EXPECT_EQ(rig->m_camera.get(), lens);
  EXPECT_EQ(rig->pivot.get(), lens->gameObject());
  EXPECT_EQ(rig->playerCar.get(), vehicle);
  EXPECT_EQ(rig->playerRigid.get(), body);
  EXPECT_EQ(rig->interiorTarget.get(), vehicle->view.driverView.get());
  EXPECT_EQ(rig->frontViewTarget.get(), vehicle->view.frontView.get());
  EXPECT_FLOAT_EQ(rig->TPSDistance, 6.0f);
}

TEST_F(CameraTest, ThirdPersonSnapsDuringTheFirstSecondThenSmooths) {
  Frames(5);
  Car()->setEulerAngles({0, 90, 0});
  Frames();
  EXPECT_LT(AngleBetween(rig->currentRotation, Car()->rotation()), 0.01f);

  harness->Seconds(1.0f);
  ASSERT_GT(engine::Time::time, 1.0f);
  Car()->setEulerAngles({0, 0, 0});
  Frames();
  const float behind = AngleBetween(rig->currentRotation, Car()->rotation());
  EXPECT_GT(behind, 45.0f);
  EXPECT_LT(behind, 89.0f);
  Frames(60);
  EXPECT_LT(AngleBetween(rig->currentRotation, Car()->rotation()), 0.5f);
}

// In reverse gear the third-person view swings round to look past the rear, gradually (part of
// the way after a fifth of a second), and back behind the car in drive; with the "reverseView"
// setting at 0 it stays behind.
TEST_F(CameraTest, InReverseTheChaseViewSwingsRoundToLookPastTheRear) {
  auto* controls = engine::GameObject::Create("Controls")->AddComponent<ControlUI>();
  harness->Seconds(1.5f);
  // Where the rig stands along the car's forward axis: negative behind it, positive ahead.
  auto along = [this] { return glm::dot(Rig()->position() - Car()->position(), Car()->forward()); };
  ASSERT_LT(along(), -4.0f);

  controls->GearD();  // reverse
  harness->Seconds(0.2f);
  const float swung = AngleBetween(rig->currentRotation, Car()->rotation());
  EXPECT_GT(swung, 5.0f);
  EXPECT_LT(swung, 90.0f) << "it swings, it does not jump";
  harness->Seconds(1.5f);
  EXPECT_GT(along(), 4.0f) << "ahead of the car, looking back past its rear";
  EXPECT_LT(glm::dot(Rig()->forward(), Car()->forward()), -0.9f);

  controls->GearR();  // forward again
  harness->Seconds(1.7f);
  EXPECT_LT(along(), -4.0f);

  engine::Preferences::SetInt("reverseView", 0);
  controls->GearD();
  harness->Seconds(1.7f);
  EXPECT_LT(along(), -4.0f) << "the setting keeps the view behind";
}

TEST_F(CameraTest, ACameraStartedLateBeginsBehindTheCar) {
  rig->gameObject()->SetActive(false);
  Car()->setEulerAngles({0, 120, 0});
  harness->Seconds(2.0f);  // long past the snapping second
  rig->gameObject()->SetActive(true);
  Frames();
  EXPECT_LT(AngleBetween(rig->currentRotation, Car()->rotation()), 0.01f);
}

TEST_F(CameraTest, SlidesLeanTheViewAndSpeedFlattensItsPitch) {
  struct Case {
    Vector3 velocity;  // in the car's axes (the car faces +z)
    float tilt, roll, pitch;
  } const cases[] = {
      {{0, 0, 0}, 0, 0, 7},
      {{0, 0, 100 / 3.6f}, 0, 0, 5.25f},
      {{5, 0, 0}, -3, 3, 7 * (1 - 0.25f * 0.18f)},
      {{25, 0, 0}, -15, 15, 7 * (1 - 0.25f * 0.9f)},
      {{50, 0, 0}, -30, 15, 5.25f},
      {{-50, 0, 0}, 30, -15, 5.25f},
      {{-80, 0, 0}, 30, -15, 5.25f},
  };
  Frames();
  for (const Case& c : cases) {
    body->setVelocity(c.velocity);
    Frames();
    EXPECT_NEAR(rig->TPSTiltAngle, c.tilt, 1e-3f) << c.velocity.x << " " << c.velocity.z;
    EXPECT_NEAR(Roll(Rig()), c.roll, 1e-2f) << c.velocity.x << " " << c.velocity.z;
    EXPECT_NEAR(Pitch(Rig()), c.pitch, 1e-2f) << c.velocity.x << " " << c.velocity.z;
  }
}

TEST_F(CameraTest, LeanShiftsTheLensAsideWhileTheRecentringPullsItBack) {
  body->setVelocity({50, 0, 0});  // full lean: the shift aims at -3
  Frames(90);
  // Each frame: a tenth of the way to -3, then a third of the way back to 0.
  const float settled = (0.1f * (2.0f / 3.0f) * -3.0f) / (1.0f - 0.9f * (2.0f / 3.0f));
  EXPECT_NEAR(lens->transform()->localPosition().x, settled, 1e-3f);
}

TEST_F(CameraTest, WithNothingInTheWayTheCameraSitsHigherAndANearPlaneCloser) {
  // A trigger volume in the way is passed through like the car's own spoiler.
  AddBox(nullptr, "Trigger", {0, 2, -4}, {6, 6, 1}, true);
  Frames();
  const Vector3 place = Vector3(0, 1, 0) - Vector3(0, 0, 1) * 6.0f + Vector3(0, 2, 0);  // behind and above
  const Vector3 direction = glm::normalize(place);
  const Vector3 expected = Vector3(0, 0.25f, 0) + direction * (glm::length(place) - lens->nearClipPlane);
  ExpectNear(Rig()->position(), expected);
}

TEST_F(CameraTest, AnObstacleBetweenCarAndCameraPullsTheCameraInFrontOfIt) {
  AddBox(nullptr, "Wall", {0, 2, -4.5f}, {6, 6, 0.5f});
  Frames();
  EXPECT_GT(Rig()->position().z, -4.25f);
  EXPECT_LT(Rig()->position().z, -3.5f);
  // Still on the line from the lifted origin towards the wanted place.
  const Vector3 fromOrigin = glm::normalize(Rig()->position() - Vector3(0, 0.25f, 0));
  ExpectNear(fromOrigin, glm::normalize(Vector3(0, 3, -6)));
}

TEST_F(CameraTest, ViewIndexPicksThirdPersonDriverOrBonnet) {
  struct Case {
    int index;
    Vector3 position;
  } const cases[] = {{1, {-0.35f, 1.1f, 0.2f}}, {2, {0, 1, 1.6f}}, {7, {-0.35f, 1.1f, 0.2f}}};
  Car()->setEulerAngles({0, 30, 0});
  for (const Case& c : cases) {
    drag->nextCamIndex = c.index;
    Frames(2);
    ExpectNear(Rig()->position(), Car()->TransformPoint(c.position));
    EXPECT_LT(AngleBetween(Rig()->rotation(), Car()->rotation()), 0.01f) << c.index;
  }
  drag->nextCamIndex = 0;
  Frames();
  EXPECT_LT(Rig()->position().y, 0.0f + 10.0f);
  EXPECT_GT(glm::length(Rig()->position() - Car()->position()), 5.0f);
}

TEST_F(CameraTest, InteriorLookAroundStaysWithinItsLimits) {
  struct Case {
    float dragX, dragY;
    float yaw, pitch;
  } const cases[] = {{1000, -1000, 50, 50}, {-1000, 1000, -30, 0}};
  drag->nextCamIndex = CameraController::kInterior;
  for (const Case& c : cases) {
    drag->orbitX = c.dragX;
    drag->orbitY = c.dragY;
    Frames(60);
    const engine::Quaternion limit = engine::EulerToQuaternion({c.pitch, c.yaw, 0});
    EXPECT_LT(AngleBetween(rig->orbitRotation, limit), 0.1f) << c.dragX;
    EXPECT_LT(AngleBetween(Rig()->rotation(), Car()->rotation() * limit), 0.1f) << c.dragX;
  }
}

TEST_F(CameraTest, ThirdPersonLookAroundLimitsOnlyThePitch) {
  drag->orbitX = 100;   // 15 degrees of yaw a frame
  drag->orbitY = -100;  // 10 degrees of pitch a frame, upwards
  Frames(60);
  EXPECT_NEAR(rig->orbitX, 60 * 15.0f, 1e-2f);
  // Clamped at the start of each step, then the frame's drag is added.
  EXPECT_NEAR(rig->orbitY, rig->maxOrbitY + 10.0f, 1e-3f);
  drag->orbitY = 100;
  Frames(60);
  EXPECT_NEAR(rig->orbitY, rig->minOrbitY - 10.0f, 1e-3f);
}

TEST_F(CameraTest, ThreeViewPressesReturnToThirdPersonWithTheLookAroundCleared) {
  engine::Transform* holder = engine::GameObject::Create("Holder")->transform();
  Frames();
  for (int press = 1; press <= 3; ++press) {
    Rig()->SetParent(holder);
    rig->orbitX = 40;
    rig->orbitY = 20;
    lens->orthographic = true;
    lens->transform()->setLocalPosition({1, 2, 3});
    drag->NextCam();
    EXPECT_EQ(drag->nextCamIndex, press % 3);
    EXPECT_EQ(rig->orbitX, 0.0f);
    EXPECT_EQ(rig->orbitY, 0.0f);
    EXPECT_EQ(rig->TPSTiltAngle, 0.0f);
    EXPECT_FALSE(lens->orthographic);
    ExpectNear(lens->transform()->localPosition(), {0, 0, 0});
    EXPECT_EQ(Rig()->parent(), nullptr);
    Frames();
  }
  EXPECT_EQ(drag->nextCamIndex, CameraController::kThirdPerson);
}

TEST_F(CameraTest, NoDragAreaNoMovement) {
  rig->m_drag.reset();
  Rig()->setPosition({5, 5, 5});
  Frames(3);
  ExpectNear(Rig()->position(), {5, 5, 5});
}

TEST_F(CameraTest, DragAreaKeepsTheLastMovementUntilTheDragEnds) {
  Frames();
  harness->TouchDown({900, 500});
  Frames();
  harness->TouchMove({940, 500});
  Frames();
  EXPECT_FLOAT_EQ(drag->orbitX, 40.0f);
  EXPECT_FLOAT_EQ(drag->orbitY, 0.0f);
  Frames(2);  // the finger rests: the view keeps turning by the last movement
  EXPECT_FLOAT_EQ(drag->orbitX, 40.0f);
  harness->TouchMove({950, 495});
  Frames();
  EXPECT_FLOAT_EQ(drag->orbitX, 10.0f);
  EXPECT_FLOAT_EQ(drag->orbitY, -5.0f);
  harness->TouchUp({950, 495});
  Frames();
  EXPECT_EQ(drag->orbitX, 0.0f);
  EXPECT_EQ(drag->orbitY, 0.0f);
}

TEST_F(CameraTest, FloatingTextTakesOnlyTheCameraYaw) {
  engine::GameObject* label = engine::GameObject::Create("Label");
  label->transform()->setEulerAngles({30, 10, 50});
  label->AddComponent<CameraFace>();
  rig->m_drag.reset();  // the rig stays as it is set
  Rig()->setEulerAngles({20, 130, 10});
  Frames();
  const engine::Quaternion expected = engine::EulerToQuaternion({0, Rig()->eulerAngles().y, 0});
  EXPECT_LT(AngleBetween(label->transform()->rotation(), expected), 0.01f);
}

}  // namespace
}  // namespace game

#include <gtest/gtest.h>

#include "engine/camera_rig/camera_brain.h"
#include "engine/camera_rig/orbital_follow.h"
#include "engine/camera_rig/rotation_blend.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/scene/camera.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 30.0f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A target at (10, 0, 5) facing +z, a real camera with a brain, and virtual cameras made on
// demand, each following and looking at the target.
class CameraRigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    target = GameObject::Create("Target")->transform();
    target->setPosition({10, 0, 5});
    GameObject* lens = GameObject::Create("Main Camera");
    camera = lens->AddComponent<Camera>();
    brain = lens->AddComponent<CameraBrain>();
  }
  void TearDown() override { World::Get().Reset(); }

  VirtualCamera* NewVirtual(const char* name, int priority, Vector3 offset) {
    auto* v = GameObject::Create(name)->AddComponent<VirtualCamera>();
    v->follow = target;
    v->lookAt = target;
    v->priority = priority;
    v->followOffset = offset;
    return v;
  }
  static void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) World::Get().Step(kFrame);
  }
  Vector3 LensPosition() const { return camera->transform()->position(); }

  Transform* target = nullptr;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, HighestActivePriorityIsShownAndLatestActivatedWinsATie) {
  VirtualCamera* low = NewVirtual("Low", 5, {0, 2, -6});
  VirtualCamera* high = NewVirtual("High", 20, {0, 8, -1});
  high->fieldOfView = 40.0f;
  Frames();
  EXPECT_EQ(brain->liveCamera(), high);
  ExpectNear(LensPosition(), {10, 8, 4});
  EXPECT_FLOAT_EQ(camera->fieldOfView, 40.0f);
  // Aimed at the target.
  ExpectNear(camera->transform()->forward(), glm::normalize(Vector3(0, -8, 1)));

  high->gameObject()->SetActive(false);
  Frames();
  EXPECT_EQ(brain->liveCamera(), low);
  ExpectNear(LensPosition(), {10, 2, -1});

  high->gameObject()->SetActive(true);
  high->priority = 5;  // equal now: the one activated last wins
  Frames();
  EXPECT_EQ(brain->liveCamera(), high);
  low->setEnabled(false);
  low->setEnabled(true);
  Frames();
  EXPECT_EQ(brain->liveCamera(), low);
}

TEST_F(CameraRigTest, OffsetTurnsWithTheTargetsHeadingButNotItsRoll) {
  NewVirtual("Back", 10, {0, 2, -6});
  target->setEulerAngles({0, 90, 0});
  Frames();
  ExpectNear(LensPosition(), {4, 2, 5});
  target->setEulerAngles({0, 90, 40});
  Frames();
  ExpectNear(LensPosition(), {4, 2, 5});
}

TEST_F(CameraRigTest, OrbitAxisTurnsTheCameraAroundItsFollowTarget) {
  VirtualCamera* back = NewVirtual("Back", 10, {0, 2, -6});
  auto* orbit = back->gameObject()->AddComponent<OrbitalFollow>();
  struct Case {
    float axis;
    Vector3 position;
  } const cases[] = {{0, {10, 2, -1}}, {90, {4, 2, 5}}, {-90, {16, 2, 5}}, {180, {10, 2, 11}}, {450, {4, 2, 5}}};
  for (const Case& c : cases) {
    orbit->horizontalAxis = c.axis;
    Frames();
    ExpectNear(LensPosition(), c.position);
    const Vector3 toTarget = glm::normalize(target->position() - LensPosition());
    ExpectNear(camera->transform()->forward(), toTarget);
  }
}

TEST_F(CameraRigTest, DampedCameraJumpsWhenActivatedThenTrailsItsTarget) {
  VirtualCamera* back = NewVirtual("Back", 10, {0, 0, -6});
  back->damping = 0.5f;
  Frames();
  ExpectNear(LensPosition(), {10, 0, -1});
  target->setPosition({10, 0, 15});
  Frames();
  const float firstStep = LensPosition().z - (-1.0f);
  EXPECT_GT(firstStep, 0.0f);
  EXPECT_LT(firstStep, 10.0f * 0.2f);
  Frames(150);
  EXPECT_NEAR(LensPosition().z, 9.0f, 0.01f);
}

TEST_F(CameraRigTest, BlendEasesFromTheOldPoseToTheNewCamera) {
  brain->blendTime = 1.0f;
  VirtualCamera* a = NewVirtual("A", 10, {0, 0, -6});
  camera->fieldOfView = 10.0f;
  Frames();
  EXPECT_FALSE(brain->isBlending());  // the first camera is cut to
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
  VirtualCamera* b = NewVirtual("B", 20, {0, 0, 6});
  b->fieldOfView = 30.0f;
  Frames(15);  // half of the blend: the smooth curve is at its middle
  EXPECT_TRUE(brain->isBlending());
  ExpectNear(LensPosition(), {10, 0, 5}, 0.05f);
  EXPECT_NEAR(camera->fieldOfView, 45.0f, 0.1f);
  Frames(16);
  EXPECT_FALSE(brain->isBlending());
  ExpectNear(LensPosition(), {10, 0, 11});
  EXPECT_FLOAT_EQ(camera->fieldOfView, 30.0f);
  (void)a;
}

TEST_F(CameraRigTest, NothingActiveLeavesTheCameraWhereItIs) {
  camera->transform()->setPosition({1, 2, 3});
  VirtualCamera* only = NewVirtual("Only", 10, {0, 2, -6});
  only->gameObject()->SetActive(false);
  Frames(3);
  EXPECT_EQ(brain->liveCamera(), nullptr);
  ExpectNear(LensPosition(), {1, 2, 3});
}

TEST(RotationBlend, ClampsItsFractionAndTakesTheShorterWay) {
  const Quaternion from = AngleAxis(10, {0, 1, 0});
  const Quaternion to = AngleAxis(50, {0, 1, 0});
  EXPECT_NEAR(Angle(BlendRotation(from, to, -1.0f), from), 0.0f, 1e-2f);
  EXPECT_NEAR(Angle(BlendRotation(from, to, 2.0f), to), 0.0f, 1e-2f);
  EXPECT_NEAR(Angle(BlendRotation(from, to, 0.5f), AngleAxis(30, {0, 1, 0})), 0.0f, 1e-2f);
  // The same target written with the opposite sign blends the same short way.
  EXPECT_NEAR(Angle(BlendRotation(from, -to, 0.5f), AngleAxis(30, {0, 1, 0})), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace engine

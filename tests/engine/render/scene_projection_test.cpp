#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/scene/projection.h"
#include "engine/render/scene_test_support.h"

namespace engine {
namespace {

using test::Unlit;

using test::SceneTest;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

using ProjectionTest = SceneTest;

TEST_F(ProjectionTest, WorldPointsLandWhereTheGameAxesSay) {
  // The screen is 64 x 64; screen points count from the bottom-left corner.
  const float half = kSize / 2.0f;
  const float perspectiveUnit = half / (5.0f * std::tan(30.0f * mathf::Deg2Rad));  // pixels per unit at z = 5
  struct Case {
    const char* name;
    float orthoSize;  // 0: perspective, 60 degrees
    Vector3 cameraEuler;
    Vector3 world;
    Vector3 screen;
  };
  const Case cases[] = {
      {"ahead is the centre", 0, {0, 0, 0}, {0, 0, 5}, {half, half, 5}},
      {"+x is right", 0, {0, 0, 0}, {1, 0, 5}, {half + perspectiveUnit, half, 5}},
      {"+y is up", 0, {0, 0, 0}, {0, 1, 5}, {half, half + perspectiveUnit, 5}},
      {"ortho size is half the height", 2, {0, 0, 0}, {0, -2, 7}, {half, 0, 7}},
      {"ortho width follows the aspect", 2, {0, 0, 0}, {1, 0, 3}, {half + half / 2, half, 3}},
      {"turned to +x, -z is right", 0, {0, 90, 0}, {5, 0, -1}, {half + perspectiveUnit, half, 5}},
      {"pitched down, ahead and below is the centre", 0, {45, 0, 0}, {0, -5, 5}, {half, half, std::sqrt(50.0f)}},
  };
  Camera* camera = MakeCamera({0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    camera->orthographic = c.orthoSize > 0;
    camera->orthographicSize = c.orthoSize;
    camera->transform()->setEulerAngles(c.cameraEuler);
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    // And back again.
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
}

TEST_F(ProjectionTest, RaysStartOnTheNearPlaneAndFollowTheView) {
  Camera* camera = MakeCamera({1, 2, 3});
  camera->nearClipPlane = 0.5f;
  camera->transform()->setEulerAngles({0, 90, 0});  // looking along +x
  Ray centre = camera->ScreenPointToRay({32, 32, 0});
  ExpectNear(centre.origin, {1.5f, 2, 3});
  ExpectNear(centre.direction, {1, 0, 0});
  // A ray through a point passes through the world point shown there.
  Vector3 target(10, 3, 1);
  Ray through = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
  Vector3 toTarget = glm::normalize(target - through.origin);
  ExpectNear(through.direction, toTarget);

  camera->orthographic = true;
  camera->orthographicSize = 4;
  Ray parallel = camera->ViewportPointToRay({1, 1, 0});  // top-right corner
  ExpectNear(parallel.direction, {1, 0, 0});
  ExpectNear(parallel.origin, {1.5f, 6, -1});  // right of a camera looking along +x is -z
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0, 2}), {3, -2, 3});
}

TEST_F(ProjectionTest, DrawnPicturesPutPlusXRightAndPlusYUp) {
  MakeCamera({0, 0, 0}, 2.0f);  // 4 x 4 units over 64 x 64 pixels: 16 pixels per unit
  MakeQuad({0, 0, 5}, 0.5f, 0.5f, Unlit({1, 0, 0}));
  MakeQuad({1.5f, 0, 5}, 0.5f, 0.5f, Unlit({0, 1, 0}));
  MakeQuad({0, 1.5f, 5}, 0.5f, 0.5f, Unlit({0, 0, 1}));
  Image image = Frame();
  // Image rows run from the top.
  EXPECT_EQ(image.At(32, 32), test::kRed);
  EXPECT_EQ(image.At(32 + 24, 32), test::kGreen);
  EXPECT_EQ(image.At(32 - 24, 32), (Rgba8{0, 0, 0, 255}));
  EXPECT_EQ(image.At(32, 32 - 24), test::kBlue);
  EXPECT_EQ(image.At(32, 32 + 24), (Rgba8{0, 0, 0, 255}));
}

TEST_F(ProjectionTest, ViewportRectDrawsIntoItsPartWithItsOwnAspect) {
  Camera* camera = MakeCamera({0, 0, 0}, 1.0f);
  camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half
  camera->backgroundColor = {0, 0, 1, 1};
  EXPECT_EQ(camera->pixelRect(), (ScreenRect{32, 0, 32, 64}));
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5f);
  // The centre of the rect is the centre of the view.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 5}), {48, 32, 5});
  MakeQuad({0.25f, 0, 5}, 0.1f, 0.1f, Unlit({1, 0, 0}));  // a quarter of the half-width right
  Image image = Frame();
  EXPECT_EQ(image.At(10, 32), (Rgba8{0, 0, 0, 255})) << "left half is not the camera's";
  EXPECT_EQ(image.At(60, 5), test::kBlue);
  EXPECT_EQ(image.At(48 + 8, 32), test::kRed);
}

TEST_F(ProjectionTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera({0, 0, 0}, 0, "Untagged");
  Camera* first = MakeCamera({0, 0, 0}, 0, "First");
  Camera* second = MakeCamera({0, 0, 0}, 0, "Second");
  EXPECT_EQ(Camera::main(), nullptr);
  first->gameObject()->tag = second->gameObject()->tag = "MainCamera";
  EXPECT_EQ(Camera::main(), first);
  first->setEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  DestroyImmediate(second->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
  first->setEnabled(true);
  EXPECT_EQ(Camera::main(), first);
}

TEST(Projection, MatricesMapTheClipRangeToNearAndFar) {
  // View z near maps to NDC -1 and far to +1, with nothing mirrored.
  for (const Matrix4& p : {PerspectiveProjection(60, 1.5f, 0.5f, 50), OrthographicProjection(3, 1.5f, 0.5f, 50)}) {
    Vector4 nearPoint = p * Vector4(0, 0, 0.5f, 1);
    Vector4 farPoint = p * Vector4(0, 0, 50, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1.0f, 1e-5f);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1.0f, 1e-5f);
    EXPECT_GT(glm::determinant(p), 0.0f);
  }
  Matrix4 view = ViewMatrix({1, 2, 3}, EulerToQuaternion({0, 90, 0}));
  ExpectNear(Vector3(view * Vector4(1, 2, 3, 1)), {0, 0, 0});
  ExpectNear(Vector3(view * Vector4(2, 2, 3, 1)), {0, 0, 1});   // its forward is +x
  ExpectNear(Vector3(view * Vector4(1, 2, 2, 1)), {1, 0, 0});   // its right is -z
}

}  // namespace
}  // namespace engine

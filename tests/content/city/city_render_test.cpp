// Pictures of the city map drawn with the offscreen GL device: from behind the car at the start
// and a wide view over the blocks, with a few known pixels. The PNGs go to <build>/city_preview/.

#include <gtest/gtest.h>

#include "content/offscreen_shot.h"

#include "content/car/car_visual.h"
#include "content/city/city_world.h"
#include "engine/core/world.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/render_system.h"

namespace content::city {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class CityRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!UseOffscreenGl(kWidth, kHeight)) GTEST_SKIP() << "no offscreen GL on this machine";
    engine::World::Get().Reset();
    BuildCityWorld();
    car::BuildPlayerCarVisual(nullptr)->transform()->SetPositionAndRotation(
        kStartPosition, engine::AngleAxis(kStartHeading, {0, 1, 0}));
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->tag = "MainCamera";
    camera->fieldOfView = 60;
    camera->farClipPlane = 600;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSkyColor;
    engine::World::Get().Step(1.0f / 30.0f);  // the blocks merge, the sky moves over the camera
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetOutput(nullptr);
  }

  engine::Image Shoot(const std::string& name, const Vector3& eye, const Vector3& target) {
    camera->transform()->setPosition(eye);
    engine::World::Get().Step(1.0f / 30.0f);  // the sky follows the camera
    return ShootView(camera, "city_preview", name, eye, target, kWidth, kHeight);
  }

  engine::Camera* camera = nullptr;
};

int Brightness(const engine::Rgba8& p) { return p.r + p.g + p.b; }

TEST_F(CityRenderTest, FromBehindTheCarTheStreetLeadsBetweenBuildingsUnderTheSky) {
  const Vector3 eye = kStartPosition + Vector3(6.5f, 2.6f, 0), ahead = kStartPosition + Vector3(-4, 1.0f, 0);
  engine::Image image = Shoot("city-chase", eye, ahead);
  // The sky over the street, bluer than it is red.
  const engine::Rgba8 sky = image.At(kWidth / 2, 10);
  EXPECT_GT(sky.b, sky.r);
  // The asphalt ahead of the car: a dark grey.
  const engine::Rgba8 road = PixelAt(camera, image, kStartPosition + Vector3(-14, 0, -2.0f));
  EXPECT_LT(Brightness(road), 3 * 150);
  EXPECT_LT(std::abs(road.r - road.b), 30);
  // A building's wall to the side of the street (block (2, 7) lies south of it) is not sky.
  const engine::Rgba8 wall = PixelAt(camera, image, {-160.0f, 12.0f, StreetLine(3) - kRoadHalfWidth - kPavementWidth - 1.0f});
  EXPECT_NE(wall, sky);
}

TEST_F(CityRenderTest, AWideViewShowsTheBlocksTheParkAndTheCarPark) {
  const Vector2 park = BlockCenter(kParkBlocks[0][0], kParkBlocks[0][1]);
  engine::Image image = Shoot("city-wide", {-260.0f, 110.0f, 330.0f}, {park.x, 0.0f, park.y - 40.0f});
  // The park's pond shows blue-green water.
  const engine::Rgba8 pond = PixelAt(camera, image, {park.x, kKerbHeight, park.y});
  EXPECT_GT(pond.b, pond.r);
}

}  // namespace
}  // namespace content::city

// Pictures of parking levels as the player first sees them, drawn with the offscreen GL device,
// and a few known pixels in them. The PNGs go to <build>/parking_preview/.

#include <gtest/gtest.h>

#include "content/offscreen_shot.h"

#include <filesystem>
#include <optional>
#include <string>

#include "content/car/car_visual.h"
#include "content/car/drivable_car.h"
#include "content/parking/layout_builder.h"
#include "content/parking/layout_catalogue.h"
#include "content/parking/parking_world.h"
#include "engine/core/world.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"

namespace content::parking {
namespace {

using engine::Image;
using engine::Rgba8;

constexpr int kWidth = 1280, kHeight = 720;

class ParkingRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::RenderSystem::Main().SetOutput(
        engine::RenderOutput::Create({.headless = true, .screenshot = true, .width = kWidth, .height = kHeight}));
    engine::RenderOutput* output = engine::RenderSystem::Main().output();
    if (!output || output->backend() != engine::RenderBackend::GlOffscreen) {
      GTEST_SKIP() << "no offscreen GL on this machine";
    }
    FreshScene();
  }

  // The parking world with a camera clearing to its sky, and nothing else.
  void FreshScene() {
    engine::World::Get().Reset();
    BuildParkingWorld();
    camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSkyColor;
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetOutput(nullptr);
  }

  const Layout& Level(int number) {
    const Layout& layout = ParkingLayouts().at(static_cast<std::size_t>(number - 1));
    BuildLayout(layout, car::DefaultParkedCars(), nullptr);
    car::BuildPlayerCarVisual(nullptr)->transform()->SetPositionAndRotation(layout.start.Position(),
                                                                            layout.start.Rotation());
    return layout;
  }

  Image Shoot(const std::string& name, const Vector3& eye, const Vector3& target) {
    return ShootView(camera, "parking_preview", name, eye, target, kWidth, kHeight);
  }

  Rgba8 PixelAt(const Image& image, const Vector3& world) const { return content::PixelAt(camera, image, world); }

  // The chase view behind the car at its start.
  Image ShootStart(const std::string& name, const Layout& layout) {
    Vector2 eye = layout.start.Local(0.0f, -7.0f), look = layout.start.Local(0.0f, 6.0f);
    return Shoot(name, {eye.x, 3.4f, eye.y}, {look.x, 0.8f, look.y});
  }

  engine::Camera* camera = nullptr;
};

TEST_F(ParkingRenderTest, TheTargetBayStandsOutFromTheStart) {
  const Layout& layout = Level(1);
  Image image = ShootStart("parking_01_start", layout);
  // The bay's fill and outline are green and yellow, far brighter in green than the grey asphalt.
  Rgba8 bay = PixelAt(image, layout.target.pose.Moved(0.9f, 0.0f).Position(0.02f));
  EXPECT_GT(bay.g, bay.b + 40) << int(bay.r) << " " << int(bay.g) << " " << int(bay.b);
  Rgba8 asphalt = PixelAt(image, layout.start.Moved(2.5f, 6.0f).Position());
  EXPECT_LT(std::abs(asphalt.g - asphalt.b), 20) << "grey asphalt beside the lane";
  Rgba8 sky = image.At(kWidth / 2, 2);
  EXPECT_GT(sky.b, sky.r) << "blue sky above";
}

TEST_F(ParkingRenderTest, LevelsFromEveryGroupRead) {
  for (int number : {7, 15, 22, 28}) {
    SCOPED_TRACE(number);
    const Layout& layout = Level(number);
    std::string name = layout.name;
    ShootStart(name + "_start", layout);
    // From above and behind the bay, looking back at the way in.
    Vector2 eye = layout.target.pose.Local(0.0f, layout.target.reverse ? -14.0f : 14.0f);
    Image bay = Shoot(name + "_bay", {eye.x, 12.0f, eye.y}, layout.target.pose.Position());
    Rgba8 middle = PixelAt(bay, layout.target.pose.Moved(0.9f, 0.0f).Position(0.02f));
    EXPECT_GT(middle.g, middle.b + 30) << "the bay's fill";
    FreshScene();
  }
}

}  // namespace
}  // namespace content::parking

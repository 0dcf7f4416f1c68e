// Pictures of the airport map from the air, drawn with the offscreen GL device, and a few known
// pixels in them. The PNGs go to <build>/map_preview/ (docs/screenshots/ shows the wide one).

#include <gtest/gtest.h>

#include "content/offscreen_shot.h"

#include <string>
#include <vector>

#include "content/airport/airport_plan.h"
#include "content/airport/airport_world.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_system.h"

namespace content::airport {
namespace {

using engine::Image;
using engine::Rgba8;
using engine::Vector3;

constexpr int kWidth = 1280, kHeight = 720;

void AllRenderers(const engine::Transform& at, std::vector<engine::MeshRenderer*>& out) {
  for (auto* renderer : at.gameObject()->GetComponents<engine::MeshRenderer>()) out.push_back(renderer);
  for (int i = 0; i < at.childCount(); ++i) AllRenderers(*at.GetChild(i), out);
}

class MapRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!UseOffscreenGl(kWidth, kHeight)) GTEST_SKIP() << "no offscreen GL on this machine";
    engine::World::Get().Reset();
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetOutput(nullptr);
  }

  // A camera for a view from the air: the whole map drawn, its far scenery included, under a
  // plain sky (the dome travels with the player's camera and stays out of these pictures).
  void AerialCamera(engine::GameObject* world, const engine::Color& sky) {
    std::vector<engine::MeshRenderer*> renderers;
    AllRenderers(*world->transform(), renderers);
    for (engine::MeshRenderer* renderer : renderers) {
      renderer->drawDistance = 0.0f;
      if (renderer->gameObject()->name == "Sky") renderer->setEnabled(false);
    }
    camera = engine::GameObject::Create("Aerial Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 50.0f;
    camera->farClipPlane = 3000.0f;
    camera->nearClipPlane = 40.0f;  // nothing is nearer; the depth buffer keeps the paint apart
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = sky;
  }

  Image Shoot(const std::string& name, const Vector3& eye, const Vector3& target, const Vector3& up = {0, 1, 0}) {
    return ShootView(camera, "map_preview", name, eye, target, kWidth, kHeight, up);
  }
  Rgba8 PixelAt(const Image& image, const Vector3& world) const { return content::PixelAt(camera, image, world); }

  engine::Camera* camera = nullptr;
};

bool Grey(const Rgba8& c) { return std::abs(c.r - c.g) < 16 && std::abs(c.g - c.b) < 20; }

TEST_F(MapRenderTest, TheAirportFromAbove) {
  const AirportWorld world = BuildAirportWorld();
  AerialCamera(world.root, SkyColor());
  // Straight down over the middle, north up the picture.
  const Image plan = Shoot("airport_plan", {0, 1050, 5}, {0, 0, 5}, {0, 0, 1});
  const Rgba8 runway = PixelAt(plan, {-100, 0, kRunway.cz() + 8.0f});
  EXPECT_TRUE(Grey(runway) && runway.g < 110) << "dark runway asphalt: " << int(runway.r) << " " << int(runway.g);
  const Rgba8 grass = PixelAt(plan, {-100, 0, 0.5f * (kRunway.z1 + kTaxiwayA.z0)});
  EXPECT_GT(grass.g, grass.r + 20) << "grass between the runway and the taxiway";
  const Rgba8 apron = PixelAt(plan, {-140, 0, 60});
  EXPECT_TRUE(Grey(apron) && apron.g > runway.g + 40) << "the apron's light concrete";
  const Rgba8 threshold = PixelAt(plan, {kRunway.x0 + 20.0f, 0, kRunway.cz() + 6.4f});
  EXPECT_GT(threshold.g, 180) << "a threshold bar's white paint";
  // From the south east, over the hangars towards the terminal.
  const Image wide = Shoot("airport_wide", {420, 170, -330}, {-60, 0, 60});
  const Rgba8 sky = wide.At(kWidth / 2, 2);
  EXPECT_GT(sky.b, sky.r) << "sky above the horizon";
}

}  // namespace
}  // namespace content::airport

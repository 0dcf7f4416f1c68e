// Pictures of the car for looking at, drawn with the offscreen GL device, and a few known pixels
// in them. The PNGs go to <build>/car_preview/.

#include <gtest/gtest.h>

#include "content/offscreen_shot.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "content/car/body_shape.h"
#include "content/car/car_look.h"
#include "content/car/car_names.h"
#include "content/car/car_parts.h"
#include "content/car/car_visual.h"
#include "content/car/decal_uv_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/scene/texture_2d.h"

namespace content::car {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Rgba8;
using engine::Vector3;

constexpr int kWidth = 960, kHeight = 600;
constexpr Color kSky{0.62f, 0.72f, 0.82f, 1};

class CarRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetOutput(
        engine::RenderOutput::Create({.headless = true, .screenshot = true, .width = kWidth, .height = kHeight}));
    engine::RenderOutput* output = engine::RenderSystem::Main().output();
    if (!output || output->backend() != engine::RenderBackend::GlOffscreen) {
      GTEST_SKIP() << "no offscreen GL on this machine";
    }
    GameObject* ground = GameObject::Create("ground");
    auto* renderer = ground->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::make_shared<engine::Mesh>(engine::QuadMesh());
    auto asphalt = std::make_shared<engine::Material>("lit");
    asphalt->setColor({0.42f, 0.43f, 0.45f});
    renderer->setSharedMaterial(asphalt);
    ground->transform()->setLocalScale({40, 40, 1});
    ground->transform()->setEulerAngles({90, 0, 0});
    engine::Light* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->transform()->setEulerAngles({45, 215, 0});
    engine::RenderSettings::ambientLight = {0.38f, 0.38f, 0.42f, 1};
    camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 35;
    camera->nearClipPlane = 0.05f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = kSky;
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetOutput(nullptr);
  }

  // Draws the view from `eye` towards `target`, saves it as car_preview/<name>.png and returns it.
  Image Shoot(const std::string& name, const Vector3& eye, const Vector3& target, const Vector3& up = {0, 1, 0}) {
    return ShootView(camera, "car_preview", name, eye, target, kWidth, kHeight, up);
  }

  // The pixel where a point of the world shows in the last view.
  Rgba8 PixelAt(const Image& image, const Vector3& world) const { return content::PixelAt(camera, image, world); }

  static bool IsSky(Rgba8 p) {
    auto near = [](std::uint8_t v, float c) { return std::abs(static_cast<int>(v) - static_cast<int>(c * 255)) < 6; };
    return near(p.r, kSky.r) && near(p.g, kSky.g) && near(p.b, kSky.b);
  }
  static int Brightness(Rgba8 p) { return p.r + p.g + p.b; }

  engine::Camera* camera = nullptr;
};

TEST_F(CarRenderTest, PlayerCarReadsFromEveryCamera) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  struct View {
    std::string name;
    Vector3 eye, target;
    bool skyInCorner;
  };
  const View views[] = {
      {"car_front34", {4.2f, 2.2f, 5.5f}, {0, 0.65f, 0}, true},
      {"car_side_left", {-8.5f, 1.2f, 0}, {0, 0.65f, 0}, true},
      {"car_side_right", {8.5f, 1.2f, 0}, {0, 0.65f, 0}, true},
      {"car_rear34", {-4.5f, 2.5f, -5.5f}, {0, 0.65f, 0}, true},
      {"car_chase", {0, 2.4f, -6.5f}, {0, 0.9f, 0}, true},
      {"car_front", {0, 1.0f, 8}, {0, 0.65f, 0}, true},
      {"car_wheel", {2.2f, 0.6f, 2.4f}, {0.7f, 0.35f, 1.3f}, false},
  };
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    Image image = Shoot(v.name, v.eye, v.target);
    EXPECT_FALSE(IsSky(image.At(kWidth / 2, kHeight / 2))) << "the car fills the middle of the view";
    if (v.skyInCorner) {
      EXPECT_TRUE(IsSky(image.At(4, 4))) << "sky above it";
    }
  }
  // From above the roof shows the paint (red).
  Image top = Shoot("car_top", {0, 11, -0.01f}, {0, 0.65f, 0}, {0, 0, 1});
  Rgba8 roof = PixelAt(top, {0, 1.40f, -0.45f});
  EXPECT_GT(roof.r, 2 * roof.g);
  // From the driver's seat: dashboard at the bottom, the road ahead through the windscreen.
  engine::Transform* driver = car->transform()->Find(names::kDriverView);
  Image inside = Shoot("car_driver", driver->position(), driver->position() + Vector3(0, -0.1f, 3));
  EXPECT_LT(Brightness(inside.At(kWidth / 2, kHeight - 5)), 150) << "dark dashboard below";
  EXPECT_GT(Brightness(inside.At(kWidth / 2, kHeight / 4)), 150) << "the sky through the glass";
  engine::Transform* hood = car->transform()->Find(names::kHoodView);
  Image bonnet = Shoot("car_bonnet", hood->position(), hood->position() + Vector3(0, -0.15f, 3));
  Rgba8 paint = bonnet.At(kWidth / 2, kHeight - 5);
  EXPECT_GT(paint.r, 2 * paint.g) << "the bonnet below the view";
}

// From the chase camera's place behind the car the rear window reads as a pane of glass under
// the roof: an even sheen of the sky across it, the cabin's shapes (seat backs, head rests,
// the gaps between them) only faint behind it, not standing out as in a car without a roof.
TEST_F(CarRenderTest, TheRearWindowReadsAsGlassFromBehind) {
  BuildPlayerCarVisual(nullptr);
  Image chase = Shoot("car_chase_glass", {0, 2.4f, -6.5f}, {0, 0.9f, 0});
  int darkest = 3 * 255, brightest = 0;
  for (float x : {-0.35f, -0.15f, 0.0f, 0.15f, 0.35f}) {
    for (float z : {-1.30f, -1.20f, -1.10f}) {
      const Rgba8 p = PixelAt(chase, {x, body::Top(z) + 0.005f, z});
      const int sum = p.r + p.g + p.b;
      darkest = std::min(darkest, sum);
      brightest = std::max(brightest, sum);
    }
  }
  RecordProperty("rearWindow", std::to_string(darkest) + ".." + std::to_string(brightest));
  EXPECT_GT(darkest, 110) << "the glass gives back the sky's light";
  EXPECT_GT(darkest * 4, brightest * 3) << "even across the pane: the cabin shows only faintly";
}

TEST_F(CarRenderTest, FourParkedCarsInTheirColours) {
  const Color colours[4] = {{0.75f, 0.08f, 0.06f, 1}, {0.08f, 0.22f, 0.70f, 1}, {0.92f, 0.92f, 0.90f, 1},
                            {0.10f, 0.45f, 0.18f, 1}};
  for (int i = 0; i < 4; ++i) {
    GameObject* car = engine::Instantiate(ParkedCarPrefab(colours[i]));
    car->transform()->setPosition({(static_cast<float>(i) - 1.5f) * 2.6f, 0, 0});
  }
  Image image = Shoot("parked_cars", {5.5f, 4.5f, 9.5f}, {0, 0.5f, 0});
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    Rgba8 roof = PixelAt(image, {(static_cast<float>(i) - 1.5f) * 2.6f, 1.40f, -0.4f});
    const Color& c = colours[i];
    if (c.r > 0.5f && c.g > 0.5f) {
      EXPECT_GT(Brightness(roof), 550) << "white";
    } else {
      // The strongest channel of the paint is the strongest of the pixel.
      int strongest = c.r > c.g && c.r > c.b ? 0 : (c.g > c.b ? 1 : 2);
      int channels[3] = {roof.r, roof.g, roof.b};
      for (int k = 0; k < 3; ++k) {
        if (k != strongest) {
          EXPECT_GT(channels[strongest], channels[k]);
        }
      }
    }
  }
}

// A parked car is cut coarser than the player's and drawn as one batch, but from the views a
// level shows it in (the chase camera beside it while parking, and across the lot) it looks
// like the full car in the same paint: hardly a pixel differs by more than a shade.
TEST_F(CarRenderTest, ParkedCarLooksLikeTheFullCarFromTheLevelsViews) {
  const Color paint{0.08f, 0.22f, 0.70f, 1};
  struct View {
    std::string name;
    Vector3 eye, target;
  };
  const View views[] = {
      {"beside", {3.4f, 2.6f, -5.0f}, {0, 0.7f, 0.5f}},
      {"rear_close", {0.8f, 2.4f, -6.0f}, {0, 0.7f, 0}},
      {"front34", {-4.0f, 2.6f, 6.0f}, {0, 0.7f, 0}},
      {"across_the_lot", {6.0f, 3.0f, -18.0f}, {0, 0.7f, 0}},
  };
  auto difference = [](Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  for (const View& v : views) {
    SCOPED_TRACE(v.name);
    const Image empty = Shoot("detail_empty_" + v.name, v.eye, v.target);
    CarVisualOptions options;
    options.paint = paint;
    GameObject* full = BuildPlayerCarVisual(nullptr, options);
    const Image want = Shoot("detail_full_" + v.name, v.eye, v.target);
    engine::DestroyImmediate(full);
    GameObject* parked = BuildParkedCar(nullptr, paint);
    const Image got = Shoot("detail_parked_" + v.name, v.eye, v.target);
    engine::DestroyImmediate(parked);
    int car = 0, differing = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (difference(want.At(x, y), empty.At(x, y)) > 0) ++car;
        if (difference(want.At(x, y), got.At(x, y)) > 48) ++differing;
      }
    }
    ASSERT_GT(car, kWidth * kHeight / 200) << "the car is in view";
    EXPECT_LT(differing, car / 80) << differing << " of " << car << " pixels of the car and its shadow";
  }
}

TEST_F(CarRenderTest, LampsGlowWhenSwitchedOn) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  engine::Transform* lights = car->transform()->Find(names::kLights);
  const Vector3 headlamp(0.45f, 0.635f, 2.08f), brakeLamp(0.49f, 0.73f, -2.09f);
  Image off = Shoot("lamps_front_off", {1.2f, 1.0f, 5.0f}, {0.3f, 0.6f, 2.0f});
  lights->Find(names::kHeadlight)->gameObject()->SetActive(true);
  lights->Find(names::kRightSignal)->gameObject()->SetActive(true);
  Image on = Shoot("lamps_front_on", {1.2f, 1.0f, 5.0f}, {0.3f, 0.6f, 2.0f});
  EXPECT_GT(Brightness(PixelAt(on, headlamp)), Brightness(PixelAt(off, headlamp)) + 60);
  lights->Find(names::kHeadlight)->gameObject()->SetActive(false);
  Image rearOff = Shoot("lamps_rear_off", {1.2f, 1.0f, -5.0f}, {0.3f, 0.7f, -2.0f});
  lights->Find(names::kBrakeLight)->gameObject()->SetActive(true);
  Image rearOn = Shoot("lamps_rear_on", {1.2f, 1.0f, -5.0f}, {0.3f, 0.7f, -2.0f});
  EXPECT_GT(PixelAt(rearOn, brakeLamp).r, PixelAt(rearOff, brakeLamp).r + 40);
}

TEST_F(CarRenderTest, GarageShowsPartsDecalsAndOpenings) {
  // A decal picture that fills each area with stripes, and a sticker of two bands.
  Image decals(256, 256, {0, 0, 0, 0});
  for (const DecalArea& area : decal_layout::Areas()) {
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 256; ++x) {
        float u = (static_cast<float>(x) + 0.5f) / 256, v = (static_cast<float>(y) + 0.5f) / 256;
        if (area.rect.Contains(u, v) && (x / 8) % 3 == 0) decals.Set(x, y, {250, 250, 250, 255});
      }
    }
  }
  Image sticker(64, 16, {0, 0, 0, 0});
  for (int x = 0; x < 64; ++x) {
    for (int y : {2, 3, 4, 11, 12, 13}) sticker.Set(x, y, {255, 200, 0, 255});
  }
  CarVisualOptions options;
  options.paint = {0.08f, 0.22f, 0.70f, 1};
  options.rim = 1;
  options.baggage = 3;
  options.grill = 3;
  options.decals = std::make_shared<engine::Texture2D>(decals);
  options.sticker = std::make_shared<engine::Texture2D>(sticker);
  GameObject* car = BuildPlayerCarVisual(nullptr, options);
  engine::Transform* t = car->transform();
  engine::Instantiate(SpoilerPrefabs()[4], t->Find(std::string(names::kBaggage) + "/" + std::string(names::kSpoiler)));
  engine::Instantiate(HoodPrefabs()[1], t->Find(names::kHood));
  engine::Instantiate(ExhaustPrefabs()[1], t->Find(names::kExhaust));
  Image parts = Shoot("garage_parts", {4.6f, 2.4f, -4.8f}, {0, 0.7f, 0});
  // The wing takes the blue paint.
  Rgba8 wing = PixelAt(parts, {0.3f, 1.18f, -1.98f});
  EXPECT_GT(wing.b, wing.r);
  Image front = Shoot("garage_front", {3.8f, 2.0f, 4.8f}, {0, 0.7f, 0.3f});
  Rgba8 scoop = PixelAt(front, {0, 1.0f, 1.45f});
  EXPECT_GT(scoop.b, scoop.r);

  t->Find(names::kDoorLeft)->setLocalEulerAngles({0, 36, 0});
  t->Find(names::kDoorRight)->setLocalEulerAngles({0, -36, 0});
  t->Find(names::kBaggage)->setLocalEulerAngles({60, 0, 0});
  Image open = Shoot("garage_open", {-4.2f, 2.6f, -4.6f}, {0, 0.7f, -0.5f});
  // With the lid up, the speaker box in the boot shows where the lid was.
  Rgba8 boot = PixelAt(open, {0, 0.78f, -1.82f});
  EXPECT_LT(Brightness(boot), 300) << "dark inside of the boot";
  Shoot("garage_open_front", {3.8f, 2.0f, 4.8f}, {0, 0.7f, 0.3f});
}

}  // namespace
}  // namespace content::car

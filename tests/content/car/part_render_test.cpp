// Every part of the garage's catalogue fitted to the car and drawn from the garage camera's
// preset view of its screen, with the offscreen GL device. Neighbouring parts must differ on
// screen, so that a player tells them apart at a glance. The PNGs go to <build>/garage_preview/.
#include <gtest/gtest.h>

#include <string>

#include "content/car/car_look.h"
#include "content/car/car_names.h"
#include "content/car/car_visual.h"
#include "content/car/garage_assets.h"
#include "content/offscreen_shot.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_output.h"

namespace content::car {
namespace {

using engine::GameObject;
using engine::Image;
using engine::Vector3;

// The thresholds below scale with these: 480 * 300 is 144000 pixels, so a 400th is 360 pixels and
// a 200th is 720.
constexpr int kWidth = 480, kHeight = 300;

// Sets up a fresh world for each test with one sun, one camera and the player's car, drawn to an
// offscreen output. Tests change the car's parts between shots and compare each picture with the
// one before it, so only neighbouring entries are checked against each other.
class PartRenderTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetOutput(
        engine::RenderOutput::Create({.headless = true, .screenshot = true, .width = kWidth, .height = kHeight}));
    engine::RenderOutput* output = engine::RenderSystem::Main().output();
    // A missing output or another backend skips the test. The test body then does not run, so the
    // null camera and car are never used.
    if (!output || output->backend() != engine::RenderBackend::GlOffscreen) {
      GTEST_SKIP() << "no offscreen GL on this machine";
    }
    engine::Light* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
    sun->transform()->setEulerAngles({45, 215, 0});
    engine::RenderSettings::ambientLight = {0.38f, 0.38f, 0.42f, 1};
    camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->fieldOfView = 55;
    camera->nearClipPlane = 0.05f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = {0.62f, 0.72f, 0.82f, 1};
    car = BuildPlayerCarVisual(nullptr, {});
  }
  // Runs after a skipped SetUp too, and removes the output so that it does not carry over into the
  // next test.
  void TearDown() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetOutput(nullptr);
  }

  // The view of the garage camera at (pitch, yaw), 4 units from the car's middle.
  Image Shoot(const std::string& name, float pitch, float yaw, float distance = 4.0f, Vector3 target = {0, 0.7f, 0}) {
    // The eye is found by stepping back from the target along the turned forward axis. With pitch
    // 0, yaw 0 and distance 4 it lies 4 units towards -z from the target; yaw 180 puts it on the
    // +z side.
    const engine::Quaternion turn = engine::EulerToQuaternion({pitch, yaw, 0});
    return ShootView(camera, "garage_preview", name, target - turn * Vector3(0, 0, distance), target, kWidth, kHeight);
  }

  // Fits each template under the mount, shoots it and checks it differs from the one before.
  void EachDiffers(const std::string& kind, const std::vector<engine::Prefab>& parts, const std::string& mount,
                   float pitch, float yaw, float distance = 4.0f, Vector3 target = {0, 0.7f, 0}) {
    // Empty on the first pass, so the comparison waits until i is 1.
    Image before;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      GameObject* fitted = engine::Instantiate(parts[i], car->transform()->Find(mount));
      Image now = Shoot(kind + std::to_string(i), pitch, yaw, distance, target);
      if (i > 0) {
        EXPECT_GT(Differ(before, now), kWidth * kHeight / 400) << kind << " " << i << " looks like " << i - 1;
      }
      before = now;
      // Removed at once, before the next part is fitted; otherwise two parts would share the mount
      // in the next picture.
      engine::DestroyImmediate(fitted);
    }
  }

  // Counts pixels whose red, green and blue differences add up to more than 60; alpha is ignored.
  // A grey of 100 against 120 gives exactly 60 and does not count, while one more step in any
  // channel does. Both images must have the same size.
  static int Differ(const Image& a, const Image& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
      const auto p = a.Pixels()[i], q = b.Pixels()[i];
      count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    }
    return count;
  }

  engine::Camera* camera = nullptr;
  GameObject* car = nullptr;
};

TEST_F(PartRenderTest, SpoilersHoodsAndExhaustsAreToldApartFromTheirScreensView) {
  const GarageAssets& a = ShippedGarageAssets();
  // The spoiler's mount is a path of two names, as Find is given a child of a child.
  EachDiffers("spoiler", a.spoilerData.spoilers, std::string(names::kBaggage) + "/" + std::string(names::kSpoiler),
              12, -55, 3.0f, {0, 1.0f, -1.6f});
  EachDiffers("hood", a.hoodData.hoods, std::string(names::kHood), 17, 180, 3.0f, {0, 0.8f, 1.2f});
  EachDiffers("exhaust", a.exhaustData.exhausts, std::string(names::kExhaust), 5, -20, 1.6f, {0, 0.3f, -2.0f});
}

TEST_F(PartRenderTest, RimsAreToldApartFromTheirScreensView) {
  const GarageAssets& a = ShippedGarageAssets();
  // Rim copies go under each visual wheel, as the garage fits them.
  Image before;
  for (std::size_t i = 0; i < a.rimData.rims.size(); ++i) {
    std::vector<GameObject*> fitted;
    for (std::string_view mount : names::kWheelMounts) {
      engine::Transform* wheel = car->transform()->Find(std::string(mount) + "/" + std::string(names::kWheel));
      engine::Transform* old = wheel->Find(names::kRim);
      // A rim already under the wheel goes first, so the new one is not drawn together with it. A
      // wheel without one is fine.
      if (old) engine::DestroyImmediate(old->gameObject());
      GameObject* rim = engine::Instantiate(a.rimData.rims[i], wheel);
      rim->transform()->setLocalScale(Vector3(kRimFitScale));
      // These two wheels get their rim turned half round about the vertical axis; the others keep
      // the prefab's own rotation.
      if (mount == "FL" || mount == "RL") rim->transform()->setLocalEulerAngles({0, 180, 0});
    }
    // Yaw -90 puts the eye on the +x side, at about x = 2.0 (0.7 + 1.3), close to one wheel.
    Image now = Shoot("rim" + std::to_string(i), 4, -90, 1.3f, {0.7f, 0.3f, 1.3f});
    if (i > 0) {
      EXPECT_GT(Differ(before, now), kWidth * kHeight / 400) << "rim " << i;
    }
    before = now;
  }
}

TEST_F(PartRenderTest, StickersAreToldApartOnTheCarsSide) {
  const GarageAssets& a = ShippedGarageAssets();
  auto* look = car->GetComponent<CarLook>();
  // The sticker's object has to be active to be drawn, or the shots would all look alike.
  car->transform()->Find(names::kSticker)->gameObject()->SetActive(true);
  Image before;
  for (std::size_t i = 0; i < a.stickerData.stickers.size(); ++i) {
    // Only the texture changes between shots, so nothing has to be fitted or destroyed here.
    look->sticker->setMainTexture(a.stickerData.stickers[i]);
    Image now = Shoot("sticker" + std::to_string(i + 1), 8, -90);
    if (i > 0) {
      // Twice the share asked of the other parts: more than 720 pixels must change.
      EXPECT_GT(Differ(before, now), kWidth * kHeight / 200) << "sticker " << i + 1;
    }
    before = now;
  }
}

}  // namespace
}  // namespace content::car

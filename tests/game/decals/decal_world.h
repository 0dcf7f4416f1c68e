/*
 * Gives decal tests a complete small world: a headless scene, a software device, a data folder of
 * their own and a controller with known areas and pictures. SetUp replaces process-wide state
 * (device, data directory, image source, log sink) before it builds the controller, and TearDown
 * puts it back. Tests add layers with Add, render and read them back with Bake, and look at single
 * pixels with At. Logged errors gather in a list that tests compare, so an unexpected one can be
 * noticed.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/data_directory.h"
#include "engine/render/mesh_data.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/mesh.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/scene/texture_2d.h"
#include "engine/render/soft/soft_device.h"
#include "engine/runtime/headless_harness.h"
#include "game/decals/decal_images.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decals_controller.h"

namespace game::test {

inline constexpr engine::Rgba8 kRed{255, 0, 0, 255};
inline constexpr engine::Rgba8 kBlue{0, 0, 255, 255};
inline constexpr engine::Rgba8 kWhite{255, 255, 255, 255};
// Its colour is zero as well as its alpha, and pixels are compared whole, so an untouched pixel
// has to match in all four channels.
inline constexpr engine::Rgba8 kClear{0, 0, 0, 0};

// A picture whose left half is red and right half blue (w x h), for telling mirrored from not.
inline engine::Image HalfRedHalfBlue(int w, int h) {
  // Starts all blue, so with an odd width the middle column stays blue: of 5 columns, 2 turn red.
  engine::Image image(w, h, kBlue);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w / 2; ++x) image.Set(x, y, kRed);
  }
  return image;
}

// The decal editor's controller on a headless world drawn by a software device, with three areas
// (left side, roof, right side), three categories and test images: "Shapes/<i>.png" are white
// squares of 8 x 8 pixels, "Wide/<i>.png" 16 x 8 pictures red on the left, blue on the right,
// "Stacked/0.png" 8 x 8, red on top, blue below. The data
// directory is a fresh temporary folder.
class DecalWorld : public ::testing::Test {
 protected:
  // At this size a default decal, 0.1 wide, covers about 6.4 pixels, enough to probe its middle
  // without touching an edge.
  static constexpr int kResolution = 64;

  void SetUp() override {
    harness = std::make_unique<engine::HeadlessHarness>();
    engine::RenderSystem::Main().SetDevice(&device, false);
    // The test's name and the process id keep tests that run side by side out of each other's
    // folders.
    dataDir = std::filesystem::temp_directory_path() /
              ("marvek-decals-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    // An earlier run that broke off may have left files under the same name, and the controller
    // would load them.
    std::filesystem::remove_all(dataDir);
    engine::DataDirectory::Set(dataDir);
    previousSource = DecalImages::SetSource([this](std::string_view address) { return Image(address); });
    previousSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Comes last, so that what the controller draws, loads or logs already meets the replacements
    // above.
    controller = MakeController();
  }

  void TearDown() override {
    // Waits for queued writes while the folder still exists; a late one could otherwise put files
    // back after the clean-up. The outcomes are then taken so that the next test does not find
    // them in the shared writer.
    engine::BackgroundWriter::Shared().Flush();
    engine::BackgroundWriter::Shared().TakeOutcomes();
    // The sink and the source both capture this fixture, so they must be replaced before it is
    // destroyed.
    engine::Log::SetSink(previousSink);
    DecalImages::SetSource(previousSource);
    // The scene goes before the device is detached, so nothing in it outlives what it draws with.
    harness.reset();
    engine::RenderSystem::Main().SetDevice(nullptr);
    engine::DataDirectory::Set({});
    std::filesystem::remove_all(dataDir);
  }

  // Only the folder part of the address counts; the picture's number makes no difference, and an
  // unknown folder gives null. Point filtering keeps the two colours from blending where they
  // meet.
  std::shared_ptr<engine::Texture2D> Image(std::string_view address) {
    engine::TextureSettings clamp{engine::TextureWrap::Clamp, engine::TextureWrap::Clamp, engine::TextureFilter::Point, 1};
    if (address.starts_with("Shapes/")) return std::make_shared<engine::Texture2D>(engine::Image(8, 8, kWhite), clamp);
    if (address.starts_with("Wide/")) return std::make_shared<engine::Texture2D>(HalfRedHalfBlue(16, 8), clamp);
    if (address.starts_with("Stacked/")) {
      engine::Image image(8, 8, kBlue);
      for (int x = 0; x < 8; ++x) {
        // Row 0 is the top one, so rows 0 to 3 make the red upper half.
        for (int y = 0; y < 4; ++y) image.Set(x, y, kRed);
      }
      return std::make_shared<engine::Texture2D>(std::move(image), clamp);
    }
    return nullptr;
  }

  static DecalCategoryData Categories() {
    DecalCategoryData data;
    // The sprites are null pointers; what matters is how many there are, since image numbers given
    // to Add should stay below that count.
    data.categories.push_back({"Shapes", 0, 100, true, std::vector<std::shared_ptr<engine::ui::Sprite>>(8)});
    data.categories.push_back({"Wide", 1, 250, false, std::vector<std::shared_ptr<engine::ui::Sprite>>(3)});
    data.categories.push_back({"Stacked", 2, 0, false, std::vector<std::shared_ptr<engine::ui::Sprite>>(1)});
    return data;
  }

  // Areas: left (0, 0)-(1, 0.25), roof (0.25, 0.375, 0.5, 0.25), right (0, 0.75, 1, 0.25).
  static std::vector<UVArea> Areas() {
    std::vector<UVArea> areas;
    const engine::Color black = engine::Color::Black(), white = engine::Color::White();
    // The second rectangle is where a new decal goes, centred in its area: 0.45 + 0.05 = 0.5
    // across and 0.075 + 0.05 = 0.125 down, half of the area's height of 0.25.
    areas.emplace_back(0, "Left", DecalRect{0, 0, 1, 0.25f}, DecalRect{0.45f, 0.075f, 0.1f, 0.1f}, black, white, 0.9f);
    areas.emplace_back(1, "Roof", DecalRect{0.25f, 0.375f, 0.5f, 0.25f}, DecalRect{0.45f, 0.45f, 0.1f, 0.1f}, black,
                       white, 0.9f);
    areas.emplace_back(2, "Right", DecalRect{0, 0.75f, 1, 0.25f}, DecalRect{0.45f, 0.825f, 0.1f, 0.1f}, black, white,
                       0.9f);
    return areas;
  }

  DecalsController* MakeController() {
    engine::GameObject* holder = engine::GameObject::Create("DecalSystem");
    auto* c = holder->AddComponent<DecalsController>();
    c->categoryData = Categories();
    c->uvAreas = Areas();
    c->resolution = kResolution;
    c->bodyMaterial = body;
    c->layerPrefab = [this](engine::Transform* parent) {
      engine::GameObject* quad = engine::GameObject::Create("LayerTemplate", parent);
      auto* renderer = quad->AddComponent<engine::MeshRenderer>();
      renderer->mesh = quadMesh;
      // Each quad gets a material of its own, so colouring one layer leaves the others alone; the
      // mesh can be shared.
      renderer->setSharedMaterial(std::make_shared<engine::Material>("unlit"));
      return quad;
    };
    // Init builds the camera, target and containers from the fields above, so they have to be
    // filled in first.
    c->Init();
    return c;
  }

  // Renders the layers and reads the target back as the baked texture keeps it.
  engine::Image Bake() {
    // The target holds only what was last drawn, so edits show up in the read-back only after this
    // render.
    controller->camDiffuse()->Render();
    auto texture = controller->RenderTexture2Texture2D(*controller->RT_Diffuse());
    EXPECT_TRUE(texture);
    return texture ? texture->image() : engine::Image();
  }

  // The baked pixel at texture coordinates (u, v), v from the top.
  static engine::Rgba8 At(const engine::Image& image, float u, float v) {
    // Cuts down to a whole pixel: 0.12 x 64 = 7.68 gives row 7. Both coordinates must stay below
    // 1, as 1 would give 64, one past the last.
    return image.At(static_cast<int>(u * kResolution), static_cast<int>(v * kResolution));
  }

  DecalLayer* Add(int area, int image = 0, int category = 0) {
    // Makes the area current before adding to it, so that the new layer and the controller's
    // current area agree.
    controller->SetCurrentArea(area);
    return controller->AddLayerNew(area, image, category);
  }

  std::unique_ptr<engine::HeadlessHarness> harness;
  engine::SoftwareDevice device{kResolution, kResolution};
  std::filesystem::path dataDir;
  DecalImages::Source previousSource;
  engine::Log::Sink previousSink;
  std::vector<std::string> errors;
  std::shared_ptr<engine::Mesh> quadMesh = std::make_shared<engine::Mesh>(engine::QuadMesh(), "Quad");
  // Belongs to the fixture, so a second controller made in the same test gets the same body
  // material.
  std::shared_ptr<engine::Material> body = std::make_shared<engine::Material>("lit");
  DecalsController* controller = nullptr;
};

}  // namespace game::test

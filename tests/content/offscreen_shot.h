// Pictures of a 3D view for the render tests: drawn through the main render system, saved as a
// PNG under the build folder (to look at when a test fails) and read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/image.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"

namespace content {

// Gives the main render system an offscreen GL output of `width` x `height`, as a screenshot run
// does; false when the machine has no offscreen GL (the test should skip).
inline bool UseOffscreenGl(int width, int height) {
  engine::RenderSystem::Main().SetOutput(
      engine::RenderOutput::Create({.headless = true, .screenshot = true, .width = width, .height = height}));
  const engine::RenderOutput* output = engine::RenderSystem::Main().output();
  return output && output->backend() == engine::RenderBackend::GlOffscreen;
}

// Points `camera` from `eye` at `target`, draws a frame, saves it as <build>/<folder>/<name>.png
// and returns the picture (a blank one of `width` x `height` when it could not be read back).
inline engine::Image ShootView(engine::Camera* camera, const std::string& folder, const std::string& name,
                               const engine::Vector3& eye, const engine::Vector3& target, int width, int height,
                               const engine::Vector3& up = {0, 1, 0}) {
  camera->transform()->setPosition(eye);
  camera->transform()->LookAt(target, up);
  engine::RenderSystem& renderer = engine::RenderSystem::Main();
  renderer.RenderFrame();
  std::filesystem::path file = std::filesystem::path(MARVEK_BINARY_DIR) / folder / (name + ".png");
  EXPECT_TRUE(renderer.SaveScreenshot(file));
  std::optional<engine::Image> image = engine::LoadPng(file);
  EXPECT_TRUE(image);
  return image ? *image : engine::Image(width, height);
}

// The pixel where a point of the world shows in a picture of `camera`'s last view.
inline engine::Rgba8 PixelAt(const engine::Camera* camera, const engine::Image& image, const engine::Vector3& world) {
  engine::Vector3 screen = camera->WorldToScreenPoint(world);
  int x = std::clamp(static_cast<int>(screen.x), 0, image.Width() - 1);
  int y = std::clamp(image.Height() - 1 - static_cast<int>(screen.y), 0, image.Height() - 1);
  return image.At(x, y);
}

}  // namespace content

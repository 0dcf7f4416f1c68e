#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/canvas_renderer/canvas_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/png.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/soft/soft_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace canvas_test {

using engine::GameObject;
using engine::Rgba8;
using engine::Vector2;
using engine::ui::RectTransform;

inline engine::ui::Canvas* MakeCanvas(int sortingOrder = 0) {
  GameObject* go = GameObject::CreateWith<RectTransform>("Canvas");
  auto* canvas = go->AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

// An element centred on its parent's centre plus `centre`, in canvas units.
inline RectTransform* MakeRect(engine::Transform* parent, Vector2 centre, Vector2 size,
                               const std::string& name = "Rect") {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->setSizeDelta(size);
  rt->setAnchoredPosition(centre);
  return rt;
}

inline engine::ui::Image* MakePanel(engine::Transform* parent, Vector2 centre, Vector2 size, engine::Color color) {
  auto* image = MakeRect(parent, centre, size, "Panel")->gameObject()->AddComponent<engine::ui::Image>();
  image->color = color;
  return image;
}

inline engine::ui::Text* MakeText(engine::Transform* parent, Vector2 centre, Vector2 size, const std::string& text,
                                  float fontSize = 48) {
  auto* label = MakeRect(parent, centre, size, "Text")->gameObject()->AddComponent<engine::ui::Text>();
  label->text = text;
  label->fontSize = fontSize;
  return label;
}

// A world with the UI event system, the render system drawing with a software device whose
// screen is the input's screen size, and the canvas renderer over it. Frames run the whole
// frame loop, so canvases are laid out and drawn as in the game; the screen starts black.
class CanvasRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ui::EventSystem::Install();
    engine::RenderSystem::Install();
    engine::World::Get().Reset();
    engine::ui::CanvasRenderer::Install();
    SetScreen(1920, 1080);
  }
  void TearDown() override {
    engine::World::Get().Reset();
    engine::RenderSystem::Main().SetDevice(nullptr);
  }

  void SetScreen(int width, int height) {
    device_ = std::make_unique<engine::SoftwareDevice>(width, height);
    engine::Input::SetScreenSize(width, height);
    engine::RenderSystem::Main().SetDevice(device_.get());
  }

  // Runs one frame and returns the screen it drew.
  engine::Image Frame(float dt = 1.0f / 30.0f) {
    engine::World::Get().Step(dt);
    return *device_->ReadPixels({});
  }

  static const engine::ui::CanvasRenderer::FrameStats& Stats() {
    return engine::ui::CanvasRenderer::Main().lastFrameStats();
  }

  // Writes a picture under the build folder for looking at; the path, or empty on failure.
  static std::filesystem::path Save(const engine::Image& image, const std::string& name) {
    std::filesystem::path path = std::filesystem::path(MARVEK_BINARY_DIR) / "canvas_renderer" / (name + ".png");
    return engine::SavePng(path, image) ? path : std::filesystem::path{};
  }

  std::unique_ptr<engine::SoftwareDevice> device_;
};

// The same test at several screen sizes; SetUp makes the screen the parameter's size.
struct ScreenSize {
  int width, height;
};
class PerScreenSize : public CanvasRenderTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    CanvasRenderTest::SetUp();
    SetScreen(GetParam().width, GetParam().height);
  }
  int width() const { return GetParam().width; }
  int height() const { return GetParam().height; }
};
inline std::string ScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A pixel counted from the bottom-left corner, as canvas space is.
inline Rgba8 At(const engine::Image& image, int x, int yUp) { return image.At(x, image.Height() - 1 - yUp); }

// How much of a channel (0..1) the pixels of a box (bottom-left x0, y0 up to x1, y1, exclusive)
// show on average.
inline float Coverage(const engine::Image& image, int x0, int y0, int x1, int y1, int channel = 0) {
  double sum = 0;
  int n = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      Rgba8 p = At(image, x, y);
      const std::uint8_t values[] = {p.r, p.g, p.b, p.a};
      sum += values[channel] / 255.0;
      ++n;
    }
  }
  return n ? static_cast<float>(sum / n) : 0.0f;
}

// The box of pixels brighter than `threshold` in any colour channel (x0, y0 inclusive; x1, y1
// exclusive; bottom-left origin); empty (x1 <= x0) when there are none.
struct PixelBox {
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  bool Empty() const { return x1 <= x0; }
  float CenterX() const { return 0.5f * static_cast<float>(x0 + x1); }
  float CenterY() const { return 0.5f * static_cast<float>(y0 + y1); }
};
inline PixelBox LitBox(const engine::Image& image, int threshold = 40) {
  PixelBox box;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      Rgba8 p = At(image, x, y);
      if (p.r > threshold || p.g > threshold || p.b > threshold) {
        box.x0 = std::min(box.x0, x);
        box.y0 = std::min(box.y0, y);
        box.x1 = std::max(box.x1, x + 1);
        box.y1 = std::max(box.y1, y + 1);
      }
    }
  }
  return box;
}

inline ::testing::AssertionResult Near(Rgba8 actual, Rgba8 expected, int tolerance = 3) {
  auto off = [&](int a, int b) { return std::abs(a - b) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b) ||
      off(actual.a, expected.a)) {
    return ::testing::AssertionFailure() << "pixel (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << ", " << int(actual.a) << ") is not (" << int(expected.r) << ", "
                                         << int(expected.g) << ", " << int(expected.b) << ", " << int(expected.a)
                                         << ") within " << tolerance;
  }
  return ::testing::AssertionSuccess();
}

inline constexpr Rgba8 kBlack{0, 0, 0, 255};
inline constexpr Rgba8 kRed{255, 0, 0, 255};
inline constexpr Rgba8 kGreen{0, 255, 0, 255};
inline constexpr Rgba8 kBlue{0, 0, 255, 255};
inline constexpr Rgba8 kWhite{255, 255, 255, 255};

}  // namespace canvas_test

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/canvas_renderer/canvas_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/gl/gl_context.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/soft/soft_device.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A device that keeps handles and draws nothing: what is left is the renderer's own work.
class NullDevice final : public RenderDevice {
 public:
  std::string_view BackendName() const override { return "null"; }
  ShaderHandle FindShader(std::string_view) override { return {1, 1}; }
  MeshHandle CreateMesh(const MeshData&) override { return {++next_, 1}; }
  bool UpdateMesh(MeshHandle, const MeshData&) override { return true; }
  void DestroyMesh(MeshHandle) override {}
  TextureHandle CreateTexture(const engine::Image&, const TextureSettings&) override { return {++next_, 1}; }
  bool UpdateTexture(TextureHandle, const engine::Image&) override { return true; }
  bool SetTextureSettings(TextureHandle, const TextureSettings&) override { return true; }
  glm::ivec2 TextureSize(TextureHandle) const override { return {1, 1}; }
  void DestroyTexture(TextureHandle) override {}
  RenderTargetHandle CreateRenderTarget(const RenderTargetDesc&) override { return {}; }
  TextureHandle RenderTargetTexture(RenderTargetHandle) const override { return {}; }
  void DestroyRenderTarget(RenderTargetHandle) override {}
  bool SetRenderTarget(RenderTargetHandle) override { return true; }
  RenderTargetHandle CurrentRenderTarget() const override { return {}; }
  glm::ivec2 TargetSize(RenderTargetHandle) const override { return {1280, 720}; }
  void SetViewport(const PixelRect&) override {}
  PixelRect Viewport() const override { return {0, 0, 1280, 720}; }
  void Clear(const ClearValues&) override {}
  void SetLighting(const Lighting&) override {}
  bool Draw(const DrawCall&) override { return true; }
  std::optional<engine::Image> ReadPixels(RenderTargetHandle) override { return std::nullopt; }

 private:
  std::uint32_t next_ = 0;
};

RectTransform* Element(Transform* parent, Vector2 centre, Vector2 size) {
  GameObject* go = GameObject::CreateWith<RectTransform>("element", parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->setSizeDelta(size);
  rt->setAnchoredPosition(centre);
  return rt;
}

// A menu of 30 cards in a 6 x 5 grid, each with a sliced background, a title, a labelled button,
// an icon button, a progress bar (track and fill) and a radial ring with a rounded dot: 300
// graphics, 60 of them texts. Returns the text that changes in the "live" variant.
Text* BuildMenu() {
  auto sheet = std::make_shared<engine::Image>(64, 64, Rgba8{255, 255, 255, 255});
  auto sliced = Sprite::Create(sheet, {0, 0, 64, 64}, {16, 16, 16, 16});
  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
  Text* first = nullptr;
  for (int p = 0; p < 30; ++p) {
    Vector2 centre(-800.0f + 320.0f * static_cast<float>(p % 6), -430.0f + 215.0f * static_cast<float>(p / 6));
    RectTransform* card = Element(canvas->transform(), centre, {300, 200});
    auto* background = card->gameObject()->AddComponent<ui::Image>();
    background->sprite = sliced;
    background->type = ImageType::Sliced;
    background->color = Color::FromBytes(34, 52, 88);
    auto* title = Element(card, {0, 70}, {280, 40})->gameObject()->AddComponent<Text>();
    title->text = "Seviye " + std::to_string(p + 1);
    title->fontSize = 32;
    title->alignment = TextAnchor::MiddleCenter;
    if (!first) first = title;

    RectTransform* play = Element(card, {-60, 15}, {160, 50});
    auto* playImage = play->gameObject()->AddComponent<ui::Image>();
    playImage->sprite = sliced;
    playImage->type = ImageType::Sliced;
    playImage->color = Color::FromBytes(255, 170, 40);
    auto* label = Element(play, {0, 0}, {150, 40})->gameObject()->AddComponent<Text>();
    label->text = "OYNA";
    label->fontSize = 28;
    label->alignment = TextAnchor::MiddleCenter;

    RectTransform* icon = Element(card, {90, 15}, {60, 50});
    icon->gameObject()->AddComponent<ui::Image>()->cornerRadius = 12;
    Element(icon, {0, 0}, {30, 30})->gameObject()->AddComponent<ui::Image>()->sprite = sliced;

    RectTransform* track = Element(card, {-30, -50}, {200, 16});
    track->gameObject()->AddComponent<ui::Image>()->cornerRadius = 8;
    auto* fill = Element(track, {0, 0}, {200, 16})->gameObject()->AddComponent<ui::Image>();
    fill->type = ImageType::Filled;
    fill->fillAmount = 0.1f + 0.03f * static_cast<float>(p);
    fill->color = Color::FromBytes(80, 170, 255);

    RectTransform* ring = Element(card, {110, -55}, {50, 50});
    auto* ringImage = ring->gameObject()->AddComponent<ui::Image>();
    ringImage->type = ImageType::Filled;
    ringImage->fillMethod = FillMethod::Radial360;
    ringImage->fillAmount = 0.7f;
    ringImage->cornerRadius = 25;
    Element(ring, {0, 0}, {30, 30})->gameObject()->AddComponent<ui::Image>()->cornerRadius = 15;
  }
  return first;
}

// Lays the menu out once on a screen of the device's size; returns the live text.
Text* SetUpMenu(RenderDevice& device) {
  EventSystem::Install();
  World::Get().Reset();
  const glm::ivec2 size = device.TargetSize({});
  Input::SetScreenSize(size.x, size.y);
  Text* live = BuildMenu();
  Canvas::UpdateCanvases();
  return live;
}

// Draws the menu each iteration; with `live` one title changes every frame, as a timer would.
void RunFrames(benchmark::State& state, RenderDevice& device, bool live) {
  Text* text = SetUpMenu(device);
  CanvasRenderer renderer;
  AttachedDevice attached = device_registry::Attach(device);
  renderer.Render(attached);  // first frame: uploads and layouts
  int frame = 0;
  for (auto _ : state) {
    if (live) text->text = std::to_string(frame++ % 1000);
    renderer.Render(attached);
  }
  const auto& stats = renderer.lastFrameStats();
  state.counters["graphics"] = stats.graphics;
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["vertices"] = stats.vertices;
  renderer.ReleaseDeviceResources();
  device_registry::Detach(attached.serial);
  World::Get().Reset();
}

void BM_CanvasRendererMenu_NoRaster(benchmark::State& state) {
  NullDevice device;
  RunFrames(state, device, state.range(0) != 0);
}
BENCHMARK(BM_CanvasRendererMenu_NoRaster)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CanvasRendererMenu_Software(benchmark::State& state) {
  SoftwareDevice device(1280, 720);
  RunFrames(state, device, state.range(0) != 0);
}
BENCHMARK(BM_CanvasRendererMenu_Software)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// CPU time of building and submitting through Mesa's GL (the draws finish asynchronously).
void BM_CanvasRendererMenu_GlOffscreen(benchmark::State& state) {
  auto context = GlContext::Create({.offscreen = true, .width = 1280, .height = 720});
  std::unique_ptr<GlDevice> device = context ? GlDevice::Create(*context) : nullptr;
  if (!device) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  RunFrames(state, *device, state.range(0) != 0);
}
BENCHMARK(BM_CanvasRendererMenu_GlOffscreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

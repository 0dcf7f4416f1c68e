#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A menu-sized canvas: 30 panels in a 6 x 5 grid, each a background with 3 buttons that carry
// an icon and a label, so 10 graphics per panel and 300 in all.
Canvas* BuildMenu() {
  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Canvas>();
  auto make = [](const std::string& name, Transform* parent, Vector2 centre, Vector2 size) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    return rt;
  };
  for (int p = 0; p < 30; ++p) {
    Vector2 centre(-800.0f + 320.0f * static_cast<float>(p % 6), -430.0f + 215.0f * static_cast<float>(p / 6));
    RectTransform* panel = make("panel", canvas->transform(), centre, {300, 200});
    panel->gameObject()->AddComponent<ui::Image>();
    for (int b = 0; b < 3; ++b) {
      RectTransform* button = make("button", panel, {0, -60.0f + 60.0f * static_cast<float>(b)}, {260, 50});
      button->gameObject()->AddComponent<ui::Image>();
      button->gameObject()->AddComponent<Button>();
      make("icon", button, {-100, 0}, {40, 40})->gameObject()->AddComponent<ui::Image>();
      make("label", button, {30, 0}, {180, 40})->gameObject()->AddComponent<Text>()->text = "Label";
    }
  }
  return canvas;
}

void SetUpWorld() {
  EventSystem::Install();
  World::Get().Reset();
  Input::SetScreenSize(1920, 1080);
  BuildMenu();
  World::Get().Step(1.0f / 30.0f);
}

// One frame with two fingers at work: one taps a button (down one frame, up the next) while the
// other drags across the panels, so every frame hit-tests and dispatches presses, drags and
// releases.
void BM_UiFrameWithTwoFingers(benchmark::State& state) {
  SetUpWorld();
  int frame = 0;
  for (auto _ : state) {
    if (frame % 2 == 0) {
      InputQueue::TouchDown(1, {960 + 40, 540});
    } else {
      InputQueue::TouchUp(1, {960 + 40, 540});
    }
    if (frame % 20 == 0) {
      InputQueue::TouchDown(2, {200, 200});
    } else if (frame % 20 == 19) {
      InputQueue::TouchUp(2, {200.0f + 30.0f * 18, 300});
    } else {
      InputQueue::TouchMove(2, {200.0f + 30.0f * static_cast<float>(frame % 20), 300});
    }
    World::Get().Step(1.0f / 30.0f);
    ++frame;
  }
  World::Get().Reset();
}
BENCHMARK(BM_UiFrameWithTwoFingers)->Unit(benchmark::kMicrosecond);

// One hit test of the topmost element under a point, over the 300 graphics.
void BM_UiRaycast(benchmark::State& state) {
  SetUpWorld();
  EventSystem& events = EventSystem::Get();
  float x = 0;
  for (auto _ : state) {
    auto hit = events.Raycast({x, 540});
    benchmark::DoNotOptimize(hit);
    x = x >= 1900 ? 0 : x + 37;
  }
  World::Get().Reset();
}
BENCHMARK(BM_UiRaycast)->Unit(benchmark::kMicrosecond);

// Building the draw list the renderer reads each frame.
void BM_UiDrawList(benchmark::State& state) {
  SetUpWorld();
  std::vector<DrawItem> items;
  Canvas* canvas = Canvas::ActiveRootCanvases().front();
  for (auto _ : state) {
    items.clear();
    canvas->BuildDrawList(items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["graphics"] = static_cast<double>(items.size());
  World::Get().Reset();
}
BENCHMARK(BM_UiDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

// The decal editor's drawing cost: the garage in the editor's right-hand view drawn at 1280 x 720
// by GL ES on the software driver, with 50 decal layers on the car (spread over its three areas,
// every image category in turn) next to the same frame with none. The decal camera draws the
// layers into the 1024 x 1024 target only in frames where one changed; with `dragged` one layer
// moves a little every frame, as under a finger, so every frame draws them all.

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decals_controller.h"
#include "game/decals/decal_system_ui.h"
#include "game/garage/customize.h"
#include "scene_world.h"

namespace engine {
namespace {

using bench::SceneWorld;

// Layers spread over the three areas (at most 17 each), images and categories in turn, each
// nudged so that they do not sit on top of one another.
void AddLayers(game::DecalsController& dc, int count) {
  const int categories = static_cast<int>(dc.categoryData.categories.size());
  for (int i = 0; i < count; ++i) {
    const int area = i % 3;
    const int category = i % categories;
    const int images = dc.categoryData.categories[static_cast<std::size_t>(category)].imageCount();
    dc.SetCurrentArea(area);
    game::DecalLayer* layer = dc.AddLayerNew(area, i % images, category);
    if (!layer) continue;
    const game::DecalRect& rect = dc.uvAreas[static_cast<std::size_t>(area)].rect;
    const float t = static_cast<float>(i / 3) / 17.0f;
    layer->SetPosition({rect.x + rect.width * (0.1f + 0.8f * t), -(rect.y + rect.height * (0.3f + 0.4f * (i % 2))),
                        layer->ComputeLayerDepth()});
    layer->SetRotation(static_cast<float>(i * 23 % 360));
  }
  dc.SetCurrentLayer(-1);
  dc.StopFingerInput();
}

void DecalEditorFrameGlOffscreen(benchmark::State& state) {
  bool gl = false;
  SceneWorld menu(0, bench::AttachGlOffscreen(gl));
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  bench::OpenGarage();
  for (int i = 0; i < 30; ++i) menu.Step();
  game::Customize* garage = game::Customize::instance;
  game::DecalsController* dc = game::DecalsController::instance;
  if (!garage || !dc) {
    state.SkipWithError("no garage or decal controller");
    return;
  }
  garage->CustomizeDecal();
  for (int i = 0; i < 30; ++i) menu.Step();
  AddLayers(*dc, static_cast<int>(state.range(0)));
  for (int i = 0; i < 60; ++i) menu.Step();
  game::DecalLayer* moved = state.range(1) && !dc->uvAreas[2].layers.empty() ? dc->uvAreas[2].layers.back().get() : nullptr;
  glFinish();
  int frame = 0;
  for (auto _ : state) {
    if (moved) {
      const Vector3 p = moved->GetPosition();
      moved->transform1_Diffuse->setLocalPosition({p.x + ((frame++ & 1) ? 0.002f : -0.002f), p.y, p.z});
    }
    menu.Step();
    glFinish();
  }
  state.counters["layers"] = static_cast<double>(state.range(0));
  menu.Report(state);
}
BENCHMARK(DecalEditorFrameGlOffscreen)
    ->ArgNames({"layers", "dragged"})
    ->Args({0, 0})
    ->Args({50, 0})
    ->Args({50, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace engine

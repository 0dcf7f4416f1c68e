// The garage's costs: previewing a part (a part button pressed: the pooled copy moved onto the
// car, the record checked, the buy panel set) and building the garage when it is first opened
// (the showroom, the display car, the pools of every part and the saved look).
//
// The menu scene runs as in a plain headless run (scene_world.h); its garage is built once,
// then each iteration is one press, cycling through the spoilers, rims, colours and stickers.

#include <benchmark/benchmark.h>

#include "content/garage/showroom.h"
#include "engine/core/game_object.h"
#include "game/garage/customize.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"
#include "game/progression/first_car_detail.h"
#include "scene_world.h"

namespace engine {
namespace {

using bench::SceneWorld;

void GaragePreviewPress(benchmark::State& state) {
  SceneWorld menu(0, bench::AttachNoScreen);
  game::Customize* garage = game::Customize::instance;
  if (!garage || !garage->Prepare()) {
    state.SkipWithError("no garage");
    return;
  }
  int press = 0;
  for (auto _ : state) {
    switch (press % 4) {
      case 0: garage->SelectSpoiler(press / 4 % 6); break;
      case 1: garage->SelectRim(press / 4 % 8); break;
      case 2: garage->SelectCarColor(press / 4 % 10); break;
      default: garage->SelectSticker(press / 4 % 9); break;
    }
    ++press;
  }
}
BENCHMARK(GaragePreviewPress)->Unit(benchmark::kMicrosecond);

// A second garage built beside the menu's own each iteration, as the menu's is on first use.
void GarageBuildOnFirstOpen(benchmark::State& state) {
  SceneWorld menu(0, bench::AttachNoScreen);
  for (auto _ : state) {
    state.PauseTiming();
    GameObject* holder = GameObject::Create("BenchGarage");
    auto* garage = holder->AddComponent<game::Customize>();
    garage->build = [](game::Customize& g) { g.showroom = content::garage::BuildShowroom(g); };
    state.ResumeTiming();
    garage->Prepare();
    state.PauseTiming();
    if (garage->showroom) DestroyImmediate(garage->showroom.get());
    DestroyImmediate(holder);
    state.ResumeTiming();
  }
}
BENCHMARK(GarageBuildOnFirstOpen)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The garage drawn at 1280 x 720 by GL ES on the software driver (as a headless run with a
// screenshot), its main screen up over the showroom: next to the parking frame.
void GarageFrameGlOffscreen(benchmark::State& state) {
  bool gl = false;
  SceneWorld menu(0, bench::AttachGlOffscreen(gl));
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  // The garage opened and its pictures taken.
  bench::OpenGarage();
  for (int i = 0; i < 90; ++i) menu.Step();
  glFinish();
  for (auto _ : state) {
    menu.Step();
    glFinish();
  }
  menu.Report(state);
}
BENCHMARK(GarageFrameGlOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine

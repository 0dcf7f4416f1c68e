// The decal editor's stored files: baking the 1024 x 1024 texture and writing it, beside encoding
// the same pixels to PNG alone; and rebuilding a layout of 200 layers from its configuration text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/decals/decal_catalogue.h"
#include "content/decals/decal_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/culture.h"
#include "engine/platform/files.h"
#include "engine/platform/png.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/soft/soft_device.h"
#include "engine/runtime/headless_harness.h"
#include "game/decals/decal_config.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decal_texture_file.h"
#include "game/decals/decals_controller.h"

namespace {

namespace fs = std::filesystem;

// A layout of `layers` decals spread over the three areas, from every category in turn.
game::DecalConfig Layout(int layers) {
  const auto& categories = content::decals::DecalCategories().categories;
  game::DecalConfig config;
  config.areas.resize(3);
  for (int i = 0; i < layers; ++i) {
    const int area = i % 3;
    const auto& category = categories[static_cast<std::size_t>(i) % categories.size()];
    const float u = 0.1f + 0.8f * static_cast<float>((i * 37) % 100) / 100.0f;
    const float v = area == 0 ? 0.16f : area == 1 ? 0.5f : 0.84f;
    config.areas[static_cast<std::size_t>(area)].push_back(
        {category.index, {u, -v, 1.0f}, static_cast<float>((i * 29) % 360), 0.12f, 0.1f, {1, 0.5f, 0.2f, 1}, i % 2 == 0,
         i % category.imageCount()});
  }
  return config;
}

// The menu scene's decal controller on a headless world drawn by the software device.
struct DecalWorld {
  engine::HeadlessHarness harness;
  engine::SoftwareDevice device{8, 8};
  game::DecalsController* controller = nullptr;
  fs::path dir = fs::temp_directory_path() / ("marvek-decal-bench-" + std::to_string(::getpid()));

  explicit DecalWorld(int layers) {
    engine::Log::SetVerbose(false);
    engine::RenderSystem::Main().SetDevice(&device, false);
    controller = content::decals::MakeDecalsController(engine::GameObject::Create("DecalSystem"));
    controller->Init();
    controller->ApplyConfig(Layout(layers));
  }
  ~DecalWorld() {
    engine::RenderSystem::Main().SetDevice(nullptr);
    fs::remove_all(dir);
  }
};

// What leaving the editor costs for the texture, all of it: the decal camera drawn, the target
// read back and un-premultiplied, the PNG encoded, and written atomically by the background
// writer (waited for here, with its flush to the disk). A layer moves between saves, so every
// save draws.
void BM_DecalBakeAndSaveTexture(benchmark::State& state) {
  DecalWorld world(static_cast<int>(state.range(0)));
  game::DecalLayer* moved = world.controller->uvAreas[1].GetTopLayer();
  float x = 0.4f;
  for (auto _ : state) {
    moved->SetPosition({x = x > 0.6f ? 0.4f : x + 0.001f, -0.5f, moved->GetPosition().z});
    if (!world.controller->SaveTexture(world.dir / "0tex.png")) state.SkipWithError("not written");
    engine::BackgroundWriter::Shared().Flush();
  }
  state.counters["layers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DecalBakeAndSaveTexture)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);

// The same when the target already shows the layers, as when the player leaves the editor (the
// target is drawn in the frame of each edit): read back, un-premultiplied, encoded and written.
void BM_DecalSaveDrawnTexture(benchmark::State& state) {
  DecalWorld world(static_cast<int>(state.range(0)));
  world.controller->RenderIfChanged();
  for (auto _ : state) {
    if (!world.controller->SaveTexture(world.dir / "0tex.png")) state.SkipWithError("not written");
    engine::BackgroundWriter::Shared().Flush();
  }
  state.counters["layers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DecalSaveDrawnTexture)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);

// The same pixels encoded to PNG in memory, nothing else: the floor the bake is measured against.
void BM_DecalPngEncodeOnly(benchmark::State& state) {
  DecalWorld world(static_cast<int>(state.range(0)));
  world.controller->camDiffuse()->Render();
  const engine::Image pixels = game::ReadDecalTarget(*world.controller->RT_Diffuse());
  for (auto _ : state) benchmark::DoNotOptimize(engine::EncodePng(pixels));
  state.counters["layers"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_DecalPngEncodeOnly)->Arg(5)->Arg(30)->Unit(benchmark::kMillisecond);

// Rebuilding the layers from a configuration text of 200 layers, as the menu does at the end of
// its first frame: reading the text, then making every layer with its quad and material (the
// images already painted, as after the first start).
void BM_DecalRebuild200Layers(benchmark::State& state) {
  DecalWorld world(0);
  const std::string text = game::WriteDecalConfig(Layout(200), engine::Culture::Invariant());
  game::DecalConfigRules rules{3, &world.controller->categoryData};
  world.controller->ApplyConfig(game::ReadDecalConfig(text, rules).config);  // paints the images once
  for (auto _ : state) {
    game::DecalConfigReading reading = game::ReadDecalConfig(text, rules);
    world.controller->ApplyConfig(reading.config);
  }
  // Layers rebuilt per second of CPU; a millionth of its inverse is the time per layer in us.
  state.counters["layers"] = benchmark::Counter(200.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_DecalRebuild200Layers)->Unit(benchmark::kMillisecond);

}  // namespace

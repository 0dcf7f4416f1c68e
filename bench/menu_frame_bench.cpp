// Cost of one frame of the menu scene headless: the menu's logic, layout, tweens and the draw
// submission, with the screen not drawn (as a plain headless run), drawn by the software device,
// and drawn by GL ES through SDL's offscreen driver (as a headless run with a screenshot).
//
// The world is set up as the game's headless loop sets it up (texts, links, null audio, the
// renderer and the UI on top of it, a 1280 x 720 screen), scene 0 is loaded and run for two
// seconds so that its opening transitions are over, and then each iteration is one
// World::Step(1/30) of the idle menu.

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "content/asset_paths.h"
#include "content/scenes/scene_registry.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_frame_system.h"
#include "engine/audio/audio_service.h"
#include "engine/canvas_renderer/canvas_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/localization.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/soft/soft_device.h"
#include "engine/runtime/headless_harness.h"
#include "game/menu/social_links.h"

namespace engine {
namespace {

constexpr float kFrameTime = 1.0f / 30.0f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

int CountObjects(const Transform& transform) {
  int count = 1;
  for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(*transform.GetChild(i));
  return count;
}

// The menu scene running with the renderer attached by `attach`, in a data directory of its own
// (the menu reads and writes saves), torn down again afterwards.
class MenuWorld {
 public:
  explicit MenuWorld(const std::function<void(RenderSystem&)>& attach)
      : dataDir_(std::filesystem::temp_directory_path() / ("menu_frame_bench." + std::to_string(::getpid()))) {
    std::filesystem::create_directories(dataDir_);
    Log::SetVerbose(false);  // as a run without --verbose: warnings and errors only
    DataDirectory::Set(dataDir_);
    Localization::SetTextDirectory(content::AssetDirectory() / "texts");
    game::SocialLinks::SetConfigFile(content::AssetDirectory() / "config/social_links.json");
    LinkOpener::SetProgram("true");
    AudioService::Open(AudioOutput::Null);
    AudioFrameSystem::Install();
    content::sounds::Preload();
    RenderSystem& renderer = RenderSystem::Install();
    attach(renderer);
    glm::ivec2 screen = renderer.ScreenSize();
    Application::SetScreenSize(screen.x, screen.y);
    Input::SetScreenSize(screen.x, screen.y);
    ui::CanvasRenderer::Install();
    content::RegisterScenes();
    SceneManager::LoadScene(0);
    harness_.Seconds(2.0f);
  }

  ~MenuWorld() {
    World::Get().Reset();
    ui::CanvasRenderer::Main().ReleaseDeviceResources();
    RenderSystem::Main().SetOutput(nullptr);
    AudioService::Close();
    DataDirectory::Set({});
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  MenuWorld(const MenuWorld&) = delete;
  MenuWorld& operator=(const MenuWorld&) = delete;

  void Step() { World::Get().Step(kFrameTime); }

  // What a frame of the scene holds and draws, as counters of the benchmark.
  void Report(benchmark::State& state) const {
    int objects = 0;
    for (const auto& root : SceneManager::GetActiveScene().roots()) objects += CountObjects(*root->transform());
    state.counters["objects"] = objects;
    state.counters["scene_draws"] = RenderSystem::Main().lastFrameStats().drawCalls;
    const ui::CanvasRenderer::FrameStats& ui = ui::CanvasRenderer::Main().lastFrameStats();
    state.counters["ui_graphics"] = ui.graphics;
    state.counters["ui_draws"] = ui.drawCalls;
    state.counters["ui_text_layouts"] = ui.textLayouts;
    state.counters["ui_uploads"] = ui.textureUploads;
  }

 private:
  // First member: it installs the frame systems and resets the world before anything is built.
  HeadlessHarness harness_{kFrameTime};
  std::filesystem::path dataDir_;
};

// (a) A plain headless run: the software device, the screen not drawn.
void MenuFrameNoScreen(benchmark::State& state) {
  MenuWorld menu([](RenderSystem& renderer) {
    renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = false, .width = kWidth, .height = kHeight}));
  });
  for (auto _ : state) menu.Step();
  menu.Report(state);
}
BENCHMARK(MenuFrameNoScreen)->Unit(benchmark::kMicrosecond);

// (b) The software device drawing the whole screen, as where no GL context can be made.
void MenuFrameSoftwareScreen(benchmark::State& state) {
  SoftwareDevice device(kWidth, kHeight);  // outlives the world, which detaches it
  MenuWorld menu([&device](RenderSystem& renderer) { renderer.SetDevice(&device, true); });
  for (auto _ : state) menu.Step();
  menu.Report(state);
}
BENCHMARK(MenuFrameSoftwareScreen)->Unit(benchmark::kMillisecond);

// (c) GL ES offscreen, as a headless run with a screenshot. glFinish waits for the driver's
// threads, so the wall time covers the drawing and the CPU time mostly the submission.
void MenuFrameGlOffscreen(benchmark::State& state) {
  bool gl = false;
  MenuWorld menu([&gl](RenderSystem& renderer) {
    renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = true, .width = kWidth, .height = kHeight}));
    gl = renderer.output()->backend() == RenderBackend::GlOffscreen;
  });
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  glFinish();
  for (auto _ : state) {
    menu.Step();
    glFinish();
  }
  menu.Report(state);
}
BENCHMARK(MenuFrameGlOffscreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine

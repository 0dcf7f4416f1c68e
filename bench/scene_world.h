// The world of a frame benchmark: set up as the game's headless loop sets it up (texts, links,
// null audio, the renderer and the UI on top of it, a 1280 x 720 screen) with one scene loaded.
#pragma once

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
#include "engine/core/random.h"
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
#include "game/data/car_data_asset.h"
#include "game/data/save_manager.h"
#include "game/menu/menu.h"
#include "game/menu/social_links.h"
#include "game/menu/ui_manager.h"
#include "game/progression/first_car_detail.h"

namespace engine::bench {

constexpr float kFrameTime = 1.0f / 30.0f;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

inline int CountObjects(const Transform& transform) {
  int count = 1;
  for (int i = 0; i < transform.childCount(); ++i) count += CountObjects(*transform.GetChild(i));
  return count;
}

// Which scene a SceneWorld loads, and how.
struct SceneChoice {
  int scene = 0;
  // The level a level scene plays (as the menu chooses it); 0 leaves the scene's own choice.
  int level = 0;
  // The random draws (parked cars, bonus) start from this seed, so every run places the same.
  std::uint32_t seed = 1;
};

// Scene `scene` running with the renderer attached by `attach`, in a data directory of its own
// (scenes read and write saves), torn down again afterwards; the first two seconds are run, so
// opening transitions are over and a level's car has settled.
class SceneWorld {
 public:
  SceneWorld(int scene, const std::function<void(RenderSystem&)>& attach) : SceneWorld(SceneChoice{scene}, attach) {}
  SceneWorld(const SceneChoice& choice, const std::function<void(RenderSystem&)>& attach)
      : dataDir_(std::filesystem::temp_directory_path() / ("scene_bench." + std::to_string(::getpid()))) {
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
    Random::Seed(choice.seed);
    content::RegisterScenes();
    if (choice.level > 0) {
      // As the menu leaves it: the save manager, kept across the load, names the level.
      auto* save = GameObject::Create("SaveManager")->AddComponent<game::SaveManager>();
      save->carData = game::SharedCarDataAsset();
      save->selectedLevel = choice.level;
    }
    SceneManager::LoadScene(choice.scene);
    harness_.Seconds(2.0f);
  }

  ~SceneWorld() {
    World::Get().Reset();
    ui::CanvasRenderer::Main().ReleaseDeviceResources();
    RenderSystem::Main().SetOutput(nullptr);
    AudioService::Close();
    DataDirectory::Set({});
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  SceneWorld(const SceneWorld&) = delete;
  SceneWorld& operator=(const SceneWorld&) = delete;

  void Step() { World::Get().Step(kFrameTime); }

  // What a frame of the scene holds and draws, as counters of the benchmark. The UI renderer
  // keeps the counts of the last frame it drew, so a run that does not draw the screen reports
  // none rather than those of an earlier benchmark.
  void Report(benchmark::State& state) const {
    int objects = 0;
    for (const auto& root : SceneManager::GetActiveScene().roots()) objects += CountObjects(*root->transform());
    state.counters["objects"] = objects;
    const RenderStats& scene = RenderSystem::Main().lastFrameStats();
    state.counters["scene_draws"] = scene.drawCalls;
    state.counters["scene_triangles"] = scene.triangles;
    const ui::CanvasRenderer::FrameStats ui =
        RenderSystem::Main().drawsScreen() ? ui::CanvasRenderer::Main().lastFrameStats() : ui::CanvasRenderer::FrameStats{};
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

// A plain headless run: the software device, the screen not drawn.
inline void AttachNoScreen(RenderSystem& renderer) {
  renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = false, .width = kWidth, .height = kHeight}));
}

// GL ES offscreen (llvmpipe) at 1280 x 720, as a headless run with a screenshot; `gl` says
// whether the driver gave a context.
inline std::function<void(RenderSystem&)> AttachGlOffscreen(bool& gl) {
  return [&gl](RenderSystem& renderer) {
    renderer.SetOutput(RenderOutput::Create({.headless = true, .screenshot = true, .width = kWidth, .height = kHeight}));
    gl = renderer.output()->backend() == RenderBackend::GlOffscreen;
  };
}

// The menu scene's garage opened: the first run's marketplace put away, the garage's button
// pressed.
inline void OpenGarage() {
  if (game::FirstCarDetail* market = game::FirstCarDetail::instance) market->gameObject()->SetActive(false);
  if (game::UIManager* ui = game::UIManager::instance) ui->blueBackground->gameObject()->SetActive(false);
  if (GameObject* holder = FindObjectByPath("Menu")) holder->GetComponent<game::Menu>()->CustomizeMenu();
}

// Times frames of scene `scene` drawn by GL ES offscreen (llvmpipe), as a headless run with a
// screenshot. glFinish waits for the driver's threads, so the wall time covers the drawing and
// the CPU time mostly the submission. `prepare`, when given, runs once the scene has settled,
// before the timed frames (to move the car somewhere, or change what is drawn).
inline void TimeGlOffscreenFrames(benchmark::State& state, const SceneChoice& scene,
                                  const std::function<void()>& prepare = {}) {
  bool gl = false;
  SceneWorld world(scene, AttachGlOffscreen(gl));
  if (!gl) {
    state.SkipWithError("no offscreen GL ES 3.0 context");
    return;
  }
  if (prepare) prepare();
  glFinish();
  for (auto _ : state) {
    world.Step();
    glFinish();
  }
  world.Report(state);
}

}  // namespace engine::bench

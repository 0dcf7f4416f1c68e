#include "app/game_loop.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "app/script_player.h"
#include "app/sdl_input.h"
#include "content/asset_paths.h"
#include "content/scenes/scene_registry.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_frame_system.h"
#include "engine/canvas_renderer/canvas_renderer.h"
#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/files.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/localization.h"
#include "engine/render/scene/render_output.h"
#include "engine/render/scene/render_system.h"
#include "engine/runtime/systems.h"
#include "game/menu/social_links.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// Loads and checks the script before the game starts, so a typo fails at once.
bool LoadScript(const Options& options, std::unique_ptr<ScriptPlayer>& player) {
  if (options.script.empty()) return true;
  auto text = engine::files::ReadText(options.script);
  if (!text) {
    engine::Log::Error("cannot read the script {}", options.script);
    return false;
  }
  ScriptParse parsed = ParseScript(*text);
  if (!parsed.ok()) {
    engine::Log::Error("{}: {}", options.script, parsed.error);
    return false;
  }
  player = std::make_unique<ScriptPlayer>(std::move(parsed.commands));
  return true;
}

// Sleeps off what is left of the frame when the game asked for a frame rate.
void WaitForFrameSlot(Clock::time_point frameStart) {
  int rate = engine::Application::TargetFrameRate();
  if (rate <= 0) return;
  auto slot = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
  auto end = frameStart + slot;
  if (Clock::now() < end) std::this_thread::sleep_until(end);
}

}  // namespace

int RunGame(const Options& options) {
  engine::Log::SetVerbose(options.verbose);
  std::unique_ptr<ScriptPlayer> script;
  if (!LoadScript(options, script)) return 2;

  engine::Localization::SetTextDirectory(content::AssetDirectory() / "texts");
  game::SocialLinks::SetConfigFile(content::AssetDirectory() / "config/social_links.json");
  engine::InstallFrameSystems();
  // A headless run is a test or a tool: links are logged, never opened in a browser.
  if (options.headless) engine::LinkOpener::SetProgram("true");
  engine::AudioService::Open(options.headless ? engine::AudioOutput::Null : engine::AudioOutput::Default);
  engine::AudioFrameSystem::Install();
  content::sounds::Preload();

  engine::RenderOutputOptions renderOptions;
  renderOptions.headless = options.headless;
  renderOptions.screenshot = !options.screenshot.empty() || script != nullptr;
  renderOptions.width = options.windowWidth;
  renderOptions.height = options.windowHeight;
  renderOptions.fullscreen = options.fullscreen;
  engine::RenderSystem& renderer = engine::RenderSystem::Install();
  renderer.SetOutput(engine::RenderOutput::Create(renderOptions));
  glm::ivec2 screen = renderer.ScreenSize();
  engine::Application::SetScreenSize(screen.x, screen.y);
  engine::Input::SetScreenSize(screen.x, screen.y);
  engine::ui::CanvasRenderer::Install();

  std::unique_ptr<SdlInput> sdlInput;
  if (!options.headless) {
    sdlInput = std::make_unique<SdlInput>();
    sdlInput->onScreenshotKey = [&renderer] {
      auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
      char stamp[32];
      std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
      auto path = engine::DataDirectory::Get() / "screenshots" / (std::string("marvek-") + stamp + ".png");
      renderer.RequestScreenshot(path);
      engine::Log::Info("screenshot: {}", path.string());
    };
  }
  if (script) {
    script->screenshot = [&renderer](const std::string& file) { return renderer.SaveScreenshot(file); };
  }

  if (options.seed) engine::Random::Seed(*options.seed);
  content::RegisterScenes();
  engine::World& world = engine::World::Get();
  if (!engine::SceneManager::IsRegistered(options.scene)) {
    engine::Log::Error("there is no scene number {}", options.scene);
    return 2;
  }
  engine::SceneManager::LoadScene(options.scene);

  int exitCode = 0;
  auto last = Clock::now();
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    auto frameStart = Clock::now();
    float dt = options.frameTime;
    if (!options.headless) {
      dt = std::chrono::duration<float>(frameStart - last).count();
      last = frameStart;
      sdlInput->Poll(dt);
    }
    if (script) {
      ScriptPlayer::Status status = script->BeforeFrame();
      if (status == ScriptPlayer::Status::Failed) {
        engine::Log::Error("{}", script->error());
        exitCode = 1;
        break;
      }
      if (status != ScriptPlayer::Status::Running) break;
    }
    world.Step(dt);
    if (engine::Application::IsQuitRequested()) break;
    if (frame % 30 == 0) engine::Application::CheckMemory();
    if (!options.screenshot.empty() && options.frames >= 0 && frame == options.frames - 1) {
      if (!renderer.SaveScreenshot(options.screenshot)) exitCode = 1;
    }
    renderer.Present();
    if (!options.headless) WaitForFrameSlot(frameStart);
  }
  if (!options.screenshot.empty() && options.frames < 0 && !renderer.SaveScreenshot(options.screenshot)) exitCode = 1;

  world.Reset();
  renderer.SetOutput(nullptr);
  engine::AudioService::Close();
  return exitCode;
}

}  // namespace app

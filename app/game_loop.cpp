#include "app/game_loop.h"

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>

#include "app/application_focus.h"
#include "app/autopilot_run.h"
#include "app/level_choice.h"
#include "app/number_text.h"
#include "app/script_player.h"
#include "app/sdl_input.h"
#include "app/stop_signals.h"
#include "content/asset_paths.h"
#include "content/cache/made_once.h"
#include "content/quality/quality_setting.h"
#include "content/menu/startup_backdrop.h"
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

// Scripts are short text files; anything larger is a mistake (and would be read whole).
constexpr std::uintmax_t kMaxScriptBytes = 8u << 20;
// Seconds the level goes on (its result panel counting up) once the built-in driver's run has
// ended, before the game stops.
constexpr float kAutopilotLinger = 3.0f;

// Loads and checks the script before the game starts, so a typo fails at once.
bool LoadScript(const Options& options, std::unique_ptr<ScriptPlayer>& player) {
  if (options.script.empty()) return true;
  const std::string name = QuoteInput(options.script);
  std::error_code error;
  if (!std::filesystem::is_regular_file(options.script, error)) {
    engine::Log::Error("--script {}: {}", name,
                       std::filesystem::exists(options.script, error) ? "is not a file" : "there is no such file");
    return false;
  }
  if (std::filesystem::file_size(options.script, error) > kMaxScriptBytes) {
    engine::Log::Error("--script {}: larger than {} MB; a script is a short text file", name, kMaxScriptBytes >> 20);
    return false;
  }
  auto text = engine::files::ReadText(options.script);
  if (!text) {
    engine::Log::Error("--script {}: cannot be read", name);
    return false;
  }
  ScriptParse parsed = ParseScript(*text);
  if (!parsed.ok()) {
    engine::Log::Error("{}: {}", name, parsed.error);
    return false;
  }
  player = std::make_unique<ScriptPlayer>(std::move(parsed.commands));
  return true;
}

const char* SignalName(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }

// A window was asked for: it must be one the player can see.
bool CheckWindowShows(const engine::RenderOutput& output) {
  if (output.backend() == engine::RenderBackend::GlWindow) return true;
  engine::Log::Error("no window can be shown here (no display{}): run with --headless, or under xvfb-run for a "
                     "virtual display",
                     output.backend() == engine::RenderBackend::Software ? " or no GL ES 3" : "");
  return false;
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
  InstallStopSignals();
  engine::Log::SetVerbose(options.verbose);
  std::unique_ptr<ScriptPlayer> script;
  if (!LoadScript(options, script)) return 2;

  engine::Localization::SetTextDirectory(content::AssetDirectory() / "texts");
  game::SocialLinks::SetConfigFile(content::AssetDirectory() / "config/social_links.json");
  engine::InstallFrameSystems();
  if (options.seed) engine::Random::Seed(*options.seed);
  content::RegisterScenes();
  engine::World& world = engine::World::Get();
  if (!engine::SceneManager::IsRegistered(options.scene)) {
    engine::Log::Error("--scene {}: there is no such scene", options.scene);
    return 2;
  }
  if (std::string error = ChooseStartLevel(options.scene, options.level); !error.empty()) {
    engine::Log::Error("{}", error);
    world.Reset();
    return 2;
  }
  if (std::string error = options.autopilot ? AutopilotSceneError(options.scene) : std::string(); !error.empty()) {
    engine::Log::Error("--autopilot: {}", error);
    world.Reset();
    return 2;
  }

  // A headless run is a test or a tool: links are logged, never opened in a browser.
  if (options.headless) engine::LinkOpener::SetProgram("true");
  engine::AudioService::Open(options.headless ? engine::AudioOutput::Null : engine::AudioOutput::Default);
  engine::AudioFrameSystem::Install();
  // Pictures and sounds made on an earlier start are read back from the data directory.
  content::cache::UseDirectory(engine::DataDirectory::Get() / "cache");
  content::sounds::Preload();

  // Headless, the screen is drawn (through the software GL driver, at a cost) only when a
  // screenshot will be taken of it, and then only on the frames before one.
  const bool screenshotAtEnd = !options.screenshot.empty();
  engine::RenderOutputOptions renderOptions;
  renderOptions.headless = options.headless;
  renderOptions.screenshot = screenshotAtEnd || (script && script->TakesScreenshots()) || options.draw;
  renderOptions.width = options.windowWidth;
  renderOptions.height = options.windowHeight;
  renderOptions.fullscreen = options.fullscreen;
  engine::RenderSystem& renderer = engine::RenderSystem::Install();
  content::quality::InstallQualitySetting();
  renderer.SetOutput(engine::RenderOutput::Create(renderOptions));
  auto shutDown = [&] {
    world.Reset();
    renderer.SetOutput(nullptr);
    engine::AudioService::Close();
  };
  if (!options.headless && !CheckWindowShows(*renderer.output())) {
    shutDown();
    return 2;
  }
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

  const bool drawOnDemand = options.headless && !options.draw && renderer.drawsScreen();
  bool drewLastFrame = false;
  // A screenshot of a frame that was not drawn (the script's timing came out differently than
  // foreseen) draws the screen as it stands first.
  auto takeScreenshot = [&](const std::string& file) {
    if (!drewLastFrame) {
      renderer.SetScreenDrawing(true);
      renderer.RenderFrame();
      drewLastFrame = true;
    }
    return renderer.SaveScreenshot(file);
  };
  if (script) script->screenshot = takeScreenshot;
  auto drawsFrame = [&](int frame, float dt) {
    if (!drawOnDemand) return true;
    if (screenshotAtEnd && options.frames >= 0 && frame == options.frames - 1) return true;
    if (script) return script->ScreenshotAfterFrame(dt, screenshotAtEnd && options.frames < 0);
    // Without a script or a frame count the game ends when it quits: any frame may be the last.
    return screenshotAtEnd && options.frames < 0;
  };

  content::menu::BuildStartupBackdrop();  // drawn on the first frame, replaced by the scene after it
  engine::SceneManager::LoadScene(options.scene);
  ApplicationFocus::Reset();
  std::unique_ptr<AutopilotRun> autopilot;
  if (options.autopilot) {
    autopilot = std::make_unique<AutopilotRun>(options.scene, options.seed);
    if (sdlInput) sdlInput->emulateTilt = false;  // the driver leans the device itself
  }
  float autopilotLingered = 0.0f;
  int exitCode = 0;
  auto stopped = [&] {
    int signal = StopSignal();
    if (signal == 0) return false;
    std::string where = script ? script->CurrentCommand() : std::string();
    engine::Log::Error("stopped by {}{}{}", SignalName(signal), where.empty() ? "" : " at ", where);
    exitCode = ExitCodeOfSignal(signal);
    return true;
  };
  auto last = Clock::now();
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (stopped()) break;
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
    drewLastFrame = drawsFrame(frame, dt);
    renderer.SetScreenDrawing(drewLastFrame);
    world.Step(dt);
    if (engine::Application::IsQuitRequested()) break;
    if (autopilot) {
      if (!autopilot->over()) {
        autopilot->AfterFrame(engine::Time::deltaTime);
        if (autopilot->over()) exitCode = static_cast<int>(autopilot->report().result);
      } else if ((autopilotLingered += dt) >= kAutopilotLinger) {
        break;  // the result has been on the screen for a while
      }
    }
    if (frame % 30 == 0) engine::Application::CheckMemory();
    if (screenshotAtEnd && options.frames >= 0 && frame == options.frames - 1 && !takeScreenshot(options.screenshot)) {
      exitCode = 1;
    }
    renderer.Present();
    if (!options.headless) WaitForFrameSlot(frameStart);
  }
  if (screenshotAtEnd && options.frames < 0 && !takeScreenshot(options.screenshot) && exitCode == 0) exitCode = 1;

  if (autopilot) {
    // Stopped before the level ended (a frame count, a signal): not finished.
    if (!autopilot->over()) {
      autopilot->Stop();
      if (exitCode == 0) exitCode = static_cast<int>(AutopilotExit::NotFinished);
    }
    std::cout << autopilot->report().Line() << std::endl;
  }
  shutDown();
  return exitCode;
}

}  // namespace app

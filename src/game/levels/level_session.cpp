#include "game/levels/level_session.h"

#include <memory>
#include <utility>

#include "engine/audio/audio_service.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween.h"
#include "engine/vehicle/vehicle_audio.h"
#include "game/data/save_manager.h"
#include "game/driving/control_ui.h"
#include "game/menu/scene_numbers.h"
#include "game/menu/settings_keys.h"
#include "game/menu/utils.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void ReloadActiveScene() { engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex()); }

}  // namespace

void LevelSession::Pause() {
  if (!pause) return;
  Utils::AlphaRect(background, kPauseDim);
  Show(pause, true);
  Show(controlCanvas, false);
  engine::AudioService::Instance().SetGlobalPause(true);
  engine::Time::timeScale = 0.0f;
}

void LevelSession::Continue() {
  if (!pause || engine::Time::timeScale >= 1.0f) return;
  isBackPressed = false;
  Utils::AlphaRectOff(background);
  Show(pause, false);
  Show(controlCanvas, true);
  NormalizeTime();
}

void LevelSession::Settings() {
  Show(pause, false);
  Show(settings, true);
}

void LevelSession::SettingsBack() {
  Show(pause, true);
  Show(settings, false);
  if (!currentCar) return;
  if (auto* audio = currentCar->gameObject()->GetComponentInChildren<engine::VehicleAudio>(true)) {
    audio->SetMuted(engine::Preferences::GetInt(SettingsKeys::kSfx, 1) != 1);
  }
}

void LevelSession::MainMenu() {
  NormalizeTime();
  engine::SceneManager::LoadScene(SceneNumbers::kMenu);
}

void LevelSession::Restart() {
  NormalizeTime();
  ReloadActiveScene();
}

void LevelSession::NextLevel() {
  if (SaveManager::instance) SaveManager::instance->selectedLevel += 1;
  ReloadActiveScene();
}

void LevelSession::NormalizeTime() {
  engine::AudioService::Instance().SetGlobalPause(false);
  engine::Time::timeScale = 1.0f;
}

void LevelSession::TextCountAnim(engine::ui::Text* txt, float max, float delay) {
  CountUp(txt, max, delay, [](std::int32_t value) { return std::to_string(value); });
}

void LevelSession::CountUp(engine::ui::Text* txt, float max, float delay,
                           std::function<std::string(std::int32_t)> format) {
  auto value = std::make_shared<float>(0.0f);
  auto write = [this, text = engine::Ref<engine::ui::Text>(txt), format = std::move(format)](float shown) {
    countVal = static_cast<std::int32_t>(shown);
    if (text) text->text = format(countVal);
  };
  engine::Tweens::To([value] { return *value; },
                     [value, write](float v) {
                       *value = v;
                       write(v);
                     },
                     max, kCountSeconds)
      .SetDelay(delay)
      .SetTarget(this)
      // The curve's last step may land a hair off; the count ends on max itself.
      .OnComplete([write, max] { write(max); });
}

void LevelSession::OnApplicationPause(bool paused) {
  if (paused && !isGameEnded) Pause();
}

void LevelSession::CheckBackKey() {
  if (!engine::Input::GetKeyDown(engine::kBackKey) || isBackPressed || isGameEnded) return;
  isBackPressed = true;
  Pause();
}

void LevelSession::ShowResult(engine::GameObject* panel) {
  isGameEnded = true;
  updateControl = false;
  Show(controlCanvas, false);
  if (ControlUI* controls = ControlUI::instance) controls->ResetCarInput();
  Utils::AlphaRect(background, kResultDim);
  Show(panel, true);
}

}  // namespace game

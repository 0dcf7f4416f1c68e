#include "game/levels/level_session.h"

#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/tween/tween.h"
#include "engine/vehicle/vehicle_audio.h"
#include "game/data/save_manager.h"
#include "game/data/settings_keys.h"
#include "game/data/utils_economy.h"
#include "game/driving/control_ui.h"
#include "game/levels/level_handlers.h"
#include "game/levels/level_reward.h"
#include "game/menu/utils_transitions.h"

namespace game {

using level_handlers::Show;

void LevelSession::Update() {
  if (updateControl) CheckLevel();
  CheckBackKey();
}

PlacedCar LevelSession::StartLevel(std::string_view mode, const engine::Prefab& layoutTemplate,
                                   const StartPose& fallback) {
  const PlacedLayout placed = PlaceLayout(layoutTemplate, fallback);
  layout = placed.layout;
  carPos = placed.pose.position;
  carRot = placed.pose.rotation;
  if (!playerCars || playerCars->cars.empty()) {
    CannotStart(mode, "there is no player car template");
    return {};
  }
  PlacedCar car = PlacePlayerCar(playerCars->cars[0], placed.pose);
  currentCar = car.vehicle;
  if (!car.root) {
    CannotStart(mode, "the player car template built nothing");
    return {};
  }
  return car;
}

void LevelSession::CannotStart(std::string_view mode, std::string_view why) {
  engine::Log::Error("{}: {}; the level cannot start", mode, why);
  updateControl = false;
}

void LevelSession::Pause() {
  if (!pause) return;
  Utils::AlphaRect(background, kPauseDim);
  level_handlers::Pause(pause, controlCanvas);
}

void LevelSession::Continue() {
  if (!level_handlers::Continue(pause, controlCanvas)) return;
  isBackPressed = false;
  Utils::AlphaRectOff(background);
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

void LevelSession::MainMenu() { level_handlers::MainMenu(); }
void LevelSession::Restart() { level_handlers::Restart(); }
void LevelSession::NextLevel() { level_handlers::NextLevel(); }
void LevelSession::NormalizeTime() { level_handlers::NormalizeTime(); }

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

void LevelSession::ShowCompleted() {
  ShowResult(completed);
  if (const SaveManager* save = SaveManager::instance) Utils::GetSkillName(save->skillLevel, skillLevelText);
}

void LevelSession::PayFinishedLevel(Enums::LevelTypes mode, std::int32_t total) {
  AwardFinishedLevel(mode, levelIndex, total, skillData.get(), skillPop, skillLevelText);
}

void LevelSession::PayLevelMoneyAndBonus(Enums::LevelTypes mode, std::int32_t levelMoney, const BonusCountUp& texts) {
  const std::int32_t bonus = DrawFinishBonus();
  const std::int32_t total = SaturatedAdd(levelMoney, bonus);
  TextCountAnim(texts.money, static_cast<float>(levelMoney), texts.moneyDelay);
  TextCountAnim(texts.bonus, static_cast<float>(bonus), texts.bonusDelay);
  TextCountAnim(texts.total, static_cast<float>(total), texts.totalDelay);
  PayFinishedLevel(mode, total);
}

}  // namespace game

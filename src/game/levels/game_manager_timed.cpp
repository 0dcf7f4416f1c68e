/*
 * Plays the timed parking level on a layout the spawner has already placed. Init copies the
 * spawner's results, Start resets the running state, and each frame CheckLevel runs the clock, the
 * failure check and the bay check in that order. Trigger and crash reports only set flags, which
 * those checks read. A full park ring leads either to the next bay or to Finish, which pays and
 * saves. The trigger flags describe the bay at currentFinishIndex, so they are read afresh
 * whenever that index changes.
 */
#include "game/levels/game_manager_timed.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/preferences.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/graphic.h"
#include "game/data/save_manager.h"
#include "game/data/saturated.h"
#include "game/data/settings_keys.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/car_crash.h"
#include "game/levels/game_ui.h"
#include "game/levels/instantiate_manager.h"
#include "game/levels/level_handlers.h"

namespace game {

namespace {

constexpr const char* kMode = "timed parking";
constexpr float kWarningOpacity = 0.5f;
// One fade in one direction; a full pulse, down and back, takes twice this, 1 s.
constexpr float kWarningHalfCycle = 0.5f;

// Whether any trigger of kind T under `bay` holds the player's car.
template <class T>
bool AnyHoldsCar(const engine::Transform* bay) {
  if (!bay) return false;
  // One occupied trigger is enough, so a bay may carry several of the same kind.
  for (const T* trigger : bay->gameObject()->GetComponentsInChildren<T>()) {
    if (trigger->playerInside) return true;
  }
  return false;
}

}  // namespace

void GameManager::OnEnable() { CarCrash::OnCarCrash.Subscribe(this, &GameManager::CarCrashed); }

void GameManager::OnDisable() { CarCrash::OnCarCrash.Unsubscribe(this, &GameManager::CarCrashed); }

void GameManager::Init() {
  const InstantiateManager* spawner = InstantiateManager::instance;
  if (!spawner || !spawner->currentCar) {
    CannotStart(kMode, "the level spawner placed no car");
    return;
  }
  // Without bays CurrentBay would stay null and no trigger could count, leaving a level that can
  // only be lost.
  if (spawner->GetFinishCount() == 0) {
    CannotStart(kMode, "the layout has no bays (FinishPosition markers)");
    return;
  }
  currentCar = spawner->currentCar;
  layout = spawner->layout;
  levelIndex = spawner->levelIndex;
  realLevelIndex = spawner->levelIndex;
  carPos = spawner->carPos;
  carRot = spawner->carRot;
}

void GameManager::Start() {
  // A level that could not start stays still.
  const bool playable = updateControl;
  showTimeEnding = false;
  updateControl = playable;
  isVideoAdReady = false;
  const InstantiateManager* spawner = InstantiateManager::instance;
  carRigidbody = spawner && spawner->currentCar
                     ? spawner->currentCar->gameObject()->GetComponentInChildren<engine::Rigidbody>(true)
                     : nullptr;
  isParked = false;
  currentFinishIndex = 0;
  // Sound is off only when a stored setting exists and differs from 1; a player who has never
  // touched the setting hears everything.
  const bool soundOff = engine::Preferences::HasKey(SettingsKeys::kSfx) &&
                        engine::Preferences::GetInt(SettingsKeys::kSfx, 1) != 1;
  engine::AudioService::Instance().SetGlobalVolume(soundOff ? 0.0f : 1.0f);
  InitPark();
  // Comes after currentFinishIndex is reset, because the flags are taken from the bay that index
  // selects.
  TakeBayFlags();
}

void GameManager::InitPark() {
  const InstantiateManager* spawner = InstantiateManager::instance;
  time = spawner ? spawner->levelTime : 0.0f;
}

void GameManager::CheckLevel() {
  ShowLevelTime();
  GameOver();
  // Tested again because GameOver may just have ended the level; the same frame must not also
  // complete a bay.
  if (updateControl) CheckFinish();
}

void GameManager::ShowLevelTime() {
  time -= engine::Time::deltaTime;
  const GameUI* ui = GameUI::instance;
  if (ui && ui->timeText) {
    // Whole seconds, rounded; the clock never shows less than 0.
    ui->timeText->text = std::to_string(std::lround(std::max(time, 0.0f)));
  }
  if (time < kWarningSeconds && !showTimeEnding) TimerAnim();
  if (time <= 0.0f) {
    engine::Log::Info("time is up");
    // GameOver reads this flag right after the clock in CheckLevel, so the level fails in the same
    // frame.
    isTimeOver = true;
  }
}

void GameManager::TimerAnim() {
  // Set before the lookups below, so a scene without the clock card does not search for it again
  // every frame.
  showTimeEnding = true;
  const GameUI* ui = GameUI::instance;
  if (!ui || !ui->timeImageRect) return;
  if (auto* image = ui->timeImageRect->gameObject()->GetComponent<engine::ui::Graphic>()) {
    engine::TweenFade(image, kWarningOpacity, kWarningHalfCycle).SetLoops(-1, engine::LoopType::Yoyo).SetTarget(this);
  }
}

void GameManager::GameOver() {
  if (!isCrashed && !isTimeOver) return;
  GameUI* ui = GameUI::instance;
  // A held pedal leaves its value in the car's input, so it is cleared here before the panel
  // shows.
  if (ui) ui->ResetCarInput();
  engine::GameObject* panel = ui ? (isVideoAdReady ? ui->goOn.get() : ui->missionFailed.get()) : nullptr;
  ShowResult(panel);
}

void GameManager::CheckFinish() {
  // isParked blocks the check between two bays and after the last one. The body is tested here
  // because the speed and the painted-line checks below both use it.
  if (isParked || !isFrontColliding || !isBackColliding || !carRigidbody) return;
  if (glm::length(carRigidbody->velocity()) >= kParkedSpeed) return;
  if (!WithinCurrentBayLines()) return;
  GameUI* ui = GameUI::instance;
  if (!ui) return;
  if (ui->finishRenderer) ui->finishRenderer->material()->setColor(engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
  // The marker is already green at this point; the arrow tells the player that only the lever is
  // missing. GameUI::SetGear hides the arrow once park is chosen.
  if (ui->Gear() != GameUI::kPark) {
    level_handlers::Show(ui->pArrow, true);
    return;
  }
  ShowTimeFilling();
}

void GameManager::ShowTimeFilling() {
  GameUI* ui = GameUI::instance;
  if (!ui || !ui->pImage) return;
  engine::ui::Image& ring = *ui->pImage;
  const float dt = engine::Time::deltaTime;
  // The ring object being active doubles as the mark that filling has begun: an inactive one
  // starts from empty, an active one goes on. With frames of 0.02 s each step adds 0.02 / 2 =
  // 0.01, so the ring is full after about 100 frames.
  if (ui->pImgObject && ui->pImgObject->activeSelf()) {
    // pTime can be set from outside, and a value of zero must not become a divisor.
    if (pTime > 0.0f) ring.fillAmount += dt / pTime;
  } else {
    level_handlers::Show(ui->pImgObject, true);
    ring.fillAmount = 0.0f;
    pTime = kParkSeconds;
    ring.fillAmount += dt / kParkSeconds;
  }
  if (ring.fillAmount < 1.0f) return;

  // After the last bay nothing in Finish clears this, which keeps CheckFinish from completing and
  // paying the level a second time.
  isParked = true;
  currentFinishIndex += 1;
  const InstantiateManager* spawner = InstantiateManager::instance;
  // The index has already moved on. With 3 bays, completing the first gives 1 and goes on to the
  // next, while completing the third gives 3 and finishes the level.
  if (spawner && currentFinishIndex != spawner->GetFinishCount()) {
    engine::Log::Info("go to next");
    // Hiding the object makes the next bay start its ring from empty again.
    level_handlers::Show(ui->pImgObject, false);
    ring.fillAmount = 1.0f;
    NextBay();
    engine::Log::Info("finished or next parking");
    return;
  }
  Finish();
}

void GameManager::NextBay() {
  StartCoroutine(Wait());
  // The instance is used without a test because ShowTimeFilling, the only caller, has just made
  // one. currentFinishIndex already names the new bay.
  InstantiateManager::instance->GoNextFinish(currentFinishIndex);
  // The car still stands in the bay it has just completed; the new bay's own triggers decide.
  TakeBayFlags();
}

engine::Coroutine GameManager::Wait() {
  // CheckFinish returns at once during this wait, so the following bay needs at least the 1 s
  // block plus the 2 s ring, about 3 s in all.
  co_await engine::WaitForSeconds(kNextBayBlock);
  isParked = false;
}

void GameManager::Finish() {
  engine::Log::Info("finished game");
  if (GameUI* ui = GameUI::instance) ui->ResetCarInput();
  ShowCompleted();
  const InstantiateManager* spawner = InstantiateManager::instance;
  const std::int32_t reward = spawner ? spawner->levelReward : 0;
  const std::int32_t bonus = spawner ? spawner->levelBonus : 0;
  // One sum serves both the total on the panel and the payment, so the two cannot differ.
  const std::int32_t total = SaturatedAdd(reward, bonus);
  if (const GameUI* ui = GameUI::instance) {
    TextCountAnim(ui->completeMoney, static_cast<float>(reward), kRewardDelay);
    TextCountAnim(ui->completeBonus, static_cast<float>(bonus), kBonusDelay);
    TextCountAnim(ui->completeTotal, static_cast<float>(total), kTotalDelay);
  }
  SaveManager* save = SaveManager::instance;
  if (!save) {
    engine::Log::Error("timed parking: there is no save manager; the finished level pays nothing");
    return;
  }
  save->AddMoney(total);
  // Apart from the cap level, only finishing the highest unlocked level moves the counter: with 7
  // unlocked, finishing level 7 makes it 8, while replaying level 3 leaves it at 7.
  if (save->selectedLevel == kCapLevel) {
    save->UnlockedParking(kCapLevel + 1);
  } else if (save->selectedLevel == save->UnlockedParking()) {
    save->UnlockedParking(SaturatedAdd(save->selectedLevel, 1));
  }
  // Saving comes last so that it includes both the money and the unlock.
  if (!save->SaveGameData()) engine::Log::Warning("timed parking: the progress could not be saved now");
}

void GameManager::PressedYes() { engine::Log::Info("show rewarded ad here"); }

void GameManager::RewardedVideoEnded() {
  // Raises the clock but never shortens it: 12 s becomes 60 s, 75 s stays. Both failure flags must
  // be cleared as well, or GameOver would fail the level again on the next frame.
  time = std::max(time, kContinueSeconds);
  isCrashed = false;
  isTimeOver = false;
  updateControl = true;
  isGameEnded = false;
}

void GameManager::CarCrashed() { isCrashed = true; }

engine::Transform* GameManager::CurrentBay() const {
  const InstantiateManager* spawner = InstantiateManager::instance;
  // After the last bay the index equals the count, so this returns null and later trigger reports
  // are dropped.
  if (!spawner || currentFinishIndex < 0 || currentFinishIndex >= spawner->GetFinishCount()) return nullptr;
  return spawner->finishTransforms[static_cast<std::size_t>(currentFinishIndex)].get();
}

void GameManager::BayTriggerChanged(const engine::Transform* trigger, bool front, bool inside) {
  const engine::Transform* bay = CurrentBay();
  if (!trigger || !bay || !trigger->IsChildOf(bay)) return;
  (front ? isFrontColliding : isBackColliding) = inside;
}

// Trigger reports arrive only on a change, and BayTriggerChanged drops those of bays that are not
// current. A car already standing in the new bay would therefore go unnoticed, so the state is
// read from the triggers themselves.
void GameManager::TakeBayFlags() {
  const engine::Transform* bay = CurrentBay();
  isFrontColliding = AnyHoldsCar<TriggerFront>(bay);
  isBackColliding = AnyHoldsCar<TriggerBack>(bay);
}

bool GameManager::WithinCurrentBayLines() const {
  const engine::Transform* bay = CurrentBay();
  // A missing bay passes here; TakeBayFlags has cleared both trigger flags in that case, and
  // CheckFinish tests them first.
  return !bay || CarWithinBayLines(bay->gameObject(), carRigidbody.get());
}

}  // namespace game

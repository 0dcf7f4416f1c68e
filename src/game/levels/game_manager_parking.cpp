#include "game/levels/game_manager_parking.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/car_crash.h"
#include "game/levels/level_resolution.h"
#include "game/levels/level_start.h"
#include "game/levels/start_pose.h"
#include "game/progression/skill_award.h"

namespace game {

namespace {

constexpr std::string_view kMode = "parking";

}  // namespace

void GameManagerParking::OnEnable() { CarCrash::OnCarCrash.Subscribe(this, &GameManagerParking::CarCrashed); }

void GameManagerParking::OnDisable() { CarCrash::OnCarCrash.Unsubscribe(this, &GameManagerParking::CarCrashed); }

void GameManagerParking::Init() {
  if (!levelData) {
    CannotStart(kMode, "there is no level list");
    return;
  }
  // A scene started on its own, without the menu's save manager, plays level 1.
  const auto level = ResolveParkingLevel(SelectedLevelNumber(1, kMode), *levelData);
  if (!level) {
    CannotStart(kMode, fmt::format("the level list holds {} entries, at least {} are needed",
                                   levelData->levels.size(), LevelData::kMinimumCount));
    return;
  }
  levelIndex = level->levelIndex;
  realLevelIndex = level->realLevelIndex;

  const Levels& entry = levelData->levels[static_cast<std::size_t>(realLevelIndex)];
  const PlacedCar car = StartLevel(kMode, entry.levelPrefab, ParkingFallbackPose());
  if (!car.root) return;
  carRigidbody = car.body;
  if (!carRigidbody) engine::Log::Error("parking: the car '{}' has no Rigidbody; it can never park", car.root->name);
  AttachCarCrash(car);
}

void GameManagerParking::CheckLevel() {
  GameOver();
  CheckFinish();
}

void GameManagerParking::CarCrashed() { isCrashed = true; }

void GameManagerParking::GameOver() {
  // A crash in the frame the level ended (or later) changes nothing.
  if (!isCrashed || isGameEnded) return;
  ShowResult(gameOver);
}

void GameManagerParking::CheckFinish() {
  if (isGameEnded || !isFrontColliding || !isBackColliding || !carRigidbody) return;
  if (glm::length(carRigidbody->velocity()) >= kParkedSpeed) return;
  if (!CarWithinBayLines(layout.get(), carRigidbody.get())) return;
  Finish();
}

void GameManagerParking::Finish() {
  ShowCompleted();
  PayLevelMoneyAndBonus(Enums::LevelTypes::Parking,
                        levelData->levels[static_cast<std::size_t>(realLevelIndex)].levelBonus,
                        {parkingEarningText, bonusText, totalText, kEarningDelay, kBonusDelay, kTotalDelay});
}

bool GameManagerParking::CheckIfNewSkill() const { return skillData && ::game::CheckIfNewSkill(*skillData); }

}  // namespace game

#include "game/levels/game_manager_parking.h"

#include <cstddef>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/data/save_manager.h"
#include "game/data/singleton.h"
#include "game/levels/car_crash.h"
#include "game/levels/level_resolution.h"
#include "game/levels/level_reward.h"
#include "game/levels/start_pose.h"
#include "game/menu/utils.h"
#include "game/progression/skill_award.h"

namespace game {
namespace {

// The level number the menu chose; level 1 for a scene started on its own, without the menu's
// save manager.
std::int32_t SelectedLevel() {
  if (const SaveManager* save = SaveManager::instance) return save->selectedLevel;
  engine::Log::Warning("parking: there is no save manager; level 1 is played");
  return 1;
}

}  // namespace

void GameManagerParking::Awake() {
  ClaimInstance(instance, this);
  Init();
}

void GameManagerParking::OnEnable() { CarCrash::OnCarCrash.Subscribe(this, &GameManagerParking::CarCrashed); }

void GameManagerParking::OnDisable() { CarCrash::OnCarCrash.Unsubscribe(this, &GameManagerParking::CarCrashed); }

void GameManagerParking::Init() {
  if (!levelData) {
    engine::Log::Error("parking: there is no level list; the level cannot start");
    updateControl = false;
    return;
  }
  const auto level = ResolveParkingLevel(SelectedLevel(), *levelData);
  if (!level) {
    engine::Log::Error("parking: the level list holds {} entries, at least {} are needed; the level cannot start",
                       levelData->levels.size(), LevelData::kMinimumCount);
    updateControl = false;
    return;
  }
  levelIndex = level->levelIndex;
  realLevelIndex = level->realLevelIndex;

  const Levels& entry = levelData->levels[static_cast<std::size_t>(realLevelIndex)];
  layout = engine::Instantiate(entry.levelPrefab, engine::Vector3(0.0f), engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  const StartPose pose = FindStartPose(layout, ParkingFallbackPose());
  carPos = pose.position;
  carRot = pose.rotation;
  PlaceCar();
}

void GameManagerParking::PlaceCar() {
  engine::GameObject* car =
      playerCars && !playerCars->cars.empty() ? engine::Instantiate(playerCars->cars[0], carPos, carRot) : nullptr;
  if (!car) {
    engine::Log::Error("parking: there is no player car template; the level cannot start");
    updateControl = false;
    return;
  }
  carRigidbody = car->GetComponentInChildren<engine::Rigidbody>(true);
  currentCar = car->GetComponentInChildren<engine::VehiclePhysics>(true);
  if (!carRigidbody) engine::Log::Error("parking: the car '{}' has no Rigidbody; it can never park", car->name);
  // On the body's object, which hears the contacts of every collider of the car.
  engine::GameObject* body = carRigidbody ? carRigidbody->gameObject() : car;
  body->AddComponent<CarCrash>();
}

void GameManagerParking::Update() {
  if (updateControl) {
    GameOver();
    CheckFinish();
  }
  CheckBackKey();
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
  Finish();
}

void GameManagerParking::Finish() {
  ShowResult(completed);
  if (const SaveManager* save = SaveManager::instance) Utils::GetSkillName(save->skillLevel, skillLevelText);

  const std::int32_t bonus = DrawFinishBonus();
  const std::int32_t money = levelData->levels[static_cast<std::size_t>(realLevelIndex)].levelBonus;
  const std::int32_t total = SaturatedAdd(money, bonus);
  TextCountAnim(parkingEarningText, static_cast<float>(money), kEarningDelay);
  TextCountAnim(bonusText, static_cast<float>(bonus), kBonusDelay);
  TextCountAnim(totalText, static_cast<float>(total), kTotalDelay);

  AwardFinishedLevel(Enums::LevelTypes::Parking, levelIndex, total, skillData.get(), skillPop, skillLevelText);
}

bool GameManagerParking::CheckIfNewSkill() const { return skillData && ::game::CheckIfNewSkill(*skillData); }

}  // namespace game

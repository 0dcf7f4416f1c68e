#include "game/levels/level_reward.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/data/save_manager.h"
#include "game/progression/skill_award.h"

namespace game {
namespace {

std::int32_t* UnlockCounter(SaveManager& save, Enums::LevelTypes mode) {
  switch (mode) {
    case Enums::LevelTypes::Parking:
      return &save.unlockedParking;
    case Enums::LevelTypes::Slalom:
      return &save.unlockedSlalom;
    case Enums::LevelTypes::Drift:
      return &save.unlockedDrift;
  }
  return nullptr;
}

}  // namespace

std::int32_t DrawFinishBonus() { return engine::Random::Range(kMinFinishBonus, kMaxFinishBonus + 1); }

void AwardFinishedLevel(Enums::LevelTypes mode, std::int32_t levelIndex, std::int32_t total,
                        const SkillData* skillData, const engine::Prefab& skillPop,
                        engine::ui::Text* skillLevelText) {
  SaveManager* save = SaveManager::instance;
  if (!save) {
    engine::Log::Error("level reward: there is no save manager; {} is not paid", total);
    return;
  }
  save->AddMoney(total);
  std::int32_t* counter = UnlockCounter(*save, mode);
  if (counter && *counter == SaturatedAdd(levelIndex, 1)) *counter = SaturatedAdd(*counter, 1);
  if (skillData) {
    RunSkillAward(*skillData, skillPop, skillLevelText);
  } else {
    engine::Log::Error("level reward: there is no skill ladder; no rank is awarded");
  }
  save->SaveGameData();
}

}  // namespace game

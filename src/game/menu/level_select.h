#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

struct LevelData;

// The level selector: opens a chosen level behind the loading screen.
class LevelSelect : public engine::Component {
 public:
  static inline engine::Ref<LevelSelect> instance;

  // The parking level list; held for the scene author, not read here.
  const LevelData* levelData = nullptr;

  void Awake() override;

  // Plays parking level number i (counting from 1). Does not save.
  void OpenLevel(int i);
  // Plays level number i of the level mode of scene `scene` (the level grids). Does not save.
  void OpenModeLevel(int scene, int i);
};

}  // namespace game

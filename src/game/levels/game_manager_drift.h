#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/levels/drift_add_on.h"
#include "game/levels/drift_manager.h"
#include "game/levels/drift_reward.h"
#include "game/levels/level_data.h"
#include "game/levels/level_session.h"

namespace game {

// The drift level (scene 3): the player has the level's time to reach its target drift score.
// The car's DriftManager scores the drifts into totalDriftScore; when the time is up the level
// finishes (the score at or above the target) or shows the try-again panel. Barrier hits only
// cost the current drift; nothing else fails the level.
//
// The scene builder sets the fields marked "scene" before the manager wakes; Init then places
// the layout, its barrier map and the car with its drift components.
class GameManagerDrift : public LevelMode<GameManagerDrift> {
 public:
  // Delays of the four count-up lines of the success panel.
  static constexpr float kScoreDelay = 0.3f;
  static constexpr float kBonusDelay = 0.6f;
  static constexpr float kComboDelay = 0.9f;
  static constexpr float kTotalDelay = 1.4f;

  // ---- scene ----
  std::shared_ptr<const LevelDataDrift> levelData;  // the drift levels and their barrier maps
  engine::Ref<engine::GameObject> tryAgain;         // panel of a missed target
  engine::Ref<engine::ui::Text> timeMin, timeSec;   // the clock
  engine::Ref<engine::ui::Text> driftScoreText, bonusScoreText, comboScoreText, totalEarningText;
  engine::Ref<engine::ui::Text> skillLevelTextFail;  // rank name on the try-again panel
  engine::Ref<engine::ui::Text> targetScoreText;
  engine::Ref<engine::ui::Text> instantDriftScoreText;  // points of the current drift
  engine::Ref<engine::ui::Text> totalDriftScoreText;    // the level's score
  engine::Ref<engine::ui::Text> X_MultiplierText;
  engine::Ref<engine::ui::Slider> driftLoseTimeSlider;  // the drift-break indicator
  engine::Ref<engine::GameObject> driftScoreEffect;     // the display that pops up during a drift

  // ---- level start ----
  float totalTime = 30.0f;         // seconds left
  std::int32_t targetScore = 0;    // score needed to finish
  engine::Ref<engine::GameObject> barriers;  // the placed barrier map
  engine::Ref<DriftManager> driftManager;
  engine::Ref<DriftAddOn> driftAddOn;

  // ---- running state ----
  std::int32_t totalDriftScore = 0;
  std::int32_t comboCount = 0;  // highest multiplier step reached in the level
  DriftReward reward;           // what the finish paid (filled by Completed)

  // The level start sequence: the selected level's layout and barrier map (the list repeating
  // past its end with a rising target), the clock and target, the car with a DriftManager and
  // then a DriftAddOn.
  void Init() override;
  // Each frame while the level runs: the clock.
  void CheckLevel() override;
  void Start() override;

  // Shows the time left, then counts this frame off it; at zero the level ends on the panel
  // the score calls for.
  void ShowTime();
  // The success panel with its four counted-up lines, the payment, unlock, award and save.
  void Completed();
  // The try-again panel; nothing is paid or saved.
  void TryAgain();
  bool CheckIfNewSkill() const;

  // ---- called by the car's DriftManager ----
  // A frame of an active drift: `realInstantScore` joins the level's score; both texts update.
  void OnDriftPointEarned(std::int32_t realInstantScore, std::int32_t instantScore);
  void SetTotalDriftScoreText();
  // "x1.3": the multiplier in general number format.
  void Increase_X_MultiplierText(float multiplier, bool firstMultiplier);
  // The break indicator: snaps to 1 above 0.95 and to 0 below 0.05, otherwise shows `value`.
  void SetDriftLooseTimeRadial(float value);
  // Count-up of the success panel's combo line: "{0} x 120".
  void TextCountAnimWithText(engine::ui::Text* txt, float max, float delay);
};

}  // namespace game

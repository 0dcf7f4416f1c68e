#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/data/enums.h"
#include "game/data/player_cars.h"
#include "game/data/singleton.h"
#include "game/levels/level_start.h"
#include "game/progression/skill_data.h"

namespace game {

// What every in-level mode manager (parking, slalom, drift, free drive) shares: the pause,
// settings and result panels with the handlers their buttons call, the back key and app-pause
// rule, the level start steps, the finish step's reward, and the count-up texts of the result
// panels. A mode derives from LevelMode<itself> (below) and defines the two members marked
// "what each mode defines"; the scene builder (content/scenes/level_scene.h) sets the shared
// panels and data and binds the buttons.
//
// Each frame the session runs the mode's CheckLevel while the level runs (updateControl), then
// the back key. Pausing sets the time scale to 0 and holds all game audio; the backdrop fades
// run on unscaled time, so the pause panel still animates. Once a result panel is shown
// (isGameEnded) neither the back key nor sending the app to the background opens the pause
// panel any more.
class LevelSession : public engine::Component {
 public:
  static constexpr float kPauseDim = 0.6f;   // backdrop opacity behind the pause panel
  static constexpr float kResultDim = 0.8f;  // backdrop opacity behind a result panel
  static constexpr float kCountSeconds = 0.5f;

  // ---- scene: set by the scene builder ----
  engine::Ref<engine::ui::RectTransform> background;  // full-screen dimming panel
  engine::Ref<engine::GameObject> pause;              // pause panel; without it there is no pausing
  engine::Ref<engine::GameObject> settings;           // in-level settings panel
  engine::Ref<engine::GameObject> controlCanvas;      // the driving controls
  engine::Ref<engine::GameObject> completed;          // success panel
  engine::Ref<engine::ui::Text> skillLevelText;       // rank name on the success panel
  std::shared_ptr<const SkillData> skillData;         // the rank ladder
  std::shared_ptr<const PlayerCars> playerCars;       // entry 0 is placed
  engine::Prefab skillPop;                            // the promotion pop-up (placed at the scene root)

  // ---- level start ----
  engine::Ref<engine::VehiclePhysics> currentCar;  // the player's car
  std::int32_t levelIndex = 0;                     // selectedLevel - 1
  std::int32_t realLevelIndex = 0;                 // the list entry played
  engine::Vector3 carPos{0.0f};                    // start pose
  engine::Quaternion carRot{1.0f, 0.0f, 0.0f, 0.0f};
  engine::Ref<engine::GameObject> layout;          // the placed layout copy

  // ---- running state ----
  bool updateControl = true;   // the level is running: the mode's checks are made each frame
  bool isGameEnded = false;    // a result panel has been shown
  bool isBackPressed = false;  // the back key opened the pause panel and Continue has not closed it
  std::int32_t countVal = 0;   // last value written by a count-up text

  // ---- what each mode defines ----
  // The level start sequence, run when the manager wakes, before the first frame of any other
  // component (the controls and the camera look for the car on theirs): the mode resolves the
  // selected level in its list and calls StartLevel with the entry's layout, then adds its own
  // steps. Data it cannot play is logged and leaves the level still (updateControl false).
  virtual void Init() = 0;
  // The mode's checks of one frame while the level runs (updateControl): crash, finish, timers.
  virtual void CheckLevel() = 0;

  // ---- in-level handlers, bound to the buttons of the pause, settings and result panels ----
  // With a pause panel: dims the backdrop, shows the panel, hides the controls, holds all game
  // audio and stops game time.
  void Pause();
  // With a pause panel and while paused (time scale below 1): undoes Pause.
  void Continue();
  void Settings();
  // Back from the settings panel to the pause panel; the car's sounds follow the sound setting
  // the player may just have changed.
  void SettingsBack();
  void MainMenu();
  void Restart();
  // Plays the next level number: the selected level goes up by one (not saved) and the scene
  // is loaded again.
  void NextLevel();
  // Audio on again, time scale 1.
  void NormalizeTime();

  // After `delay` seconds counts `txt` from 0 up to `max` in 0.5 s (linear), each update
  // storing the value's integer part in countVal and writing it in plain digits; the last
  // update writes `max`. The count runs on this manager's object and stops with it.
  void TextCountAnim(engine::ui::Text* txt, float max, float delay);

  void Update() final;
  void OnApplicationPause(bool paused) override;

 protected:
  // The level start steps every mode shares: a copy of `layoutTemplate` at the origin, the start
  // pose (its CarPosition, else `fallback`) in carPos and carRot, and car 0 of playerCars placed
  // there as currentCar. Without a car template, or when the car has no vehicle, the level stays
  // still (logged under `mode`, updateControl false) and the returned car is empty.
  PlacedCar StartLevel(std::string_view mode, const engine::Prefab& layoutTemplate, const StartPose& fallback);
  // Logs why the level cannot start and keeps it still.
  void CannotStart(std::string_view mode, std::string_view why);
  // The back key (Escape on desktop) going down this frame opens the pause panel, once until
  // Continue closes it, and only while the level runs.
  void CheckBackKey();
  // Ends the level on a result panel: the level stops, the controls go away with their inputs
  // cleared, the backdrop dims and `panel` shows.
  void ShowResult(engine::GameObject* panel);
  // ShowResult(completed), with the current rank's name in skillLevelText.
  void ShowCompleted();
  // What a finished level gives once its panel is up (level_reward.h): `total` paid, the mode's
  // unlock counter raised when this was its highest unlocked level, the skill award, the save.
  void PayFinishedLevel(Enums::LevelTypes mode, std::int32_t total);
  // The success panel's three amounts counted up, each after its delay, and paid: the level's
  // money, a random finish bonus and their sum (parking and slalom).
  struct BonusCountUp {
    engine::ui::Text* money = nullptr;
    engine::ui::Text* bonus = nullptr;
    engine::ui::Text* total = nullptr;
    float moneyDelay = 0.0f, bonusDelay = 0.0f, totalDelay = 0.0f;
  };
  void PayLevelMoneyAndBonus(Enums::LevelTypes mode, std::int32_t levelMoney, const BonusCountUp& texts);
  // TextCountAnim with another wording of the value.
  void CountUp(engine::ui::Text* txt, float max, float delay, std::function<std::string(std::int32_t)> format);
};

// The base of a mode manager `Mode`: its scene singleton `instance` and its creation, the
// singleton rule (a second manager schedules its own removal, but still starts its level)
// followed by Init.
//
//   class GameManagerSlalom : public LevelMode<GameManagerSlalom> {
//     void Init() override;        // resolve, StartLevel, the mode's own steps
//     void CheckLevel() override;  // one frame of the mode's checks
//   };
template <class Mode>
class LevelMode : public LevelSession {
 public:
  static inline engine::Ref<Mode> instance;

  void Awake() final {
    ClaimInstance(instance, static_cast<Mode*>(this));
    Init();
  }
};

}  // namespace game

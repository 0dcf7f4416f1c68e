#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/vehicle/vehicle_physics.h"

namespace game {

// What every in-level mode manager (parking, slalom, drift, free drive) shares: the pause,
// settings and result panels with the handlers their buttons call, the back key and app-pause
// rule, and the count-up texts of the result panels. A manager derives from it, has its panels
// set by the scene builder, and calls CheckBackKey from its Update after its own checks.
//
// Pausing sets the time scale to 0 and holds all game audio; the backdrop fades run on unscaled
// time, so the pause panel still animates. Once a result panel is shown (isGameEnded) neither
// the back key nor sending the app to the background opens the pause panel any more.
class LevelSession : public engine::Component {
 public:
  static constexpr float kPauseDim = 0.6f;   // backdrop opacity behind the pause panel
  static constexpr float kResultDim = 0.8f;  // backdrop opacity behind a result panel
  static constexpr float kCountSeconds = 0.5f;

  // Set by the scene builder.
  engine::Ref<engine::ui::RectTransform> background;  // full-screen dimming panel
  engine::Ref<engine::GameObject> pause;              // pause panel; without it there is no pausing
  engine::Ref<engine::GameObject> settings;           // in-level settings panel
  engine::Ref<engine::GameObject> controlCanvas;      // the driving controls
  // The player's car, set when the level places it.
  engine::Ref<engine::VehiclePhysics> currentCar;

  bool updateControl = true;   // the level is running: the mode's checks are made each frame
  bool isGameEnded = false;    // a result panel has been shown
  bool isBackPressed = false;  // the back key opened the pause panel and Continue has not closed it
  std::int32_t countVal = 0;   // last value written by a count-up text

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

  void OnApplicationPause(bool paused) override;

 protected:
  // The back key (Escape on desktop) going down this frame opens the pause panel, once until
  // Continue closes it, and only while the level runs.
  void CheckBackKey();
  // Ends the level on a result panel: the level stops, the controls go away with their inputs
  // cleared, the backdrop dims and `panel` shows.
  void ShowResult(engine::GameObject* panel);
  // TextCountAnim with another wording of the value.
  void CountUp(engine::ui::Text* txt, float max, float delay, std::function<std::string(std::int32_t)> format);
};

}  // namespace game

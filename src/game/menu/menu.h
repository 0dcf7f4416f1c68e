#pragma once

#include "engine/core/component.h"
#include "engine/core/prefab.h"
#include "game/menu/menu_garage_hooks.h"

namespace engine::ui {
class RectTransform;
}  // namespace engine::ui

namespace game {

// The main menu's controller: sets the frame rate, opens the first-car marketplace on a first
// run, shows the unlock counters, moves between the menu's panels, answers the back key with a
// quit confirmation and loads the mode scenes behind the loading screen. Its operations are
// bound to the menu's buttons; the panels are those of UIManager.
class Menu : public engine::Component {
 public:
  // The preference that keeps the first-run window from opening again: the marketplace stores
  // it once a first car is chosen.
  static constexpr const char* kFirstRunDoneKey = "firstCar";

  // The first-car marketplace window, instantiated on a first run (nothing when unset). The menu
  // marks the copy as a window over the menu (MenuOverlay) and as a window that runs once
  // (RunOnceWindow with kFirstRunDoneKey), whose Finish the window calls when it is done.
  engine::Prefab buyFirstCar;
  // True while the main menu itself is the topmost panel; only then, and while no window marked
  // MenuOverlay is shown over it, does the back key open the quit confirmation.
  bool isFirstScene = true;
  // The garage's part of leaving the garage screens.
  MenuGarageHooks garageHooks;

  void Start() override;
  void Update() override;

  // Sets the frame rate, opens the marketplace on a first run and shows the unlock counters.
  void InitGame();

  void Play();
  // Continues mode i (1 parking, 2 slalom, 3 drift) at its highest unlocked level, or opens the
  // scene numbered i as it is (the free-drive maps); saves both records first.
  void SelectMode(int i);
  // From the mode choice to the level grid of the level mode of scene `scene` (LevelGrid), and
  // back; the grid takes the mode panel's place over the same backdrop.
  void Levels(int scene);
  void BackLevels();
  void CustomizeMenu();
  void Settings();
  void GooglePlay();
  void SkillLevel();
  void QuitGame();
  void CancelQuit();

  void BackPlay();
  void BackSettings();
  void BackGoogle();
  void BackSkillLevel();
  void BackCustomize();

  void BackSpoiler();
  void BackCarColor();
  void BackRim();
  void BackSticker();
  void BackHood();
  void BackExhaust();
  void BackWindowColor();
  void BackGrill();
  void BackBaggage();

  void BackPlate();
  void BackWindowText();
  void BackSuspension();
  void BackCamber();
  void BackDecal();

 private:
  // Opens a pop-up panel over the dimmed menu.
  void OpenPopUp(engine::ui::RectTransform* panel);
  void OpenFirstRunWindow();
  void BackToMainMenu(engine::ui::RectTransform* panel);
  void BackToGarage(engine::ui::RectTransform* panel);
  void BackFromPartScreen(engine::ui::RectTransform* panel);
};

}  // namespace game

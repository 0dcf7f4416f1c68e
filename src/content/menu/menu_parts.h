#pragma once

#include "content/menu/scene_config.h"
#include "content/ui_kit/layout.h"

namespace game {
class Customize;
class Gift;
class LevelSelect;
class Menu;
class SettingsMenu;
class UIManager;
}  // namespace game

namespace content::menu {

using ui_kit::RectTransform;

// What the builders of the menu scene's screens share: the root canvas, the UI reference holder
// they fill in and the controllers their buttons call.
struct MenuParts {
  RectTransform* canvas = nullptr;
  game::UIManager* ui = nullptr;
  game::Menu* menu = nullptr;
  game::SettingsMenu* settings = nullptr;
  game::Gift* gift = nullptr;
  game::LevelSelect* levelSelect = nullptr;
  game::Customize* garage = nullptr;  // set by BuildGarageController
  SceneConfig scenes;
};

// Where the pop-up panels wait while hidden: above the screen (the main pop-ups and the purchase
// confirmation) or below it (the garage's panels). They rest at anchored Y 0 when shown.
inline constexpr float kWaitAbove = 500.0f;
inline constexpr float kWaitBelow = -500.0f;

// Puts a panel where it waits while hidden: anchored Y `y`, inactive.
void WaitOffScreen(RectTransform* panel, float y);
// Gives a main pop-up window its back button across its bottom edge, bound to the menu's `back`,
// and sends the window to wait above the screen.
void FinishPopUp(MenuParts& parts, RectTransform* window, void (game::Menu::*back)());

// The builders of the screens, in the order they are stacked on the canvas (later ones on top).
void BuildBackdrop(MenuParts& parts);
void BuildTopBar(MenuParts& parts);
void BuildDownMenu(MenuParts& parts);
void BuildGaragePanels(MenuParts& parts);
void BuildBlueBackground(MenuParts& parts);
void BuildGameModePanel(MenuParts& parts);
void BuildLevelGridPanel(MenuParts& parts);
void BuildSettingsPanel(MenuParts& parts);
void BuildSkillPanel(MenuParts& parts);
void BuildSocialPanel(MenuParts& parts);
void BuildQuitPopUp(MenuParts& parts);
void BuildBlackBackground(MenuParts& parts);
void BuildBuyPopUp(MenuParts& parts);
void BuildDecalCanvas(MenuParts& parts);
// The garage behind the garage screens (its controller, part buttons and showroom); after them.
void BuildGarageController(MenuParts& parts);
void BuildLoadingScreen(MenuParts& parts);

}  // namespace content::menu

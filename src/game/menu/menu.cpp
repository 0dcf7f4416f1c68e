#include "game/menu/menu.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/data/safety_action.h"
#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"
#include "game/menu/level_grid.h"
#include "game/menu/menu_overlay.h"
#include "game/menu/run_once_window.h"
#include "game/menu/scene_loading.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"
#include "game/menu/utils_transitions.h"

namespace game {
namespace {
constexpr int kMenuFrameRate = 30;
// Off-screen resting places of the panels the garage moves.
constexpr float kPanelBelow = -500.0f;
constexpr float kPanelAbove = 500.0f;
constexpr float kCornerOut = -100.0f;
constexpr float kCornerIn = 15.0f;
constexpr float kGarageButtonIn = 10.0f;

UIManager& Ui() { return *UIManager::instance; }
}  // namespace

void Menu::Start() { InitGame(); }

void Menu::InitGame() {
  engine::Application::SetTargetFrameRate(kMenuFrameRate);
  UIManager& ui = Ui();
  if (!RunOnceWindow::HasRun(kFirstRunDoneKey)) OpenFirstRunWindow();
  SaveManager& save = *SaveManager::instance;
  ui.processParking->text = std::to_string(save.unlockedParking);
  ui.processSlalom->text = std::to_string(save.unlockedSlalom);
  ui.processDrift->text = std::to_string(save.unlockedDrift);
  isFirstScene = true;
}

void Menu::OpenFirstRunWindow() {
  UIManager& ui = Ui();
  Utils::AlphaRect(ui.blueBackground, 1.0f);
  // Under the backdrop's parent, after it, so the window shows above the dimmed menu.
  engine::GameObject* window = engine::Instantiate(buyFirstCar, ui.blueBackground->parent());
  if (!window) return;
  if (!window->GetComponent<MenuOverlay>()) window->AddComponent<MenuOverlay>();
  auto* once = window->GetComponent<RunOnceWindow>();
  if (!once) once = window->AddComponent<RunOnceWindow>();
  once->doneKey = kFirstRunDoneKey;
}

void Menu::Update() {
  if (engine::Input::GetKeyDown(engine::kBackKey) && isFirstScene && !MenuOverlay::AnyShown()) {
    OpenPopUp(Ui().quitPopUp);
  }
}

void Menu::Play() { OpenPopUp(Ui().gameMode); }

void Menu::SelectMode(int i) {
  SaveManager& save = *SaveManager::instance;
  switch (i) {
    case SceneNumbers::kParking: save.selectedLevel = save.unlockedParking; break;
    case SceneNumbers::kSlalom: save.selectedLevel = save.unlockedSlalom; break;
    case SceneNumbers::kDrift: save.selectedLevel = save.unlockedDrift; break;
    default: break;  // a free-drive map: no level number
  }
  StartCoroutine(LoadingRoutine(i, true));
  PlayButtonSoundIfAny();
}

void Menu::Levels(int scene) {
  isFirstScene = false;
  if (auto* grid = Ui().levelGrid->gameObject()->GetComponent<LevelGrid>()) grid->Show(scene);
  Utils::ShowMenu(Ui().levelGrid, Ui().gameMode, kPanelAbove);
  PlayButtonSoundIfAny();
}

void Menu::BackLevels() {
  Utils::ShowMenu(Ui().gameMode, Ui().levelGrid, kPanelAbove);
  PlayButtonSoundIfAny();
}

void Menu::CustomizeMenu() {
  isFirstScene = false;
  UIManager& ui = Ui();
  Utils::MoveXOut(ui.topLeftRect, kCornerOut);
  Utils::ShowMenu(ui.customize, ui.downMenu, kPanelBelow);
  Utils::MoveX(ui.openDoor, kGarageButtonIn);
  Utils::MoveX(ui.openBaggage, kGarageButtonIn);
  PlayButtonSoundIfAny();
}

void Menu::Settings() { OpenPopUp(Ui().settings); }
void Menu::GooglePlay() { OpenPopUp(Ui().googlePlay); }
void Menu::SkillLevel() { OpenPopUp(Ui().skillLevel); }

void Menu::OpenPopUp(engine::ui::RectTransform* panel) {
  isFirstScene = false;
  Utils::AlphaMenu(Ui().blueBackground, panel);
  PlayButtonSoundIfAny();
}

void Menu::QuitGame() { engine::Application::Quit(); }

void Menu::CancelQuit() { BackToMainMenu(Ui().quitPopUp); }

void Menu::BackPlay() { BackToMainMenu(Ui().gameMode); }
void Menu::BackSettings() { BackToMainMenu(Ui().settings); }
void Menu::BackGoogle() { BackToMainMenu(Ui().googlePlay); }
void Menu::BackSkillLevel() { BackToMainMenu(Ui().skillLevel); }

void Menu::BackToMainMenu(engine::ui::RectTransform* panel) {
  isFirstScene = true;
  Utils::AlphaMenuOff(Ui().blueBackground, panel);
  PlayButtonSoundIfAny();
}

void Menu::BackCustomize() {
  isFirstScene = true;
  UIManager& ui = Ui();
  Utils::MoveX(ui.topLeftRect, kCornerIn);
  Utils::ShowMenu(ui.downMenu, ui.customize, kPanelBelow);
  Utils::MoveXOut(ui.openDoor, kCornerOut);
  Utils::MoveXOut(ui.openBaggage, kCornerOut);
  SafetyAction::SafeInvoke(garageHooks.checkDoors);
  SaveManager::instance->SaveCars();
  PlayButtonSoundIfAny();
}

void Menu::BackSpoiler() { BackFromPartScreen(Ui().spoiler); }
void Menu::BackCarColor() { BackFromPartScreen(Ui().carColor); }
void Menu::BackRim() { BackFromPartScreen(Ui().rim); }
void Menu::BackSticker() { BackFromPartScreen(Ui().sticker); }
void Menu::BackHood() { BackFromPartScreen(Ui().hood); }
void Menu::BackExhaust() { BackFromPartScreen(Ui().exhaust); }
void Menu::BackWindowColor() { BackFromPartScreen(Ui().windowColor); }
void Menu::BackGrill() { BackFromPartScreen(Ui().grill); }

void Menu::BackBaggage() {
  SafetyAction::SafeInvoke(garageHooks.closeBaggage);
  BackFromPartScreen(Ui().baggage);
}

void Menu::BackFromPartScreen(engine::ui::RectTransform* panel) {
  Ui().buyPart->SetActive(false);
  SafetyAction::SafeInvoke(garageHooks.setCurrentCarOnly);
  BackToGarage(panel);
}

void Menu::BackPlate() { BackToGarage(Ui().plate); }
void Menu::BackWindowText() { BackToGarage(Ui().windowText); }
void Menu::BackSuspension() { BackToGarage(Ui().suspension); }
void Menu::BackCamber() { BackToGarage(Ui().camber); }

void Menu::BackToGarage(engine::ui::RectTransform* panel) {
  Utils::ShowMenu(Ui().customize, panel, kPanelBelow);
  PlayButtonSoundIfAny();
}

void Menu::BackDecal() {
  Ui().decalCanvas->SetActive(false);
  Utils::MoveY(Ui().customize, 0.0f);
  SafetyAction::SafeInvoke(garageHooks.saveDecalConfiguration);
  SafetyAction::SafeInvoke(garageHooks.enableCameraRotation);
}

}  // namespace game

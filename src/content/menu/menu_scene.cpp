#include "content/menu/menu_scene.h"

#include "content/decal_editor/decal_editor.h"
#include "content/decals/decal_system.h"
#include "content/marketplace/first_car_window.h"
#include "content/menu/menu_parts.h"
#include "content/scenes/save_manager_object.h"
#include "content/sounds/sounds.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/panels.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "game/menu/economy_views.h"
#include "game/menu/gift.h"
#include "game/menu/level_select.h"
#include "game/menu/low_memory_trigger.h"
#include "game/menu/menu.h"
#include "game/menu/settings_menu.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using engine::GameObject;

namespace {

// The interface player on the manager's own object comes first, the music player on its child
// second, as the sound manager expects.
void BuildSoundManager() {
  GameObject* holder = GameObject::Create("SoundManager");
  holder->AddComponent<engine::AudioSource>()->playOnAwake = false;
  auto* music = GameObject::Create("Music", holder->transform())->AddComponent<engine::AudioSource>();
  music->playOnAwake = false;
  music->loop = true;
  auto* sound = holder->AddComponent<game::SoundManager>();
  sound->clipMusic = sounds::MenuMusic();
  sound->clipButton = sounds::ButtonClick();
  sound->clipPurchase = sounds::Purchase();
  sound->clipButtonSlide = sounds::ButtonSlide();
  sound->clipOpenDoor = sounds::DoorOpen();
  sound->clipCloseDoor = sounds::DoorClose();
}

void BuildControllers(MenuParts& parts) {
  GameObject* holder = GameObject::Create("Menu");
  parts.menu = holder->AddComponent<game::Menu>();
  parts.settings = holder->AddComponent<game::SettingsMenu>();
  parts.gift = holder->AddComponent<game::Gift>();
  parts.levelSelect = holder->AddComponent<game::LevelSelect>();
  holder->AddComponent<game::LowMemoryTrigger>();
}

void BuildCanvas(MenuParts& parts) {
  GameObject* root = GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
  root->AddComponent<engine::ui::Canvas>();
  parts.canvas = static_cast<RectTransform*>(root->transform());
  parts.ui = root->AddComponent<game::UIManager>();
  root->AddComponent<game::EconomyViews>();
}

}  // namespace

void WaitOffScreen(RectTransform* panel, float y) {
  panel->setAnchoredPosition({panel->anchoredPosition().x, y});
  panel->gameObject()->SetActive(false);
}

void FinishPopUp(MenuParts& parts, RectTransform* window, void (game::Menu::*back)()) {
  ui_kit::ButtonParts button = ui_kit::BackButton(window);
  ui_kit::PlaceOnBottomEdge(button.rect, {320, 100});
  ui_kit::OnClick(button.button, parts.menu, back);
  WaitOffScreen(window, kWaitAbove);
}

void BuildMenuScene() {
  MenuParts parts;
  parts.scenes = SceneConfig::Configured();
  BuildSaveManager();
  BuildSoundManager();
  BuildControllers(parts);
  BuildCanvas(parts);
  parts.ui->decalSystem = GameObject::Create("DecalSystem");
  decals::BuildDecalSystem(parts.ui->decalSystem, *parts.menu);

  BuildBackdrop(parts);
  BuildTopBar(parts);
  BuildDownMenu(parts);
  BuildGaragePanels(parts);
  BuildBlueBackground(parts);
  BuildGameModePanel(parts);
  BuildLevelGridPanel(parts);
  BuildSettingsPanel(parts);
  BuildSkillPanel(parts);
  BuildSocialPanel(parts);
  BuildQuitPopUp(parts);
  BuildBlackBackground(parts);
  BuildBuyPopUp(parts);
  BuildDecalCanvas(parts);
  BuildGarageController(parts);
  decal_editor::AttachDecalEditor(static_cast<RectTransform*>(parts.ui->decalCanvas->transform()),
                                  parts.ui->decalSystem, *parts.menu, parts.garage);
  BuildLoadingScreen(parts);

  parts.menu->buyFirstCar = marketplace::FirstCarMarketplace();
}

}  // namespace content::menu

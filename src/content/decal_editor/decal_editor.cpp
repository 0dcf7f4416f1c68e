/*
 * Puts the decal editor together: it turns the controller's categories into tabs, has the layout
 * built from them and copies its elements into a DecalSystemUI, which the buttons then call.
 * AttachDecalEditor is the entry for the menu: it makes sure the controller has a touch handler,
 * builds the screen, and sets the garage and menu callbacks that open and close it. The callbacks
 * hold engine::Ref handles and test them on each call, so they do nothing for an object that is
 * gone.
 */
#include "content/decal_editor/decal_editor.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "content/decal_editor/editor_layout.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/decals/color_picker.h"
#include "engine/ui/scroll_rect.h"
#include "game/decals/decal_category.h"
#include "game/decals/decal_system_ui.h"
#include "game/decals/decal_touch.h"
#include "game/decals/decals_controller.h"
#include "game/garage/customize.h"
#include "game/menu/menu.h"

namespace content::decal_editor {

std::string CategoryLabelKey(std::string_view name) {
  std::string key = "decal_category_" + std::string(name);
  // The byte goes in as unsigned because std::tolower is undefined for most negative values, which
  // a plain char may hold. "Flames" becomes "decal_category_flames".
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

game::DecalSystemUI* BuildDecalEditor(engine::ui::RectTransform* screen, game::DecalsController& controller,
                                      engine::GameObject* holder) {
  std::vector<CategoryTab> tabs;
  for (const game::DecalCategory& category : controller.categoryData.categories) {
    // A category the texts do not name shows its own name.
    const std::string key = CategoryLabelKey(category.name);
    engine::Localization* texts = engine::Localization::Instance();
    const bool named = texts && texts->Has(texts->CurrentLanguage(), key);
    // An empty key tells the layout to show the name as it stands. The picture is the category's
    // first thumbnail, or null when it has none.
    tabs.push_back({category.name, named ? key : std::string(), category.price,
                    category.thumbnails.empty() ? nullptr : category.thumbnails.front()});
  }
  EditorLayout layout = BuildEditorLayout(screen, tabs);

  auto* ui = holder->AddComponent<game::DecalSystemUI>();
  ui->decalController = &controller;
  ui->mainSelectUI = layout.mainSelectUI;
  ui->layerEditUI = layout.layerEditUI;
  ui->categoryUI = layout.categoryUI;
  // This and the next three are functions, not finished objects: each call with a parent builds a
  // new copy under it.
  ui->UIPrefabDecalLayer = layout.layerButton;
  ui->UIPrefabThumbnailsContainer = layout.thumbnailsContainer;
  ui->UIPrefabLayersContainer = layout.layersContainer;
  ui->UIPrefabThumbnail = layout.thumbnail;
  ui->categoryContent = layout.categoryContent;
  ui->layersScrollRect = layout.layersScrollRect;
  ui->thumbnailsScrollRect = layout.thumbnailsScrollRect;
  ui->okPrice = layout.okPrice;
  ui->layerCountText = layout.layerCountText;
  ui->leftViewButton = layout.leftViewButton;
  ui->topViewButton = layout.topViewButton;
  ui->rightViewButton = layout.rightViewButton;
  ui->addLayerButton = layout.addLayerButton;
  ui->editOkButton = layout.editOkButton;
  ui->editDeleteButton = layout.editDeleteButton;
  ui->lockXButton = layout.lockXButton;
  ui->lockYButton = layout.lockYButton;
  // The picker component sits on the card's own object, so this and the next field lead to the
  // same object.
  ui->colorPicker = layout.colorPicker;
  ui->colorPickerShown = layout.colorPickerCard;
  ui->flipHToggle = layout.flipHToggle;
  ui->lockXImg = layout.lockXImg;
  ui->lockYImg = layout.lockYImg;
  ui->leftViewImg = layout.leftViewImg;
  ui->topViewImg = layout.topViewImg;
  ui->rightViewImg = layout.rightViewImg;
  ui->notEnoughMoney = layout.notEnoughMoney;
  ui->editTitle = layout.editTitle;
  ui->undoButton = layout.undoButton;
  ui->redoButton = layout.redoButton;
  ui->historyButtons = layout.history;
  ui->emptyListHint = layout.emptyListHint;

  engine::Ref<game::DecalSystemUI> screenLogic(ui);
  layout.addLayerButton->onClick.Subscribe([screenLogic] {
    if (game::DecalSystemUI* s = screenLogic) s->AddButtonOnClick();
  });
  layout.closeCategoryButton->onClick.Subscribe([screenLogic] {
    if (game::DecalSystemUI* s = screenLogic) s->CloseCategory();
  });
  for (const CategoryTab& tab : tabs) {
    // A tab's button is looked up by the category name the layout gave it, so names must be
    // distinct for each tab to get its own handler.
    engine::Transform* found = layout.categoryContent->transform()->Find(tab.name);
    auto* button = found ? found->gameObject()->GetComponent<engine::ui::Button>() : nullptr;
    if (!button) continue;
    button->onClick.Subscribe([screenLogic, name = tab.name] {
      if (game::DecalSystemUI* s = screenLogic) s->SetCategoryOnClick(name);
    });
  }
  return ui;
}

// Returns null when the canvas or the controller is missing. The garage may be null, which only
// leaves the opening callback unset; the menu is required.
game::DecalSystemUI* AttachDecalEditor(engine::ui::RectTransform* decalCanvas, engine::GameObject* decalSystem,
                                       game::Menu& menu, game::Customize* garage) {
  auto* controller = decalSystem ? decalSystem->GetComponent<game::DecalsController>() : nullptr;
  if (!decalCanvas || !controller) {
    engine::Log::Info("the menu has no decal controller: the decal editor is left out");
    return nullptr;
  }
  // The touch handler sits beside the controller, which takes it from there.
  if (!controller->decalTouch) {
    game::DecalTouch* touch = decalSystem->GetComponent<game::DecalTouch>();
    controller->decalTouch = touch ? touch : decalSystem->AddComponent<game::DecalTouch>();
  }
  game::DecalSystemUI* ui = BuildDecalEditor(decalCanvas, *controller, decalSystem);
  engine::Ref<game::DecalSystemUI> screenLogic(ui);
  engine::Ref<game::DecalsController> decals(controller);
  if (garage) {
    engine::Ref<game::Customize> garageRef(garage);
    garage->openDecalEditor = [screenLogic, decals, garageRef] {
      game::DecalsController* dc = decals;
      game::Customize* g = garageRef;
      // The camera is handed over on each opening, before the screen starts, so the touch handler
      // has the garage's current one.
      if (dc && g && dc->decalTouch) dc->decalTouch->camRotate = g->camRotate;
      if (game::DecalSystemUI* s = screenLogic) s->OnEditorOpened();
    };
  }
  menu.garageHooks.saveDecalConfiguration = [screenLogic, decals] {
    // Closing comes before saving, so whatever it changes in the decals is part of what gets
    // saved.
    if (game::DecalSystemUI* s = screenLogic) s->OnEditorClosed();
    if (game::DecalsController* dc = decals) dc->SaveConfig();
  };
  return ui;
}

}  // namespace content::decal_editor

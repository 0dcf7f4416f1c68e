#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/ui/rect_transform.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Sprite;
class Text;
class Toggle;
}  // namespace engine::ui
namespace game {
class ColorPicker;
}

namespace content::decal_editor {

// One tab of the category list: the category's name (the tab's object name), the key of its
// shown name (empty: the name itself is shown), its price and the picture the tab shows.
struct CategoryTab {
  std::string name;
  std::string labelKey;
  int price = 0;
  std::shared_ptr<engine::ui::Sprite> picture;
};

// The editor screen's elements, as the screen's logic needs them.
struct EditorLayout {
  engine::GameObject* mainSelectUI = nullptr;
  engine::GameObject* layerEditUI = nullptr;
  engine::GameObject* categoryUI = nullptr;
  engine::GameObject* history = nullptr;
  engine::GameObject* categoryContent = nullptr;
  engine::ui::ScrollRect* layersScrollRect = nullptr;
  engine::ui::ScrollRect* thumbnailsScrollRect = nullptr;
  engine::ui::Text* okPrice = nullptr;
  engine::ui::Text* layerCountText = nullptr;
  engine::ui::Text* editTitle = nullptr;
  engine::ui::Button* leftViewButton = nullptr;
  engine::ui::Button* topViewButton = nullptr;
  engine::ui::Button* rightViewButton = nullptr;
  engine::ui::Image* leftViewImg = nullptr;
  engine::ui::Image* topViewImg = nullptr;
  engine::ui::Image* rightViewImg = nullptr;
  engine::ui::Button* addLayerButton = nullptr;
  engine::ui::Button* closeCategoryButton = nullptr;
  engine::ui::Button* editOkButton = nullptr;
  engine::ui::Button* editDeleteButton = nullptr;
  engine::ui::Button* lockXButton = nullptr;
  engine::ui::Button* lockYButton = nullptr;
  engine::ui::Image* lockXImg = nullptr;
  engine::ui::Image* lockYImg = nullptr;
  engine::ui::Toggle* flipHToggle = nullptr;
  engine::ui::Button* undoButton = nullptr;
  engine::ui::Button* redoButton = nullptr;
  game::ColorPicker* colorPicker = nullptr;
  engine::GameObject* colorPickerCard = nullptr;
  engine::GameObject* notEnoughMoney = nullptr;
  engine::GameObject* emptyListHint = nullptr;
  // A layer button (its "Thumbnail" child shows the decal, "Caption" its category), a
  // category's thumbnail container, an area's layer-button container, one thumbnail (its
  // "Button" child holds the button and the picture).
  engine::Prefab layerButton;
  engine::Prefab thumbnailsContainer;
  engine::Prefab layersContainer;
  engine::Prefab thumbnail;
};

// Builds the editor's panels on its screen (Canvas/DecalCanvas, which already holds its ribbon
// and back button):
//   Main      the views (Views/Left, Views/Top, Views/Right, each with its Selected indicator)
//             and the layer list (Layers/Header/Count, Layers/List with its Viewport, Layers/Add)
//   Edit      the panel of the current decal (Panel/Title, Panel/Picker, Panel/Mirror,
//             Panel/LockX, Panel/LockY, Panel/Delete, Panel/Ok with Ok/Caption, Panel/NotEnoughMoney)
//             and the gesture hint
//   Category  the tabs (Band/Tabs/<category name>), Band/Close and the thumbnails
//             (Band/Thumbnails with its Viewport)
//   History   Undo and Redo
EditorLayout BuildEditorLayout(engine::ui::RectTransform* screen, const std::vector<CategoryTab>& tabs);

}  // namespace content::decal_editor

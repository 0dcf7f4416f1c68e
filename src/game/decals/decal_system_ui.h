#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "game/decals/edit_history.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
class Toggle;
}  // namespace engine::ui

namespace game {

class ColorPicker;
class DecalLayer;
class DecalsController;
struct DecalCategory;
class UVArea;
class ControllerLayerStore;

// The decal editor's screen: a list of layer buttons per UV area, a grid of thumbnails per decal
// category, and three panels: main (the views and the layer list), category (choosing the image of
// a new decal) and edit (the current layer, closed with OK or delete). It turns the player's
// clicks into calls on the controller and charges the price of each new decal at OK.
//
// Beyond the editor's own operations it keeps an undo and redo history of every add, delete,
// move, scale, turn, colour and mirror of a paid decal (the last 100 steps), cleared when the
// editor closes.
class DecalSystemUI : public engine::Component {
 public:
  DecalSystemUI();
  ~DecalSystemUI() override;

  engine::Ref<DecalsController> decalController;
  int maxLayerCount = 10;
  engine::Ref<engine::GameObject> mainSelectUI;
  engine::Ref<engine::GameObject> layerEditUI;
  engine::Ref<engine::GameObject> categoryUI;
  // A layer button (a Button on its root, a "Thumbnail" child with an image and optionally a
  // "Caption" text), a category's thumbnail container, an area's layer-button container, and one
  // thumbnail (its child "Button" holds the button and the picture's image).
  engine::Prefab UIPrefabDecalLayer;
  engine::Prefab UIPrefabThumbnailsContainer;
  engine::Prefab UIPrefabLayersContainer;
  engine::Prefab UIPrefabThumbnail;
  // Parent of the category buttons, each named exactly as its category.
  engine::Ref<engine::GameObject> categoryContent;
  engine::Ref<engine::ui::ScrollRect> layersScrollRect;
  engine::Ref<engine::ui::ScrollRect> thumbnailsScrollRect;
  engine::Ref<engine::ui::Text> okPrice;
  engine::Ref<engine::ui::Text> layerCountText;
  engine::Ref<engine::ui::Button> leftViewButton, topViewButton, rightViewButton;
  engine::Ref<engine::ui::Button> addLayerButton;
  engine::Ref<engine::ui::Button> editOkButton, editDeleteButton;
  engine::Ref<engine::ui::Button> lockXButton, lockYButton;
  engine::Ref<ColorPicker> colorPicker;
  engine::Ref<engine::ui::Toggle> flipHToggle;
  // The indicators: the lock's "on" lights and the chosen view's frame.
  engine::Ref<engine::ui::Image> lockXImg, lockYImg, leftViewImg, topViewImg, rightViewImg;
  // What is shown and hidden with the colour picker (its card); the picker's own object when
  // not set.
  engine::Ref<engine::GameObject> colorPickerShown;
  // Shown while OK is refused for want of money.
  engine::Ref<engine::GameObject> notEnoughMoney;
  // The edit panel's title: "decal_new_title" for a new decal, "decal_edit_title" otherwise.
  engine::Ref<engine::ui::Text> editTitle;
  engine::Ref<engine::ui::Button> undoButton, redoButton;
  // The undo and redo buttons' group: hidden while a new decal waits for OK.
  engine::Ref<engine::GameObject> historyButtons;
  // Shown over the layer list while the area has no layers.
  engine::Ref<engine::GameObject> emptyListHint;

  void Start() override;
  void Update() override;

  void AddButtonOnClick();
  void CloseCategory();
  void SetCategoryOnClick(const std::string& name);
  void OnThumbnailClicked(int textureIndex);
  void AddLayer(int texIndex);
  void OnLayerButtonClicked(int layerIndex);
  void OnEditOk();
  void OnEditDelete();
  void RemoveCurrentLayer();
  void SetLayerCountText();
  void LeftView();
  void TopView();
  void RightView();
  void OnAreaChanged(int areaIndex);
  void OnControllerLoadedLayer(DecalLayer* layer, int texIndex);
  void OnColorChanged(engine::Color c);
  void OnFlipHClicked(bool flipped);
  void OnLockX();
  void OnLockY();
  void EnableLayerOptions(bool enabled);
  void Reset();

  // The garage opens the editor: the main panel, and the right-hand view at the end of the frame.
  void OnEditorOpened();
  // The editor closes: a new decal not paid for goes (it was never bought), the panels go back
  // to the main one, and the history is forgotten.
  void OnEditorClosed();
  void Undo();
  void Redo();
  const EditHistory& history() const { return history_; }

  bool isLockedX() const { return isLockedX_; }
  bool isLockedY() const { return isLockedY_; }
  bool isPriced() const { return isPriced_; }
  int currentDecalPrice() const { return currentDecalPrice_; }
  // The button of a layer, or null.
  engine::ui::Button* ButtonOf(const DecalLayer* layer) const;

 private:
  DecalsController* Dc() const;
  engine::GameObject* MakeLayerButton(DecalLayer* layer, int texIndex);
  void ShowPicker(bool shown);
  void ShowMain();
  void SetIndicators(int view);
  void SelectView(int area);
  void RebuildLayerButtons(int area);
  void RefreshHistoryButtons();
  void StepHistory(bool back);
  std::optional<LayerPlace> CurrentPlace() const;
  void OnTouchBegan();
  void OnTouchEnded();
  engine::Coroutine RightViewAtEndOfFrame();

  engine::Ref<DecalsController> dc_;
  engine::Ref<engine::Transform> thumbnailsContentParent_;
  engine::Ref<engine::Transform> layersContentParent_;
  std::vector<engine::Ref<engine::GameObject>> categoryContainers_;
  engine::Ref<engine::GameObject> currentThumbnailContainer_;
  std::map<const DecalCategory*, std::vector<engine::Ref<engine::GameObject>>> categoryThumbnails_;
  std::vector<engine::Ref<engine::GameObject>> layersContainers_;  // by area number
  engine::Ref<engine::GameObject> currentLayerContainer_;
  std::map<const DecalLayer*, engine::Ref<engine::ui::Button>> layersButtons_;
  engine::Ref<engine::ui::Button> currentCategoryButton_;
  int shownCategory_ = 0;
  bool isLockedX_ = false;
  bool isLockedY_ = false;
  bool isPriced_ = false;
  int currentDecalPrice_ = 0;
  bool settingPicker_ = false;
  bool setUp_ = false;
  EditHistory history_;
  std::unique_ptr<ControllerLayerStore> store_;
  std::optional<LayerPlace> touchPlace_;
  LayerSnapshot touchBefore_;
};

}  // namespace game

#include "game/decals/decal_system_ui.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/platform/localization.h"
#include "engine/platform/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/data/save_manager.h"
#include "game/decals/color_picker.h"
#include "game/decals/controller_layer_store.h"
#include "game/decals/decal_category.h"
#include "game/decals/decal_layer.h"
#include "game/decals/decal_touch.h"
#include "game/decals/decals_controller.h"
#include "game/decals/uv_area.h"

namespace game {

namespace {

constexpr const char* kFirstCategory = "Abstract";

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

engine::ui::Image* ImageUnder(engine::GameObject* object, std::string_view path) {
  if (!object) return nullptr;
  engine::Transform* child = object->transform()->Find(path);
  return child ? child->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
}

// The text a category is shown by: its name's own text when the languages have one.
std::string CategoryLabel(const DecalCategory& category) {
  std::string key = "decal_category_" + category.name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  engine::Localization* texts = engine::Localization::Instance();
  if (texts && texts->Has(texts->CurrentLanguage(), key)) return texts->Get(key);
  return category.name;
}

// The area's rectangle as the touch handler bounds a decal's centre.
DecalTouch::Bounds BoundsOf(const UVArea& area) {
  return {area.rect.x, -area.rect.y, area.rect.x + area.rect.width, -(area.rect.y + area.rect.height)};
}

}  // namespace

DecalSystemUI::DecalSystemUI() = default;
DecalSystemUI::~DecalSystemUI() = default;

DecalsController* DecalSystemUI::Dc() const { return dc_.get(); }

void DecalSystemUI::Start() {
  if (setUp_) return;
  setUp_ = true;
  dc_ = decalController;
  DecalsController* dc = Dc();
  if (!dc) return;
  store_ = std::make_unique<ControllerLayerStore>(*dc);

  // 2. The picker, the mirror and the locks.
  if (ColorPicker* picker = colorPicker) picker->onColorChanged.Subscribe(this, &DecalSystemUI::OnColorChanged);
  if (engine::ui::Toggle* mirror = flipHToggle) mirror->onValueChanged.Subscribe(this, &DecalSystemUI::OnFlipHClicked);
  if (engine::ui::Button* b = lockXButton) b->onClick.Subscribe(this, &DecalSystemUI::OnLockX);
  if (engine::ui::Button* b = lockYButton) b->onClick.Subscribe(this, &DecalSystemUI::OnLockY);
  // 3. Both locks off.
  SetShown(lockXImg ? lockXImg->gameObject() : nullptr, false);
  SetShown(lockYImg ? lockYImg->gameObject() : nullptr, false);
  isLockedX_ = isLockedY_ = isPriced_ = false;
  // 4. The views, the left one marked.
  if (engine::ui::Button* b = leftViewButton) b->onClick.Subscribe(this, &DecalSystemUI::LeftView);
  if (engine::ui::Button* b = topViewButton) b->onClick.Subscribe(this, &DecalSystemUI::TopView);
  if (engine::ui::Button* b = rightViewButton) b->onClick.Subscribe(this, &DecalSystemUI::RightView);
  SetIndicators(0);
  // 5. OK and delete; undo and redo.
  if (engine::ui::Button* b = editOkButton) b->onClick.Subscribe(this, &DecalSystemUI::OnEditOk);
  if (engine::ui::Button* b = editDeleteButton) b->onClick.Subscribe(this, &DecalSystemUI::OnEditDelete);
  if (engine::ui::Button* b = undoButton) b->onClick.Subscribe(this, &DecalSystemUI::Undo);
  if (engine::ui::Button* b = redoButton) b->onClick.Subscribe(this, &DecalSystemUI::Redo);
  if (DecalTouch* touch = dc->decalTouch) {
    touch->onEditBegan.Subscribe(this, &DecalSystemUI::OnTouchBegan);
    touch->onEditEnded.Subscribe(this, &DecalSystemUI::OnTouchEnded);
  }
  dc->onLayerLoaded.Subscribe(this, &DecalSystemUI::OnControllerLoadedLayer);
  dc->onLayoutLoaded.Subscribe(this, &DecalSystemUI::SetLayerCountText);
  // 6., 7.
  if (ColorPicker* picker = colorPicker) {
    settingPicker_ = true;
    picker->SetCurrentColor(engine::Color::White());
    settingPicker_ = false;
  }
  EnableLayerOptions(false);

  // 8. One layer-button container per area, area 0's shown.
  layersButtons_.clear();
  layersContainers_.clear();
  engine::ui::ScrollRect* layerList = layersScrollRect;
  layersContentParent_ = layerList ? layerList->transform()->Find("Viewport") : nullptr;
  if (engine::Transform* parent = layersContentParent_) {
    while (parent->childCount() > 0) engine::DestroyImmediate(parent->GetChild(0)->gameObject());
    for (const UVArea& area : dc->uvAreas) {
      engine::GameObject* container = engine::Instantiate(UIPrefabLayersContainer, parent);
      if (container) {
        container->name = "Content " + area.name;
        container->SetActive(false);
      }
      layersContainers_.emplace_back(container);
    }
  }
  if (!layersContainers_.empty() && layersContainers_[0]) {
    currentLayerContainer_ = layersContainers_[0];
    currentLayerContainer_->SetActive(true);
    if (layerList) layerList->content = static_cast<engine::ui::RectTransform*>(currentLayerContainer_->transform());
  }
  // 9.
  dc->SetCurrentArea(2);

  // 10. One thumbnail container per category.
  engine::ui::ScrollRect* grid = thumbnailsScrollRect;
  thumbnailsContentParent_ = grid ? grid->transform()->Find("Viewport") : nullptr;
  categoryThumbnails_.clear();
  categoryContainers_.clear();
  for (const DecalCategory& category : dc->categoryData.categories) {
    categoryThumbnails_[&category].resize(category.thumbnails.size());
  }
  if (engine::Transform* parent = thumbnailsContentParent_) {
    while (parent->childCount() > 0) engine::DestroyImmediate(parent->GetChild(0)->gameObject());
    for (const DecalCategory& category : dc->categoryData.categories) {
      engine::GameObject* container = engine::Instantiate(UIPrefabThumbnailsContainer, parent);
      if (container) {
        container->name = "Content " + category.name;
        container->SetActive(false);
      }
      categoryContainers_.emplace_back(container);
    }
  }
  if (!categoryContainers_.empty()) {
    currentThumbnailContainer_ = categoryContainers_[0];
    if (grid && currentThumbnailContainer_) {
      grid->content = static_cast<engine::ui::RectTransform*>(currentThumbnailContainer_->transform());
    }
  }
  // 11.
  SetCategoryOnClick(kFirstCategory);
  // 12. The thumbnails.
  for (std::size_t c = 0; c < dc->categoryData.categories.size() && c < categoryContainers_.size(); ++c) {
    const DecalCategory& category = dc->categoryData.categories[c];
    engine::GameObject* container = categoryContainers_[c];
    if (!container) continue;
    for (std::size_t i = 0; i < category.thumbnails.size(); ++i) {
      engine::GameObject* thumb = engine::Instantiate(UIPrefabThumbnail, container->transform());
      if (!thumb) continue;
      thumb->name = "Thumbnail" + std::to_string(i);
      if (engine::Transform* child = thumb->transform()->Find("Button")) {
        if (engine::ui::Image* picture = ImageUnder(child->gameObject(), "Picture")) {
          picture->sprite = category.thumbnails[i];
          picture->preserveAspect = true;
        }
        if (auto* button = child->gameObject()->GetComponent<engine::ui::Button>()) {
          const int index = static_cast<int>(i);
          engine::Ref<DecalSystemUI> self(this);
          button->onClick.Subscribe([self, index] {
            if (DecalSystemUI* ui = self) ui->OnThumbnailClicked(index);
          });
        }
      }
      categoryThumbnails_[&category][i] = thumb;
    }
  }
  RefreshHistoryButtons();
}

void DecalSystemUI::Update() { RefreshHistoryButtons(); }

void DecalSystemUI::AddButtonOnClick() {
  SetShown(mainSelectUI, false);
  SetShown(categoryUI, true);
  EnableLayerOptions(true);
  RefreshHistoryButtons();
}

void DecalSystemUI::CloseCategory() {
  SetShown(categoryUI, false);
  SetShown(mainSelectUI, true);
  RefreshHistoryButtons();
}

void DecalSystemUI::SetCategoryOnClick(const std::string& name) {
  DecalsController* dc = Dc();
  if (!dc) return;
  int index = 0;
  const DecalCategory* found = dc->categoryData.Find(name);
  if (found) index = found->index;
  dc->SetCurrentCategory(index);
  shownCategory_ = index;
  if (engine::GameObject* shown = currentThumbnailContainer_) shown->SetActive(false);
  if (index >= 0 && index < static_cast<int>(categoryContainers_.size())) {
    currentThumbnailContainer_ = categoryContainers_[static_cast<std::size_t>(index)];
    if (engine::GameObject* container = currentThumbnailContainer_) {
      container->SetActive(true);
      if (engine::ui::ScrollRect* grid = thumbnailsScrollRect) {
        grid->content = static_cast<engine::ui::RectTransform*>(container->transform());
      }
    }
  }
  const DecalCategory* category = dc->categoryData.At(index);
  ShowPicker(category && category->isColor);
  if (engine::ui::Button* previous = currentCategoryButton_) previous->interactable = true;
  currentCategoryButton_ = nullptr;
  // The tab of the category shown is marked, also when the name asked for matched none.
  if (engine::GameObject* tabs = categoryContent; tabs && category) {
    if (engine::Transform* tab = tabs->transform()->Find(category->name)) {
      currentCategoryButton_ = tab->gameObject()->GetComponent<engine::ui::Button>();
      if (engine::ui::Button* button = currentCategoryButton_) button->interactable = false;
    }
  }
}

void DecalSystemUI::OnThumbnailClicked(int textureIndex) {
  DecalsController* dc = Dc();
  if (!dc) return;
  // A layer selected earlier made its own category current: the shown one adds.
  dc->SetCurrentCategory(shownCategory_);
  AddLayer(textureIndex);
}

engine::GameObject* DecalSystemUI::MakeLayerButton(DecalLayer* layer, int texIndex) {
  DecalsController* dc = Dc();
  if (!dc || !layer) return nullptr;
  const std::optional<LayerPlace> place = ControllerLayerStore::PlaceOf(*dc, layer);
  if (!place || place->area >= static_cast<int>(layersContainers_.size())) return nullptr;
  engine::GameObject* container = layersContainers_[static_cast<std::size_t>(place->area)];
  if (!container) return nullptr;
  engine::GameObject* made = engine::Instantiate(UIPrefabDecalLayer, container->transform());
  if (!made) return nullptr;
  made->name = layer->name;
  made->transform()->SetAsFirstSibling();
  auto* button = made->GetComponent<engine::ui::Button>();
  if (button) {
    engine::Ref<DecalSystemUI> self(this);
    button->onClick.Subscribe([self, layer] {
      DecalSystemUI* ui = self;
      // The layer is alive while it has its button; its sibling index is read at the click.
      if (ui && ui->layersButtons_.contains(layer)) ui->OnLayerButtonClicked(layer->GetIndex());
    });
    layersButtons_[layer] = button;
  }
  if (engine::ui::Image* thumbnail = ImageUnder(made, "Thumbnail")) {
    if (layer->category && layer->category->HasImage(texIndex)) {
      thumbnail->sprite = layer->category->thumbnails[static_cast<std::size_t>(texIndex)];
    }
    thumbnail->color = layer->color;
  } else if (engine::Transform* deep = made->transform()->Find("Well/Thumbnail")) {
    if (auto* image = deep->gameObject()->GetComponent<engine::ui::Image>()) {
      if (layer->category && layer->category->HasImage(texIndex)) {
        image->sprite = layer->category->thumbnails[static_cast<std::size_t>(texIndex)];
      }
      image->color = layer->color;
    }
  }
  if (engine::Transform* caption = made->transform()->Find("Caption")) {
    if (auto* text = caption->gameObject()->GetComponent<engine::ui::Text>()) {
      text->text = layer->category ? CategoryLabel(*layer->category) : std::string();
    }
  }
  return made;
}

void DecalSystemUI::AddLayer(int texIndex) {
  DecalsController* dc = Dc();
  if (!dc) return;
  DecalLayer* layer = dc->AddLayer(texIndex);
  if (!layer) return;
  MakeLayerButton(layer, texIndex);
  const DecalCategory* category = dc->categoryData.At(shownCategory_);
  if (category) dc->SetCurrentLayerImage(*category, texIndex);
  SetShown(categoryUI, false);
  SetShown(layerEditUI, true);
  SetShown(layersScrollRect ? layersScrollRect->gameObject() : nullptr, false);
  ShowPicker(category && category->isColor);
  SetShown(notEnoughMoney, false);
  // The new decal is white and not mirrored: the picker and the mirror say so, rather than
  // showing the last layer's state.
  settingPicker_ = true;
  if (ColorPicker* picker = colorPicker) picker->SetCurrentColor(layer->color);
  if (engine::ui::Toggle* mirror = flipHToggle) mirror->SetIsOnWithoutNotify(layer->flippedH);
  settingPicker_ = false;
  if (engine::ui::Text* title = editTitle) {
    if (engine::Localization* texts = engine::Localization::Instance()) title->text = texts->Get("decal_new_title");
  }
  if (DecalTouch* touch = dc->decalTouch) {
    if (UVArea* area = dc->GetCurrentArea()) touch->areaBounds = BoundsOf(*area);
  }
  isPriced_ = true;
  currentDecalPrice_ = category ? category->price : 0;
  if (engine::ui::Text* caption = okPrice) caption->text = engine::Format("{0:n0}", currentDecalPrice_);
  RefreshHistoryButtons();
}

void DecalSystemUI::OnLayerButtonClicked(int layerIndex) {
  DecalsController* dc = Dc();
  if (!dc) return;
  dc->SetCurrentLayer(layerIndex);
  DecalLayer* layer = dc->GetCurrentLayer();
  SetShown(mainSelectUI, false);
  SetShown(layerEditUI, true);
  SetShown(layersScrollRect ? layersScrollRect->gameObject() : nullptr, false);
  EnableLayerOptions(true);
  SetShown(notEnoughMoney, false);
  if (layer) {
    settingPicker_ = true;
    if (ColorPicker* picker = colorPicker) picker->SetCurrentColor(layer->color);
    if (engine::ui::Toggle* mirror = flipHToggle) mirror->SetIsOnWithoutNotify(layer->flippedH);
    settingPicker_ = false;
    ShowPicker(layer->category && layer->category->isColor);
    if (DecalTouch* touch = dc->decalTouch) touch->areaBounds = BoundsOf(*layer->area);
  }
  if (engine::ui::Text* title = editTitle) {
    if (engine::Localization* texts = engine::Localization::Instance()) title->text = texts->Get("decal_edit_title");
  }
  isPriced_ = false;
  if (engine::ui::Text* caption = okPrice) {
    if (engine::Localization* texts = engine::Localization::Instance()) caption->text = texts->Get("ok");
  }
  RefreshHistoryButtons();
}

void DecalSystemUI::ShowMain() {
  SetShown(mainSelectUI, true);
  SetShown(layerEditUI, false);
  SetShown(layersScrollRect ? layersScrollRect->gameObject() : nullptr, true);
  SetShown(notEnoughMoney, false);
  if (DecalsController* dc = Dc()) dc->StopFingerInput();
}

void DecalSystemUI::OnEditOk() {
  DecalsController* dc = Dc();
  if (!dc) return;
  if (isPriced_) {
    SaveManager* save = SaveManager::instance;
    if (!save || save->PlayerMoney() < currentDecalPrice_) {
      // The player hears why nothing happened; nothing is charged.
      SetShown(notEnoughMoney, true);
      return;
    }
    save->AddMoney(-static_cast<std::int64_t>(currentDecalPrice_));
    if (!save->SaveGameData()) engine::Log::Error("the game data could not be saved after buying a decal");
    // The bought decal is one step of the history, as it looks now.
    if (DecalLayer* layer = dc->GetCurrentLayer()) {
      if (auto place = ControllerLayerStore::PlaceOf(*dc, layer)) {
        history_.Record({LayerEdit::Kind::Add, *place, {}, ControllerLayerStore::Snapshot(*layer)});
      }
    }
    isPriced_ = false;
  }
  ShowMain();
  SetLayerCountText();
  RefreshHistoryButtons();
}

void DecalSystemUI::OnEditDelete() {
  ShowMain();
  RemoveCurrentLayer();
  isPriced_ = false;
  SetLayerCountText();
  RefreshHistoryButtons();
}

void DecalSystemUI::RemoveCurrentLayer() {
  DecalsController* dc = Dc();
  if (!dc) return;
  DecalLayer* layer = dc->GetCurrentLayer();
  if (!layer) return;
  // A paid decal's removal can be undone; a new one never bought leaves no trace.
  if (!isPriced_) {
    if (auto place = ControllerLayerStore::PlaceOf(*dc, layer)) {
      history_.Record({LayerEdit::Kind::Delete, *place, ControllerLayerStore::Snapshot(*layer), {}});
    }
  }
  auto found = layersButtons_.find(layer);
  if (found != layersButtons_.end()) {
    if (engine::ui::Button* button = found->second) {
      button->onClick.Clear();
      engine::DestroyImmediate(button->gameObject());
    }
    layersButtons_.erase(found);
  } else {
    engine::Log::Error("Element not found in dictionary.");
  }
  dc->RemoveCurrentLayer();
}

void DecalSystemUI::SetLayerCountText() {
  DecalsController* dc = Dc();
  if (!dc) return;
  const int count = dc->GetCurrentAreaLayerCount();
  if (engine::ui::Text* text = layerCountText) text->text = engine::Format("{0}/{1}", count, maxLayerCount);
  if (engine::ui::Button* add = addLayerButton) add->interactable = count < maxLayerCount;
  SetShown(emptyListHint, count == 0);
}

void DecalSystemUI::SetIndicators(int view) {
  SetShown(leftViewImg ? leftViewImg->gameObject() : nullptr, view == 0);
  SetShown(topViewImg ? topViewImg->gameObject() : nullptr, view == 1);
  SetShown(rightViewImg ? rightViewImg->gameObject() : nullptr, view == 2);
}

void DecalSystemUI::LeftView() {
  if (DecalsController* dc = Dc(); dc && dc->decalTouch) dc->decalTouch->LeftView();
  OnAreaChanged(0);
  SetIndicators(0);
}

void DecalSystemUI::TopView() {
  if (DecalsController* dc = Dc(); dc && dc->decalTouch) dc->decalTouch->TopView();
  OnAreaChanged(1);
  SetIndicators(1);
}

void DecalSystemUI::RightView() {
  if (DecalsController* dc = Dc(); dc && dc->decalTouch) dc->decalTouch->RightView();
  OnAreaChanged(2);
  SetIndicators(2);
}

void DecalSystemUI::SelectView(int area) {
  if (area == 0) LeftView();
  if (area == 1) TopView();
  if (area == 2) RightView();
}

void DecalSystemUI::OnAreaChanged(int areaIndex) {
  DecalsController* dc = Dc();
  if (!dc) return;
  dc->SetCurrentArea(areaIndex);
  if (engine::GameObject* shown = currentLayerContainer_) shown->SetActive(false);
  if (areaIndex >= 0 && areaIndex < static_cast<int>(layersContainers_.size())) {
    currentLayerContainer_ = layersContainers_[static_cast<std::size_t>(areaIndex)];
    if (engine::GameObject* container = currentLayerContainer_) {
      container->SetActive(true);
      if (engine::ui::ScrollRect* list = layersScrollRect) {
        list->content = static_cast<engine::ui::RectTransform*>(container->transform());
      }
    }
  }
  EnableLayerOptions(false);
  SetLayerCountText();
}

void DecalSystemUI::OnControllerLoadedLayer(DecalLayer* layer, int texIndex) {
  MakeLayerButton(layer, texIndex);
  if (DecalsController* dc = Dc(); dc && dc->decalTouch) dc->decalTouch->canGetInput = false;
}

void DecalSystemUI::OnColorChanged(engine::Color c) {
  DecalsController* dc = Dc();
  if (!dc) return;
  DecalLayer* layer = dc->GetCurrentLayer();
  if (!layer) return;
  const LayerSnapshot before = ControllerLayerStore::Snapshot(*layer);
  layer->SetColor(c);
  if (engine::ui::Button* button = ButtonOf(layer)) {
    if (engine::ui::Image* thumbnail = ImageUnder(button->gameObject(), "Thumbnail")) thumbnail->color = c;
    if (engine::ui::Image* deep = ImageUnder(button->gameObject(), "Well/Thumbnail")) deep->color = c;
  }
  if (!isPriced_ && !settingPicker_) {
    if (auto place = ControllerLayerStore::PlaceOf(*dc, layer)) {
      history_.Record({LayerEdit::Kind::Colour, *place, before, ControllerLayerStore::Snapshot(*layer)},
                      engine::Time::realtimeSinceStartup);
    }
  }
}

void DecalSystemUI::OnFlipHClicked(bool flipped) {
  DecalsController* dc = Dc();
  if (!dc) return;
  DecalLayer* layer = dc->GetCurrentLayer();
  const std::optional<LayerSnapshot> before =
      layer ? std::optional(ControllerLayerStore::Snapshot(*layer)) : std::nullopt;
  dc->FlipCurrentLayerHorizontally(flipped);
  if (layer && before && !isPriced_) {
    if (auto place = ControllerLayerStore::PlaceOf(*dc, layer)) {
      history_.Record({LayerEdit::Kind::Mirror, *place, *before, ControllerLayerStore::Snapshot(*layer)});
    }
  }
}

void DecalSystemUI::OnLockX() {
  DecalsController* dc = Dc();
  DecalTouch* touch = dc ? dc->decalTouch.get() : nullptr;
  isLockedX_ = !isLockedX_;
  if (isLockedX_) {
    isLockedY_ = false;
    if (touch) {
      touch->SetScaleX(true);
      touch->SetScaleY(false);
    }
    SetShown(lockXImg ? lockXImg->gameObject() : nullptr, true);
    SetShown(lockYImg ? lockYImg->gameObject() : nullptr, false);
  } else {
    if (touch) touch->SetScaleX(false);
    SetShown(lockXImg ? lockXImg->gameObject() : nullptr, false);
    SetShown(lockYImg ? lockYImg->gameObject() : nullptr, false);
  }
}

void DecalSystemUI::OnLockY() {
  DecalsController* dc = Dc();
  DecalTouch* touch = dc ? dc->decalTouch.get() : nullptr;
  isLockedY_ = !isLockedY_;
  if (isLockedY_) {
    isLockedX_ = false;
    if (touch) {
      touch->SetScaleY(true);
      touch->SetScaleX(false);
    }
    SetShown(lockYImg ? lockYImg->gameObject() : nullptr, true);
    SetShown(lockXImg ? lockXImg->gameObject() : nullptr, false);
  } else {
    if (touch) touch->SetScaleY(false);
    SetShown(lockXImg ? lockXImg->gameObject() : nullptr, false);
    SetShown(lockYImg ? lockYImg->gameObject() : nullptr, false);
  }
}

void DecalSystemUI::EnableLayerOptions(bool enabled) {
  SetShown(thumbnailsScrollRect ? thumbnailsScrollRect->gameObject() : nullptr, enabled);
}

void DecalSystemUI::ShowPicker(bool shown) {
  engine::GameObject* object = colorPickerShown ? colorPickerShown.get()
                                                : (colorPicker ? colorPicker->gameObject() : nullptr);
  SetShown(object, shown);
}

void DecalSystemUI::Reset() {
  for (auto& [layer, button] : layersButtons_) {
    if (engine::ui::Button* b = button) {
      b->onClick.Clear();
      engine::DestroyImmediate(b->gameObject());
    }
  }
  layersButtons_.clear();
}

engine::ui::Button* DecalSystemUI::ButtonOf(const DecalLayer* layer) const {
  auto found = layersButtons_.find(layer);
  return found == layersButtons_.end() ? nullptr : found->second.get();
}

void DecalSystemUI::OnEditorOpened() {
  SetShown(categoryUI, false);
  ShowMain();
  StartCoroutine(RightViewAtEndOfFrame());
  RefreshHistoryButtons();
}

engine::Coroutine DecalSystemUI::RightViewAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame();
  RightView();
}

void DecalSystemUI::OnEditorClosed() {
  DecalsController* dc = Dc();
  // A new decal that was never paid for is not the player's to keep.
  if (dc && isPriced_ && dc->GetCurrentLayer()) RemoveCurrentLayer();
  isPriced_ = false;
  SetShown(categoryUI, false);
  ShowMain();
  if (dc) dc->SetCurrentLayer(-1);
  SetLayerCountText();
  history_.Clear();
  touchPlace_.reset();
}

std::optional<LayerPlace> DecalSystemUI::CurrentPlace() const {
  DecalsController* dc = Dc();
  return dc ? ControllerLayerStore::PlaceOf(*dc, dc->GetCurrentLayer()) : std::nullopt;
}

void DecalSystemUI::OnTouchBegan() {
  touchPlace_.reset();
  if (isPriced_) return;  // a new decal's moves are part of its purchase
  touchPlace_ = CurrentPlace();
  if (touchPlace_ && store_) touchBefore_ = store_->Read(*touchPlace_);
}

void DecalSystemUI::OnTouchEnded() {
  if (!touchPlace_ || !store_) return;
  const LayerPlace place = *touchPlace_;
  touchPlace_.reset();
  if (CurrentPlace() != place) return;
  history_.Record({LayerEdit::Kind::Touch, place, touchBefore_, store_->Read(place)});
}

void DecalSystemUI::RebuildLayerButtons(int area) {
  DecalsController* dc = Dc();
  if (!dc || area < 0 || area >= static_cast<int>(dc->uvAreas.size())) return;
  for (auto it = layersButtons_.begin(); it != layersButtons_.end();) {
    // A layer the controller no longer has is gone: its key is not read, only compared.
    if (!ControllerLayerStore::PlaceOf(*dc, it->first) || it->first->area == &dc->uvAreas[static_cast<std::size_t>(area)]) {
      if (engine::ui::Button* b = it->second) {
        b->onClick.Clear();
        engine::DestroyImmediate(b->gameObject());
      }
      it = layersButtons_.erase(it);
    } else {
      ++it;
    }
  }
  // Bottom-most first: each new button goes first, so the newest ends on top of the list.
  for (const auto& layer : dc->uvAreas[static_cast<std::size_t>(area)].layers) {
    MakeLayerButton(layer.get(), layer->textureIndex);
  }
}

void DecalSystemUI::Undo() { StepHistory(true); }
void DecalSystemUI::Redo() { StepHistory(false); }

void DecalSystemUI::StepHistory(bool back) {
  DecalsController* dc = Dc();
  if (!dc || !store_ || isPriced_ || !(back ? history_.CanUndo() : history_.CanRedo())) return;
  SetShown(categoryUI, false);
  ShowMain();
  touchPlace_.reset();
  const int shownArea = dc->GetCurrentAreaIndex();
  std::optional<LayerEdit> edit = back ? history_.Undo(*store_) : history_.Redo(*store_);
  if (!edit) return;
  RebuildLayerButtons(edit->place.area);
  // The view of the area the step changed, so the player sees it happen.
  if (shownArea != edit->place.area) {
    SelectView(edit->place.area);
  } else {
    OnAreaChanged(edit->place.area);
  }
  RefreshHistoryButtons();
}

void DecalSystemUI::RefreshHistoryButtons() {
  // Undo and redo work on paid decals: hidden while a new one waits for OK or an image is chosen.
  const bool available = !isPriced_ && !(categoryUI && categoryUI->activeSelf());
  SetShown(historyButtons, available);
  if (engine::ui::Button* b = undoButton) b->interactable = history_.CanUndo();
  if (engine::ui::Button* b = redoButton) b->interactable = history_.CanRedo();
}

}  // namespace game

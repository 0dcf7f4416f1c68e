/*
 * Builds the decal editor's screen as a tree of UI objects and returns the parts the logic needs,
 * without attaching any click handlers. The screen has three panels, one for the views and the
 * layer list, one for editing a decal and one for choosing a picture, and a separate pair of undo
 * and redo buttons. BuildMain, BuildEdit, BuildCategory and BuildHistory each fill their share of
 * one EditorLayout, so the struct is complete only after all four have run. Layer buttons,
 * thumbnails and their containers are returned as functions that make a new one per call.
 */
#include "content/decal_editor/editor_layout.h"

#include <algorithm>

#include "content/decal_editor/colour_sliders.h"
#include "content/decal_editor/editor_icons.h"
#include "content/theme/icons.h"
#include "content/theme/palette.h"
#include "content/theme/theme_sprites.h"
#include "content/theme/typography.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/layout.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/platform/number_format.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace content::decal_editor {

using namespace ui_kit;
namespace palette = theme::palette;
namespace typography = theme::typography;
namespace theme_icons = theme::icons;
using engine::GameObject;
using engine::ui::TextAnchor;
using theme::ThemeSprite;
using theme::ThemeSprites;

namespace {

// The right-hand column holds the layer list, or the current decal's panel while one is edited.
constexpr float kColumnWidth = 430;
constexpr float kEdge = 24;
// Narrower than the layer list's viewport: the 430 column less 36 for the list's insets and 20 for
// the viewport's leaves 374.
constexpr Vector2 kLayerCell{366, 108};
constexpr float kThumbnailCell = 196;
// Holds the tab row and the picture strip: 16 above the tabs, 100 of tabs, a strip of 236 and 18
// below it make 370.
constexpr float kBandHeight = 372;
constexpr float kTabHeight = 100;

// The theme's panel behind a group of controls.
void PanelFace(RectTransform* rect) { AddShape(rect, ThemeSprite::Panel, engine::Color::White(), "Face")->raycastTarget = true; }

// A heading along the top of a panel: an icon and a localised title on its left.
engine::ui::Text* Heading(RectTransform* panel, char32_t icon, std::string key) {
  RectTransform* heading = StretchAcross(Element("Title", panel), 1, 18, 64, 28);
  return AddLabel(heading, std::move(key), Aligned(Bold(typography::kButtonSize - 6), TextAnchor::MiddleLeft),
                  IconPrefix(icon));
}

// A highlight frame behind an element, shown while it is the chosen one.
engine::ui::Image* SelectedFrame(RectTransform* rect, float grow = 8) {
  // The frame reaches past the element by `grow` on every side, and that rim is what stays
  // visible.
  RectTransform* frame = Layer("Selected", rect, {-grow, -grow, -grow, -grow});
  engine::ui::Image* image = AddShape(frame, ThemeSprite::Card, palette::kHighlight, "Frame");
  image->raycastTarget = false;
  // Siblings are drawn in order, so as the first child the frame lies behind the element's other
  // children.
  frame->SetAsFirstSibling();
  return image;
}

// A scroll view whose "Viewport" child holds one container per area or category; the screen
// makes the shown container the view's content.
engine::ui::ScrollRect* ScrollView(RectTransform* rect, bool horizontal) {
  AddImage(rect, nullptr, palette::kTrack)->cornerRadius = 18;
  // The background takes the pointer, so a drag that starts between the cells can still scroll.
  rect->gameObject()->GetComponent<engine::ui::Image>()->raycastTarget = true;
  RectTransform* viewport = Layer("Viewport", rect, {10, 10, 10, 10});
  viewport->gameObject()->AddComponent<engine::ui::RectMask2D>();
  auto* scroll = rect->gameObject()->AddComponent<engine::ui::ScrollRect>();
  scroll->viewport = viewport;
  scroll->horizontal = horizontal;
  scroll->vertical = !horizontal;
  scroll->movementType = engine::ui::ScrollRect::MovementType::Clamped;
  return scroll;
}

// A container of cells: a column growing downwards from the viewport's top, or a row growing to
// the right from its left edge.
engine::Prefab Container(bool row, Vector2 cell, Vector2 spacing) {
  // The sizes are captured by value, since the returned function may run long after this call has
  // ended.
  return [row, cell, spacing](engine::Transform* parent) {
    RectTransform* rect = Element("Content", parent);
    if (row) {
      // Anchored along the viewport's left edge and as tall as the viewport, with the pivot on the
      // left, so added width goes to the right. The column below does the same from the top edge,
      // growing downwards.
      rect->SetAnchors({0, 0}, {0, 1});
      rect->pivot = {0, 0.5f};
    } else {
      rect->SetAnchors({0, 1}, {1, 1});
      rect->pivot = {0.5f, 1};
    }
    // Zero means exactly the viewport's size on the stretched axis; on the other one the fitter
    // below sets the size.
    rect->setSizeDelta({0, 0});
    rect->setAnchoredPosition({0, 0});
    auto* grid = rect->gameObject()->AddComponent<engine::ui::GridLayoutGroup>();
    grid->cellSize = cell;
    grid->spacing = spacing;
    grid->padding = {6, 6, 6, 6};
    grid->constraint = row ? engine::ui::GridLayoutGroup::Constraint::FixedRowCount
                           : engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 1;
    grid->startAxis = row ? engine::ui::GridLayoutGroup::Axis::Vertical : engine::ui::GridLayoutGroup::Axis::Horizontal;
    grid->childAlignment = row ? TextAnchor::MiddleLeft : TextAnchor::UpperCenter;
    auto* fit = rect->gameObject()->AddComponent<engine::ui::ContentSizeFitter>();
    // Only the axis that scrolls is fitted to the cells; the other one follows the viewport
    // through the anchors.
    fit->fitHorizontal = row;
    fit->fitVertical = !row;
    return rect->gameObject();
  };
}

// One layer of the list: the decal on a dark square, its category's name beside it.
GameObject* LayerButton(engine::Transform* parent) {
  ButtonParts button = FaceButton("Layer", parent, ThemeSprite::Card, palette::kCard);
  button.rect->setSizeDelta(kLayerCell);
  RectTransform* well = Place(Element("Well", button.rect), anchor::kLeft, {12, 0}, {86, 86});
  AddImage(well, nullptr, palette::kTrack)->cornerRadius = 12;
  RectTransform* picture = Layer("Thumbnail", well, {6, 6, 6, 6});
  AddImage(picture, nullptr, engine::Color::White())->preserveAspect = true;
  // The left inset clears the square (12 + 86, and a gap of 16), the right one the brush icon (14
  // + 40, and 4).
  RectTransform* caption = Stretch(Element("Caption", button.rect), {114, 8, 58, 8});
  engine::ui::Text* text = AddText(caption, "", Aligned(Bold(typography::kCaptionSize), TextAnchor::MiddleLeft));
  text->wrap = false;
  AddIcon(Place(Element("Edit", button.rect), anchor::kRight, {-14, 0}, {40, 40}), theme_icons::kPaintBrush, 28,
          palette::kTextMuted);
  return button.rect->gameObject();
}

// One picture of a category: a raised square holding the decal.
GameObject* Thumbnail(engine::Transform* parent) {
  RectTransform* root = Element("Thumbnail", parent);
  root->setSizeDelta({kThumbnailCell, kThumbnailCell});
  ButtonParts button = FaceButton("Button", root, ThemeSprite::ButtonSquare, palette::kCard);
  Stretch(button.rect);
  RectTransform* picture = Layer("Picture", button.rect, {18, 24, 18, 14});
  engine::ui::Image* image = AddImage(picture, nullptr, engine::Color::White());
  image->preserveAspect = true;
  // The screen sets the picture on the button's own image; the face keeps the card colour.
  button.button->targetGraphic = button.face;
  return root->gameObject();
}

struct ViewTile {
  engine::ui::Button* button;
  engine::ui::Image* selected;
};

// `y` is negative downwards from the top of the column. At 0, -220 and -440 the 150-high tiles end
// at 590, inside its 610.
ViewTile ViewButton(RectTransform* views, std::string name, char32_t icon, std::string key, float y) {
  ButtonParts tile = TileButton(std::move(name), views, palette::kNeutralButton, icon, std::move(key), 64);
  Place(tile.rect, anchor::kTopLeft, {0, y}, {150, 150});
  engine::ui::Image* frame = SelectedFrame(tile.rect);
  frame->gameObject()->SetActive(false);
  return {tile.button, frame};
}

// The panel the editor starts on, with view tiles on the left and the layer list with its add
// button on the right. It is the one panel BuildEditorLayout leaves active.
void BuildMain(EditorLayout& made, RectTransform* screen) {
  RectTransform* main = Stretch(Element("Main", screen));
  made.mainSelectUI = main->gameObject();

  RectTransform* views = Place(Element("Views", main), anchor::kLeft, {kEdge + 8, 40}, {150, 610});
  ViewTile left = ViewButton(views, "Left", icons::kCaretLeft, "decal_view_left", 0);
  ViewTile top = ViewButton(views, "Top", icons::kCaretDown, "decal_view_top", -220);
  ViewTile right = ViewButton(views, "Right", icons::kCaretRight, "decal_view_right", -440);
  made.leftViewButton = left.button;
  made.leftViewImg = left.selected;
  made.topViewButton = top.button;
  made.topViewImg = top.selected;
  made.rightViewButton = right.button;
  made.rightViewImg = right.selected;

  RectTransform* layers = Place(Element("Layers", main), anchor::kRight, {-kEdge, -40}, {kColumnWidth, 800});
  PanelFace(layers);
  RectTransform* header = StretchAcross(Element("Header", layers), 1, 0, 100);
  Heading(header, icons::kLayers, "decal_layers");
  RectTransform* count = Place(Element("Count", header), anchor::kTopRight, {-28, -26}, {130, 54});
  AddImage(count, nullptr, palette::kTrack)->cornerRadius = 27;
  made.layerCountText = AddText(count, "0/10", Bold(typography::kCaptionSize));
  // The insets keep the list clear of its neighbours: 150 at the bottom for the add button, which
  // reaches up to 26 + 108 = 134, and 104 at the top for the 100-high header.
  RectTransform* list = Stretch(Element("List", layers), {18, 150, 18, 104});
  made.layersScrollRect = ScrollView(list, false);
  RectTransform* empty = Stretch(Element("Empty", list), {30, 30, 30, 30});
  // Behind the viewport, so layer buttons are drawn over the hint and not under it.
  empty->SetAsFirstSibling();
  made.emptyListHint = empty->gameObject();
  AddLabel(empty, "decal_no_layers", Regular(typography::kCaptionSize, palette::kTextMuted));

  ButtonParts add = PillButton("Add", layers, palette::kConfirm, theme_icons::kPlus, "decal_add", typography::kButtonSize - 8);
  StretchAcross(add.rect, 0, 26, 108, 24);
  made.addLayerButton = add.button;
}

// A square toggle-like button with an icon and a caption, and an "on" light in its corner.
engine::ui::Button* LockButton(RectTransform* row, std::string name, char32_t icon, std::string key, float x,
                               engine::ui::Image*& light) {
  ButtonParts button = PillButton(std::move(name), row, palette::kNeutralButton, icon, std::move(key), typography::kCaptionSize);
  // Two of these fit side by side: the row is 430 less 24 at each side, 382, and the second
  // button, at 204, ends exactly there.
  Place(button.rect, anchor::kLeft, {x, 0}, {178, 88});
  // Longer words ("Yükseklik") shrink to fit the button.
  static_cast<RectTransform*>(button.label->transform())->setOffsetMin({14, 7});
  static_cast<RectTransform*>(button.label->transform())->setOffsetMax({-14, 0});
  button.label->bestFit = true;
  button.label->minFontSize = typography::kMinBestFitSize;
  RectTransform* on = Place(Element("On", button.rect), anchor::kTopRight, {-4, -4}, {26, 26});
  light = AddImage(on, ThemeSprites::Get().Sprite(ThemeSprite::Circle), palette::kMoney);
  light->gameObject()->SetActive(false);
  return button.button;
}

// The panel for one decal, from top to bottom: title, colour card, mirror switch, width and height
// locks, the money notice, and the delete and confirm buttons. The positions are fixed numbers, so
// making one part taller means moving those below it.
void BuildEdit(EditorLayout& made, RectTransform* screen) {
  RectTransform* edit = Stretch(Element("Edit", screen));
  made.layerEditUI = edit->gameObject();
  RectTransform* panel = Place(Element("Panel", edit), anchor::kRight, {-kEdge, -40}, {kColumnWidth, 880});
  PanelFace(panel);
  made.editTitle = Heading(panel, theme_icons::kPaintBrush, "decal_edit_title");

  // The card takes 96 to 460, the 364 units BuildColourPicker expects; the mirror row follows at
  // 478 and the locks at 584.
  RectTransform* picker = StretchAcross(Element("Picker", panel), 1, 96, 364, 18);
  AddImage(picker, nullptr, palette::kTrack.WithAlpha(0.6f))->cornerRadius = 18;
  made.colorPicker = BuildColourPicker(picker);
  made.colorPickerCard = picker->gameObject();

  // The mirror switch: a row with its caption and a tick box.
  RectTransform* mirror = StretchAcross(Element("Mirror", panel), 1, 478, 88, 18);
  AddShape(mirror, ThemeSprite::Card, palette::kCard, "Face");
  AddLabel(Stretch(Element("Caption", mirror), {24, 0, 110, 0}), "decal_mirror",
           Aligned(Bold(typography::kBodySize - 4), TextAnchor::MiddleLeft), IconPrefix(icons::kMirror));
  RectTransform* box = Place(Element("Box", mirror), anchor::kRight, {-18, 0}, {64, 64});
  // The toggle shows and hides the tick itself.
  GameObject* tick = AddTickBox(box, true);
  made.flipHToggle = mirror->gameObject()->AddComponent<engine::ui::Toggle>();
  made.flipHToggle->graphic = tick->GetComponent<engine::ui::Image>();
  made.flipHToggle->SetIsOnWithoutNotify(false);
  // Looked up by name: the AddShape call above has to have made "Face" before this line runs,
  // since the result is used without a check.
  made.flipHToggle->targetGraphic = mirror->Find("Face")->gameObject()->GetComponent<engine::ui::Image>();

  RectTransform* locks = StretchAcross(Element("Locks", panel), 1, 584, 88, 24);
  made.lockXButton = LockButton(locks, "LockX", icons::kArrowsH, "decal_lock_width", 0, made.lockXImg);
  made.lockYButton = LockButton(locks, "LockY", icons::kArrowsV, "decal_lock_height", 204, made.lockYImg);

  // Starting 148 from the bottom puts the notice just above the two buttons, which end at 134. It
  // is built hidden.
  RectTransform* notice = StretchAcross(Element("NotEnoughMoney", panel), 0, 148, 60, 24);
  AddShape(notice, ThemeSprite::Card, palette::kCancel, "Back")->raycastTarget = false;
  AddLabel(notice, "not_enough_money", Bold(typography::kCaptionSize));
  notice->gameObject()->SetActive(false);
  made.notEnoughMoney = notice->gameObject();

  ButtonParts remove = IconButton("Delete", panel, palette::kCancel, theme_icons::kTrash, 46);
  Place(remove.rect, anchor::kBottomLeft, {24, 26}, {120, 108});
  made.editDeleteButton = remove.button;
  ButtonParts ok = FaceButton("Ok", panel, ThemeSprite::Button, palette::kConfirm);
  Place(ok.rect, anchor::kBottomRight, {-24, 26}, {246, 108});
  RectTransform* caption = Layer("Caption", ok.rect, {20, 7, 20, 0});
  made.okPrice = AddText(caption, "", Bold(typography::kButtonSize - 4));
  // One line that shrinks instead of wrapping, down to the minimum size, so that a long price
  // still fits the button.
  made.okPrice->wrap = false;
  made.okPrice->bestFit = true;
  made.okPrice->minFontSize = typography::kMinBestFitSize;
  made.editOkButton = ok.button;

  // Fits between its neighbours on a 1920-wide canvas: it spans 370 to 1410, past the history
  // buttons, which end at 312, and short of the panel, which starts at 1466.
  RectTransform* hint = Place(Element("Hint", edit), anchor::kBottom, {-70, 30}, {1040, 64});
  AddImage(hint, nullptr, palette::kTrack)->cornerRadius = 32;
  AddLabel(Layer("Text", hint, {28, 0, 28, 0}), "decal_hint", Regular(typography::kCaptionSize), IconPrefix(icons::kHandPointer));
}

// The band along the bottom for choosing a picture: a row of category tabs above a strip that
// scrolls sideways. The tabs are built here, while the strip stays empty until a thumbnails
// container is put into its viewport.
void BuildCategory(EditorLayout& made, RectTransform* screen, const std::vector<CategoryTab>& tabs) {
  RectTransform* category = Stretch(Element("Category", screen));
  made.categoryUI = category->gameObject();
  RectTransform* band = StretchAcross(Element("Band", category), 0, 0, kBandHeight);
  AddImage(band, nullptr, palette::kPanelBottom)->raycastTarget = true;
  AddImage(StretchAcross(Element("Edge", band), 1, 0, 4), nullptr, palette::kPanelBorder);

  RectTransform* tabRow = StretchAcross(Element("Tabs", band), 1, 16, kTabHeight, kEdge);
  made.categoryContent = tabRow->gameObject();
  // 130 is kept free for the 110-wide close button and a gap, which leaves 1742 for the tabs.
  const float available = 1920 - 2 * kEdge - 130;
  // An equal share less the 12 gap, at most 280. Eight tabs get 1742 / 8 - 12 = 205.75 each; five
  // would get 336.4 and are held to 280. With no tabs the division is skipped.
  const float width = tabs.empty() ? 0 : std::min(280.0f, available / static_cast<float>(tabs.size()) - 12);
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    const CategoryTab& tab = tabs[i];
    // The object takes the category's name, by which BuildDecalEditor finds the tab again to
    // attach its click.
    ButtonParts button = FaceButton(tab.name, tabRow, ThemeSprite::Button, engine::Color::White());
    // The chosen tab is the one that cannot be pressed: it shows in the accent colour.
    button.button->colors.normalColor = palette::kNeutralButton;
    button.button->colors.pressedColor = palette::kCardSelected;
    button.button->colors.disabledColor = palette::kAccent;
    Place(button.rect, anchor::kLeft, {static_cast<float>(i) * (width + 12), 0}, {width, kTabHeight - 6});
    RectTransform* picture = Place(Element("Picture", button.rect), anchor::kLeft, {14, 3}, {62, 62});
    AddImage(picture, tab.picture, engine::Color::White())->preserveAspect = true;
    RectTransform* label = Stretch(Element("Label", button.rect), {84, 38, 10, 6});
    const TextStyle style = Aligned(Bold(typography::kCaptionSize), TextAnchor::MiddleLeft);
    // An empty key means the texts have no entry for this category, so its name is shown
    // untranslated; otherwise the label is localised.
    engine::ui::Text* name = tab.labelKey.empty() ? AddText(label, tab.name, style) : AddLabel(label, tab.labelKey, style);
    name->wrap = false;
    name->bestFit = true;
    name->minFontSize = typography::kMinBestFitSize;
    RectTransform* price = Stretch(Element("Price", button.rect), {84, 8, 10, 52});
    AddCoin(Place(Element("Coin", price), anchor::kLeft, {0, 0}, {30, 30}), 12);
    AddText(Stretch(Element("Value", price), {36, 0, 0, 0}), engine::Format("{0:n0}", tab.price),
            Aligned(Bold(typography::kCaptionSize - 4, palette::kMoney), TextAnchor::MiddleLeft));
  }
  ButtonParts close = IconButton("Close", band, palette::kCancel, theme_icons::kClose, 44);
  Place(close.rect, anchor::kTopRight, {-kEdge, -16}, {110, kTabHeight - 6});
  made.closeCategoryButton = close.button;

  // Taller than a thumbnail by 40: the viewport's insets take 20 and the grid's padding 12, which
  // leaves 8 spare.
  RectTransform* strip = StretchAcross(Element("Thumbnails", band), 0, 18, kThumbnailCell + 40, kEdge);
  made.thumbnailsScrollRect = ScrollView(strip, true);
}

// Undo and redo hang from the screen itself and not from a panel, so switching panels does not
// hide them; `history` lets the logic switch both at once.
void BuildHistory(EditorLayout& made, RectTransform* screen) {
  RectTransform* history = Place(Element("History", screen), anchor::kBottomLeft, {kEdge + 8, 30}, {280, 120});
  made.history = history->gameObject();
  ButtonParts undo = IconButton("Undo", history, palette::kNeutralButton, theme_icons::kUndo, 48);
  Place(undo.rect, anchor::kLeft, {0, 0}, {120, 116});
  ButtonParts redo = IconButton("Redo", history, palette::kNeutralButton, icons::kRedo, 48);
  Place(redo.rect, anchor::kLeft, {140, 0}, {120, 116});
  made.undoButton = undo.button;
  made.redoButton = redo.button;
}

}  // namespace

// The order of the calls is also the order of drawing, so where parts overlap the later one lies
// on top.
EditorLayout BuildEditorLayout(RectTransform* screen, const std::vector<CategoryTab>& tabs) {
  EditorLayout made;
  BuildMain(made, screen);
  BuildEdit(made, screen);
  BuildCategory(made, screen, tabs);
  BuildHistory(made, screen);
  made.layerButton = LayerButton;
  made.thumbnail = Thumbnail;
  made.layersContainer = Container(false, kLayerCell, {0, 10});
  made.thumbnailsContainer = Container(true, {kThumbnailCell, kThumbnailCell}, {14, 0});
  // Switched off only once everything is built, so the pointers in `made` are already set although
  // these two panels are hidden.
  made.layerEditUI->SetActive(false);
  made.categoryUI->SetActive(false);
  return made;
}

}  // namespace content::decal_editor

// The garage's screens: the root panel the Garage button slides up, its part screens (each with
// its title, its back button and room for its part buttons), the corner buttons that open the
// doors and the boot, the buy button group, and the decal editor's screen. The garage fills the
// part lists and binds the part and buy buttons.

#include <array>
#include <tuple>

#include "content/garage/garage_screens.h"
#include "content/menu/menu_parts.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/controls.h"
#include "content/ui_kit/icons_extra.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "game/garage/car_look_keys.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::menu {

using namespace ui_kit;
using game::UIManager;

namespace {

// The garage's corner buttons rest 10 units in from the left edge while the garage is open and
// wait at -100, just off it, otherwise.
constexpr float kCornerButtonOut = -100;
constexpr Vector2 kCornerButtonSize{100, 100};
constexpr Vector2 kBackSize{112, 112};
// The band at the bottom of a garage screen where its part buttons or controls go.
constexpr float kItemsHeight = 250;

// Ride height and camber ranges of the garage's sliders, their first-run values, and the text
// fields' lengths, as the level car reads them.
namespace keys = game::car_look_keys;
constexpr float kSuspensionMin = keys::kSuspensionMin, kSuspensionMax = keys::kSuspensionMax;
constexpr float kSuspensionDefault = keys::kDefaultSuspension;
constexpr float kCamberMin = keys::kCamberMin, kCamberMax = keys::kCamberMax;
constexpr int kPlateLength = keys::kPlateLength;
constexpr int kWindowTextLength = keys::kWindowTextLength;

// A full-screen garage screen waiting below the screen: a ribbon with its title at the top, a
// square back button in the top-left corner bound to `back`, and the empty "Items" band.
RectTransform* GarageScreen(MenuParts& parts, std::string name, char32_t icon, std::string titleKey,
                            void (game::Menu::*back)()) {
  RectTransform* screen = Stretch(Element(std::move(name), parts.canvas));
  Ribbon(screen, anchor::kTop, {0, -24}, icon, std::move(titleKey), 620);
  ButtonParts backButton = IconButton("Back", screen, palette::kCancel, icons::kArrowLeft, 50);
  Place(backButton.rect, anchor::kTopLeft, {24, -20}, kBackSize);
  OnClick(backButton.button, parts.menu, back);
  StretchAcross(Element("Items", screen), 0, 0, kItemsHeight);
  WaitOffScreen(screen, kWaitBelow);
  return screen;
}

RectTransform* Items(RectTransform* screen) { return static_cast<RectTransform*>(screen->Find("Items")); }

// A labelled slider on a dark row inside a screen's items band.
engine::ui::Slider* SliderRow(RectTransform* items, std::string name, std::string key, float x, float minValue,
                              float maxValue, float value) {
  RectTransform* row = Place(Element(std::move(name), items), anchor::kCenter, {x, 0}, {700, 150});
  AddRow(row);
  RectTransform* caption = Place(Element("Caption", row), anchor::kTop, {0, -14}, {640, 50});
  AddLabel(caption, std::move(key), Bold(typography::kBodySize));
  engine::ui::Slider* slider = AddSlider("Slider", row, minValue, maxValue, value);
  Place(static_cast<RectTransform*>(slider->transform()), anchor::kBottom, {0, 30}, {600, 44});
  return slider;
}

engine::ui::InputField* TextRow(RectTransform* items, std::string name, std::string placeholderKey, int length) {
  engine::ui::InputField* field = AddInputField(std::move(name), items, std::move(placeholderKey), length);
  Place(static_cast<RectTransform*>(field->transform()), anchor::kCenter, {0, 0}, {640, 116});
  return field;
}

RectTransform* CornerButton(MenuParts& parts, std::string name, char32_t icon, float y) {
  ButtonParts button = IconButton(std::move(name), parts.canvas, palette::kNeutralButton, icon, 46);
  Place(button.rect, anchor::kLeft, {kCornerButtonOut, y}, kCornerButtonSize);
  button.rect->gameObject()->SetActive(false);
  return button.rect;
}

void BuyPart(MenuParts& parts) {
  RectTransform* group = Place(Element("BuyPart", parts.canvas), anchor::kRight, {-30, -20}, {380, 220});
  RectTransform* price = Place(Element("Price", group), anchor::kTop, {0, 0}, {380, 88});
  parts.ui->buyPartPrice = AddMoneyPill(price);
  ButtonParts buy = PillButton("Buy", group, palette::kConfirm, icons::kShoppingCart, "buy_button");
  Place(buy.rect, anchor::kBottom, {0, 0}, {380, 112});
  parts.ui->buyPart = group->gameObject();
  group->gameObject()->SetActive(false);
}

}  // namespace

void BuildGaragePanels(MenuParts& parts) {
  UIManager& ui = *parts.ui;
  ui.openDoor = CornerButton(parts, "OpenDoor", icons_extra::kSignOut, 70);
  ui.openBaggage = CornerButton(parts, "OpenBaggage", icons_extra::kSuitcase, -60);
  ui.customize = GarageScreen(parts, "Customize", icons::kWrench, "garage_title", &game::Menu::BackCustomize);

  using M = game::Menu;
  const std::array<std::tuple<engine::Ref<engine::ui::RectTransform> UIManager::*, const char*, char32_t, const char*,
                              void (M::*)()>,
                   13>
      screens{{
          {&UIManager::spoiler, "Spoiler", icons::kCar, "part_spoiler", &M::BackSpoiler},
          {&UIManager::carColor, "CarColor", icons::kPaintBrush, "part_color", &M::BackCarColor},
          {&UIManager::rim, "Rim", icons::kSteeringWheel, "part_rim", &M::BackRim},
          {&UIManager::sticker, "Sticker", icons::kImage, "part_sticker", &M::BackSticker},
          {&UIManager::plate, "Plate", icons::kRoad, "part_plate", &M::BackPlate},
          {&UIManager::windowText, "WindowText", icons::kPaintBrush, "part_window_text", &M::BackWindowText},
          {&UIManager::hood, "Hood", icons::kCar, "part_hood", &M::BackHood},
          {&UIManager::exhaust, "Exhaust", icons_extra::kFire, "part_exhaust", &M::BackExhaust},
          {&UIManager::baggage, "Baggage", icons_extra::kSuitcase, "part_baggage", &M::BackBaggage},
          {&UIManager::suspension, "Suspension", icons::kSliders, "part_suspension", &M::BackSuspension},
          {&UIManager::camber, "Camber", icons::kSliders, "part_camber", &M::BackCamber},
          {&UIManager::windowColor, "WindowColor", icons::kTint, "part_window_color", &M::BackWindowColor},
          {&UIManager::grill, "Grill", icons::kCar, "part_grill", &M::BackGrill},
      }};
  for (const auto& [field, name, icon, titleKey, back] : screens) {
    ui.*field = GarageScreen(parts, name, icon, titleKey, back);
  }

  ui.plateInput = TextRow(Items(ui.plate), "PlateInput", "plate_hint", kPlateLength);
  ui.windowInput = TextRow(Items(ui.windowText), "WindowInput", "window_text_hint", kWindowTextLength);
  ui.suspensionFSlider = SliderRow(Items(ui.suspension), "Front", "suspension_front", -380, kSuspensionMin,
                                   kSuspensionMax, kSuspensionDefault);
  ui.suspensionBSlider = SliderRow(Items(ui.suspension), "Rear", "suspension_rear", 380, kSuspensionMin,
                                   kSuspensionMax, kSuspensionDefault);
  ui.camberSlider = SliderRow(Items(ui.camber), "Camber", "part_camber", 0, kCamberMin, kCamberMax, 0);

  BuyPart(parts);
}

void BuildDecalCanvas(MenuParts& parts) {
  RectTransform* screen = GarageScreen(parts, "DecalCanvas", icons::kPaintBrush, "decal_title", &game::Menu::BackDecal);
  screen->setAnchoredPosition({0, 0});
  parts.ui->decalCanvas = screen->gameObject();
}

void BuildGarageController(MenuParts& parts) { parts.garage = garage::BuildGarage(parts.canvas, *parts.ui, *parts.menu); }

}  // namespace content::menu

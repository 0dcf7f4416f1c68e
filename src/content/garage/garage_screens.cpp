/*
 * Fills the garage's screens with controls and connects them to Customize, which carries out the
 * actions. BuildGarage creates the holder object with its components, then adds the main buttons,
 * a row of part buttons per kind, the free settings and the buying controls to panels that
 * UIManager already holds. Part buttons either draw a flat picture at once or queue a request with
 * PartPictures. Finally the menu gets hooks back into the garage. The panels and their "Items"
 * children must exist before BuildGarage is called.
 */
#include "content/garage/garage_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/car/garage_assets.h"
#include "content/garage/part_pictures.h"
#include "content/garage/showroom.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/icons_extra.h"
#include "content/ui_kit/layout.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/platform/number_format.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/texture_2d.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "game/driving/camera_rotate.h"
#include "game/garage/customize.h"
#include "game/garage/garage_catalogue.h"
#include "game/garage/garage_view.h"
#include "game/garage/rent_car_part.h"
#include "game/menu/lock_state.h"
#include "game/menu/menu.h"
#include "game/menu/ui_manager.h"

namespace content::garage {

using namespace ui_kit;
using engine::GameObject;
using game::CarParts;
using game::Customize;
namespace icons = theme::icons;
namespace palette = theme::palette;
namespace typography = theme::typography;
using theme::ThemeSprite;
using theme::ThemeSprites;

namespace {

// The largest side of a part button, and the width a whole row has to fit in.
constexpr float kPartSize = 190;
constexpr float kRowWidth = 1720;

// Every screen filled here needs a child named "Items" with a RectTransform; the cast does not
// check it.
RectTransform* Items(engine::ui::RectTransform* screen) {
  return static_cast<RectTransform*>(screen->Find("Items"));
}

// The garage's main panel: a grid of buttons on the right, one per screen.
void MainButtons(RectTransform* customize, Customize* garage) {
  // One button of the grid: its element name, icon, text key and the Customize method a click
  // calls. The order of the table is the order on screen.
  struct Entry {
    const char* name;
    char32_t icon;
    const char* key;
    void (Customize::*open)();
  };
  const Entry entries[] = {
      {"Spoiler", icons::kCar, "part_spoiler", &Customize::CustomizeSpoiler},
      {"CarColor", icons::kPaintBrush, "part_color", &Customize::CustomizeCarColor},
      {"Rim", icons::kSteeringWheel, "part_rim", &Customize::CustomizeRim},
      {"Sticker", icons::kImage, "part_sticker", &Customize::CustomizeSticker},
      {"Hood", icons::kCar, "part_hood", &Customize::CustomizeHood},
      {"Exhaust", icons_extra::kFire, "part_exhaust", &Customize::CustomizeExhaust},
      {"Baggage", icons_extra::kSuitcase, "part_baggage", &Customize::CustomizeBaggage},
      {"WindowColor", icons::kTint, "part_window_color", &Customize::CustomizeWindowColor},
      {"Grill", icons::kCar, "part_grill", &Customize::CustomizeGrill},
      {"Plate", icons::kRoad, "part_plate", &Customize::CustomizePlate},
      {"WindowText", icons::kPaintBrush, "part_window_text", &Customize::CustomizeWindowText},
      {"Suspension", icons::kSliders, "part_suspension", &Customize::CustomizeSuspension},
      {"Camber", icons::kSliders, "part_camber", &Customize::CustomizeCamber},
      {"Decal", icons::kImage, "decal_title", &Customize::CustomizeDecal},
  };
  // Two rows along the bottom, below the car.
  RectTransform* grid = Stretch(Element("Grid", customize));
  constexpr float kW = 258, kH = 92, kGap = 8;
  constexpr int kPerRow = 7;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    const Entry& e = entries[i];
    ButtonParts button = PillButton(e.name, grid, palette::kNeutralButton, e.icon, e.key, typography::kButtonSize - 24);
    // Index 9 gives column 2 of row 1. Columns are centred on the middle one, so x runs from -798
    // to 798 in steps of 266.
    const int column = static_cast<int>(i) % kPerRow, row = static_cast<int>(i) / kPerRow;
    const float x = (static_cast<float>(column) - (kPerRow - 1) * 0.5f) * (kW + kGap);
    // There are two heights only, 50 and -50. The 14 entries fill both rows; a fifteenth would be
    // row 2 and land on top of row 1, so the layout must change with the table.
    const float y = (row == 0 ? 1 : -1) * (kH + kGap) * 0.5f;
    Place(button.rect, anchor::kCenter, {x, y}, {kW, kH});
    OnClick(button.button, garage, e.open);
  }
}

// A picture for a part the camera cannot show (colours, tints, stickers): painted here.
void FlatPicture(RectTransform* picture, CarParts kind, int index, const car::GarageAssets& assets) {
  // The index is used unchecked, so it must be below the catalogue's count for the kind.
  switch (kind) {
    case CarParts::CAR_COLOR:
      AddShape(picture, ThemeSprite::Circle, assets.carColorData.colors[static_cast<std::size_t>(index)], "Swatch");
      return;
    case CarParts::WINDOW_COLOR: {
      AddShape(picture, ThemeSprite::Card, engine::Color::FromBytes(200, 214, 230), "Glass");
      // The tint lies over a pale pane, so that a translucent colour shows as tinted glass.
      AddShape(Layer("Tint", picture), ThemeSprite::Card, assets.windowColorData.colors[static_cast<std::size_t>(index)],
               "Swatch");
      return;
    }
    case CarParts::STICKER: {
      // Index 0 means no sticker and shows a cross. The sticker list has no entry for it, which is
      // why button n takes sticker n - 1.
      if (index == 0) {
        AddIcon(picture, icons::kClose, 70, palette::kTextMuted);
        return;
      }
      const auto& texture = assets.stickerData.stickers[static_cast<std::size_t>(index - 1)];
      // Only a Texture2D has an image to cut from here; with another kind of texture the button
      // shows the red paint alone.
      const auto* painted = dynamic_cast<const engine::Texture2D*>(texture.get());
      AddShape(picture, ThemeSprite::Card, engine::Color::FromBytes(150, 26, 22), "Paint");
      if (painted) {
        auto image = std::make_shared<const engine::Image>(painted->image());
        const float w = static_cast<float>(image->Width()), h = static_cast<float>(image->Height());
        // The middle of the band, as wide as the button shows it.
        AddImage(Layer("Sticker", picture, {0, 30, 0, 30}),
                 engine::ui::Sprite::Create(image, engine::ui::Rect{w * 0.375f, 0, w * 0.25f, h}), engine::Color::White());
      }
      return;
    }
    // The other kinds are photographed, and PartButton does not send them here.
    default: return;
  }
}

// Ties a kind of part to its panel in UIManager and to the Customize method that selects one. Both
// are member pointers, so one loop can build every row.
struct KindScreen {
  CarParts kind;
  engine::Ref<engine::ui::RectTransform> game::UIManager::*panel;
  void (Customize::*select)(int);
  // The photographer's view of the part: pitch, yaw, distance and the point looked at.
  float pitch, yaw, distance;
  // In the car's own space, with z growing towards its front: the grill is looked at near z = 2,
  // the spoiler near -1.75.
  engine::Vector3 look;
};

// One part button: named by its index (the lock icon reads it), the picture filling it, the
// price or a tick along its bottom, the lock in its corner and a frame while it is on the car.
void PartButton(RectTransform* row, const KindScreen& screen, int index, float x, float size, Customize* garage,
                PartPictures* pictures) {
  const car::GarageAssets& assets = car::ShippedGarageAssets();
  ButtonParts button = FaceButton(std::to_string(index), row, ThemeSprite::ButtonSquare, palette::kCard);
  Place(button.rect, anchor::kCenter, {x, 8}, {size, size});
  // The index is bound to the click, so one select method serves the whole row.
  OnClick(button.button, garage, screen.select, index);

  // Insets of -7 make the frame larger than the button on every side. It becomes the first sibling
  // so that the later layers are drawn over it, and it starts hidden.
  RectTransform* frame = Layer("Selected", button.rect, {-7, -7, -7, -7});
  AddShape(frame, ThemeSprite::Card, palette::kHighlight, "Frame")->raycastTarget = false;
  frame->SetAsFirstSibling();
  frame->gameObject()->SetActive(false);

  // The largest inset, 44, leaves room for the price or tick along the bottom.
  RectTransform* picture = Layer("Picture", button.rect, {10, 44, 10, 12});
  // These three kinds have no camera view in the table of PartRows; their numbers there are zeros.
  const bool flat = screen.kind == CarParts::CAR_COLOR || screen.kind == CarParts::WINDOW_COLOR ||
                    screen.kind == CarParts::STICKER;
  if (flat) {
    FlatPicture(picture, screen.kind, index, assets);
  } else {
    // The image starts without a sprite, as a plain dark field. The queue entry carries the image
    // and the view, so PartPictures can supply the photo later.
    engine::ui::Image* photo = AddImage(picture, nullptr, palette::kTrack);
    photo->raycastTarget = false;
    pictures->queue.push_back({screen.kind, index, photo, screen.pitch, screen.yaw, screen.distance, screen.look});
  }

  RectTransform* price = Place(Element("Price", button.rect), anchor::kBottom, {0, 6}, {size - 16, 40});
  engine::ui::Text* value = AddMoneyPill(price);
  value->text = engine::Format("{0:n0}", game::PriceOf(assets.priceData, screen.kind, index));
  value->fontSize = typography::kCaptionSize;
  // The tick takes the same place as the price. Both are created here and handed to
  // PartButtonState below, so that only one need show.
  RectTransform* tick = Place(Element("Tick", button.rect), anchor::kBottom, {0, 6}, {44, 40});
  AddImage(tick, ThemeSprites::Get().Sprite(ThemeSprite::CheckMark), palette::kConfirm)->preserveAspect = true;

  RectTransform* lock = Place(Element("Lock", button.rect), anchor::kTopRight, {-6, -6}, {46, 46});
  AddIcon(lock, icons::kLock, 30, palette::kMoney);
  // The lock is told only the kind of part; the index comes from the button's name, which must
  // therefore stay a plain number.
  lock->gameObject()->AddComponent<game::LockState>()->thisPart = screen.kind;

  // Gives the state component the part it stands for and the objects to switch, so the button's
  // look can change without being rebuilt.
  auto* state = button.rect->gameObject()->AddComponent<game::PartButtonState>();
  state->kind = static_cast<int>(screen.kind);
  state->index = index;
  state->price = price->gameObject();
  state->tick = tick->gameObject();
  state->selected = frame->gameObject();
}

// Builds one centred row for each kind of part in the table. The number of buttons comes from the
// catalogue, so adding a part there lengthens its row without a change here.
void PartRows(game::UIManager& ui, Customize* garage, PartPictures* pictures) {
  const car::GarageAssets& assets = car::ShippedGarageAssets();
  // Each line gives kind, panel, select method, pitch, yaw, distance and point looked at. Kinds
  // with a flat picture leave the view at zero.
  const KindScreen screens[] = {
      {CarParts::SPOILER, &game::UIManager::spoiler, &Customize::SelectSpoiler, 16, -35, 2.0f, {0, 1.05f, -1.75f}},
      {CarParts::CAR_COLOR, &game::UIManager::carColor, &Customize::SelectCarColor, 0, 0, 0, {}},
      {CarParts::RIM, &game::UIManager::rim, &Customize::SelectRim, 3, -90, 1.25f, {0.7f, 0.3f, 1.3f}},
      {CarParts::STICKER, &game::UIManager::sticker, &Customize::SelectSticker, 0, 0, 0, {}},
      {CarParts::HOOD, &game::UIManager::hood, &Customize::SelectHood, 26, 180, 2.1f, {0, 0.85f, 1.35f}},
      {CarParts::EXHAUST, &game::UIManager::exhaust, &Customize::SelectExhaust, 8, -25, 1.7f, {0, 0.3f, -2.0f}},
      {CarParts::BAGGAGE, &game::UIManager::baggage, &Customize::SelectBaggage, 38, -10, 2.3f, {0, 0.8f, -1.6f}},
      {CarParts::WINDOW_COLOR, &game::UIManager::windowColor, &Customize::SelectWindowColor, 0, 0, 0, {}},
      {CarParts::GRILL, &game::UIManager::grill, &Customize::SelectGrill, 4, 180, 1.5f, {0, 0.6f, 2.0f}},
  };
  for (const KindScreen& screen : screens) {
    const int count = assets.catalogue.Count(screen.kind);
    // A kind without parts gets no row, which also avoids dividing by zero below.
    if (count == 0) continue;
    RectTransform* row = Stretch(Element("Parts", Items((ui.*screen.panel).get())));
    // Up to 8 parts keep the full 190. For 12, 1720 / 12 - 14 gives about 129, and twelve steps of
    // 143.3 fill the row width exactly.
    const float size = std::min(kPartSize, kRowWidth / static_cast<float>(count) - 14);
    const float step = size + 14;
    for (int i = 0; i < count; ++i) {
      // Centres the row: with 4 buttons the offsets are -1.5, -0.5, 0.5 and 1.5 steps.
      PartButton(row, screen, i, (static_cast<float>(i) - (count - 1) * 0.5f) * step, size, garage, pictures);
    }
  }
}

// Returns only the Button, which is what OnClick needs; the position is set here, at x along the
// middle of the panel.
engine::ui::Button* SmallButton(RectTransform* items, std::string name, engine::Color color, char32_t icon,
                                std::string key, float x) {
  ButtonParts button = PillButton(std::move(name), items, color, icon, std::move(key), typography::kButtonSize - 8);
  Place(button.rect, anchor::kCenter, {x, 0}, {300, 110});
  return button.button;
}

void FreeSettings(game::UIManager& ui, Customize* garage) {
  // The text fields move left to make room for their buttons.
  if (ui.plateInput) static_cast<RectTransform*>(ui.plateInput->transform())->setAnchoredPosition({-330, 0});
  // The window text has one button beside it and the plate two, so this field moves less far.
  if (ui.windowInput) static_cast<RectTransform*>(ui.windowInput->transform())->setAnchoredPosition({-170, 0});
  // At 300 wide, the buttons centred on 190 and 510 cover 40 to 340 and 360 to 660, leaving 20
  // between them.
  OnClick(SmallButton(Items(ui.plate), "Set", palette::kConfirm, icons::kCheck, "plate_set", 190), garage,
          &Customize::PlateSet);
  OnClick(SmallButton(Items(ui.plate), "Remove", palette::kCancel, icons::kClose, "plate_remove", 510), garage,
          &Customize::PlateRemove);
  OnClick(SmallButton(Items(ui.windowText), "Set", palette::kConfirm, icons::kCheck, "plate_set", 350), garage,
          &Customize::SetWindowText);
  // The slider callbacks hold a Ref instead of a bare pointer and test it on every call, so a
  // slider that outlives the garage does nothing.
  engine::Ref<Customize> ref(garage);
  auto bind = [ref](engine::ui::Slider* slider, void (Customize::*handle)()) {
    if (!slider) return;
    // The slider's new value is dropped: the Customize methods take no argument and have to get
    // the setting themselves.
    slider->onValueChanged.Subscribe([ref, handle](float) {
      if (Customize* g = ref) (g->*handle)();
    });
  };
  bind(ui.suspensionFSlider, &Customize::SetSuspensionF);
  bind(ui.suspensionBSlider, &Customize::SetSuspenionB);
  bind(ui.camberSlider, &Customize::SetCamber);
  // Connects a button that already exists on a panel; a missing rect or one without a Button is
  // passed over.
  auto click = [&](engine::ui::RectTransform* rect, void (Customize::*action)()) {
    if (auto* button = rect ? rect->gameObject()->GetComponent<engine::ui::Button>() : nullptr) {
      OnClick(button, garage, action);
    }
  };
  click(ui.openDoor, &Customize::OpenDoors);
  click(ui.openBaggage, &Customize::OpenBaggage);
}

// Connects the buy button and the confirmation pop-up, and adds the notice for too little money.
// Groups that UIManager does not have are skipped.
void Buying(game::UIManager& ui, Customize* garage) {
  engine::Transform* group = ui.buyPart ? ui.buyPart->transform() : nullptr;
  if (group) {
    if (auto* buy = group->Find("Buy")) OnClick(buy->gameObject()->GetComponent<engine::ui::Button>(), garage, &Customize::BuyCarPart);
    // Placed 70 above the top of the buy group and hidden at once. Customize receives the object,
    // so it can show the notice when a purchase fails.
    RectTransform* notice = Place(Element("NotEnoughMoney", group), anchor::kTop, {0, 70}, {520, 60});
    AddShape(notice, ThemeSprite::Card, palette::kCancel, "Back")->raycastTarget = false;
    AddLabel(notice, "not_enough_money", Bold(typography::kBodySize));
    notice->gameObject()->SetActive(false);
    garage->notEnoughMoney = notice->gameObject();
  }
  if (ui.buyPopUp) {
    // The pop-up's buttons are found by name, so renaming "Yes" or "No" in the panel would leave
    // them unconnected without an error.
    if (auto* yes = ui.buyPopUp->Find("Yes")) OnClick(yes->gameObject()->GetComponent<engine::ui::Button>(), garage, &Customize::BuyYes);
    if (auto* no = ui.buyPopUp->Find("No")) OnClick(no->gameObject()->GetComponent<engine::ui::Button>(), garage, &Customize::BuyCancel);
  }
}

}  // namespace

// Call this once UIManager has its panels. The components come first, because the rows need both
// Customize for their clicks and PartPictures for their queue.
Customize* BuildGarage(RectTransform* canvas, game::UIManager& ui, game::Menu& menu) {
  GameObject* holder = GameObject::Create("Garage");
  holder->AddComponent<game::RentCarPart>();
  auto* garage = holder->AddComponent<Customize>();
  auto* pictures = holder->AddComponent<PartPictures>();
  pictures->garage = garage;
  // The showroom is not built here but when Customize calls this function, which also stores the
  // result on the garage.
  garage->build = [](Customize& g) { g.showroom = BuildShowroom(g); };

  auto* view = holder->AddComponent<game::GarageView>();
  // The backdrop is optional: without one, the view's scenery stays unset.
  if (auto* backdrop = canvas->Find("Backdrop")) view->scenery = backdrop->gameObject();
  // GarageView gets the main panel and each part's panel, leaving out missing ones. A new garage
  // screen has to be added to this list as well, or the view will not know of it.
  for (auto panel : {ui.customize, ui.spoiler, ui.carColor, ui.rim, ui.sticker, ui.plate, ui.windowText, ui.hood,
                     ui.exhaust, ui.baggage, ui.suspension, ui.camber, ui.windowColor, ui.grill}) {
    if (panel) view->screens.emplace_back(panel->gameObject());
  }
  // Added on its own because it is already held as a game object, not as a rect like the panels
  // above.
  if (ui.decalCanvas) view->screens.push_back(ui.decalCanvas);

  MainButtons(Items(ui.customize), garage);
  PartRows(ui, garage, pictures);
  FreeSettings(ui, garage);
  Buying(ui, garage);

  // The menu reaches the garage through these hooks alone. Each holds a Ref and does nothing once
  // the garage is gone, so the menu may outlive it.
  engine::Ref<Customize> ref(garage);
  menu.garageHooks.checkDoors = [ref] {
    if (Customize* g = ref) g->CheckDoors();
  };
  menu.garageHooks.setCurrentCarOnly = [ref] {
    if (Customize* g = ref) g->SetCurrentCarOnly();
  };
  menu.garageHooks.closeBaggage = [ref] {
    if (Customize* g = ref) g->CloseBaggage();
  };
  menu.garageHooks.enableCameraRotation = [ref] {
    // The camera control is tested too, since the garage may exist without one.
    if (Customize* g = ref; g && g->camRotate) g->camRotate->EnableRotation();
  };
  // The holder object owns the component, so the caller must not delete it.
  return garage;
}

}  // namespace content::garage

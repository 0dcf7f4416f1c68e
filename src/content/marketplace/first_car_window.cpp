#include "content/marketplace/first_car_window.h"

#include <memory>
#include <string>

#include "content/asset_paths.h"
#include "content/car/garage_assets.h"
#include "content/garage/photo_camera.h"
#include "content/theme/icons.h"
#include "content/theme/theme_sprites.h"
#include "content/ui_kit/buttons.h"
#include "content/ui_kit/graphics.h"
#include "content/ui_kit/layout.h"
#include "content/ui_kit/localized_text.h"
#include "content/ui_kit/panels.h"
#include "engine/core/game_object.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/render_system.h"
#include "game/garage/customize.h"
#include "game/progression/first_car_detail.h"
#include "game/progression/first_car_listings.h"

namespace content::marketplace {

using namespace ui_kit;
using engine::GameObject;
using game::FirstCarData;
namespace icons = theme::icons;
namespace palette = theme::palette;
namespace typography = theme::typography;
using theme::ThemeSprite;

namespace {

constexpr Vector2 kWindowSize{1560, 940};

// Renders the garage's display car wearing a listing's parts, for its pictures: the car is put
// in the listing's parts, photographed from the front three-quarter, and put back as it was.
class ListingCamera {
 public:
  std::shared_ptr<engine::ui::Sprite> Shoot(const FirstCarData& listing, int width, int height) {
    // Without a device (a headless run that takes no screenshots) there is nothing to draw with.
    if (!engine::RenderSystem::Main().device()) return nullptr;
    game::Customize* garage = game::Customize::instance;
    if (!garage || !garage->Prepare() || !garage->showroom) return nullptr;
    if (!camera_) {
      camera_ = garage::PhotoCamera("ListingCamera", garage->showroom->transform(), 36.0f,
                                    engine::Color::FromBytes(20, 26, 40));
      camera_->transform()->setPosition({-4.6f, 1.9f, 5.6f});
      camera_->transform()->LookAt({0, 0.55f, 0});
    }
    const bool wasShown = garage->showroom->activeSelf();
    garage->showroom->SetActive(true);
    for (auto [kind, index] : game::PartsOf(listing)) garage->Handle(kind, index);
    auto picture = garage::TakePhoto(camera_, width, height);
    garage->SetCurrentCarOnly();
    garage->showroom->SetActive(wasShown);
    return picture;
  }

 private:
  engine::Camera* camera_ = nullptr;
};

engine::ui::Text* ValueText(RectTransform* row, const TextStyle& style) {
  RectTransform* value = Place(Element("Value", row), anchor::kRight, {-16, 0}, {360, row->sizeDelta().y});
  return AddText(value, "", Aligned(style, engine::ui::TextAnchor::MiddleRight));
}

GameObject* Card(engine::Transform* content, const FirstCarData& listing, int slot) {
  RectTransform* card = Place(Element("Card" + std::to_string(slot), content), anchor::kTop,
                              {0, -static_cast<float>(slot) * 146.0f}, {1440, 136});
  AddRow(card);
  auto* view = card->gameObject()->AddComponent<game::FirstCarContent>();
  view->carData = listing;
  RectTransform* picture = Place(Element("Picture", card), anchor::kLeft, {10, 0}, {192, 120});
  view->smallImg = AddImage(picture, nullptr, engine::Color::White());
  RectTransform* title = Place(Element("Title", card), anchor::kLeft, {224, 0}, {560, 120});
  view->advertTitle = AddText(title, "", Aligned(Bold(typography::kBodySize), engine::ui::TextAnchor::MiddleLeft));
  // The title is the listing's own text in the player's language.
  auto* localized = title->gameObject()->AddComponent<LocalizedText>();
  localized->prefix = game::FirstCarDetail::TitleOf(listing);
  localized->Refresh();
  RectTransform* price = Place(Element("Price", card), anchor::kRight, {-300, 0}, {300, 80});
  view->priceTitle = AddMoneyPill(price);
  ButtonParts examine = PillButton("Examine", card, palette::kAccent, icons::kImage, "market_examine",
                                   typography::kButtonSize - 14);
  Place(examine.rect, anchor::kRight, {-14, 0}, {260, 96});
  view->examineBtn = examine.button;
  // Made while the menu runs, the label's text component was enabled before its key was set.
  if (auto* label = examine.label->GetComponent<LocalizedText>()) label->Refresh();
  return card->gameObject();
}

RectTransform* FeatureRow(RectTransform* details, const std::string& name, const std::string& key, int row) {
  RectTransform* line = Place(Element(name, details), anchor::kTopRight, {-40, -190 - row * 64.0f}, {700, 58});
  AddRow(line);
  RectTransform* caption = Place(Element("Caption", line), anchor::kLeft, {18, 0}, {300, 58});
  AddLabel(caption, key, Aligned(Regular(typography::kBodySize), engine::ui::TextAnchor::MiddleLeft));
  return line;
}

GameObject* Stamp(RectTransform* details, const std::string& name, const std::string& key) {
  RectTransform* stamp = Place(Element(name, details), anchor::kCenter, {-360, 40}, {560, 170});
  AddShape(stamp, ThemeSprite::Card, palette::kCancel.WithAlpha(0.92f), "Back")->raycastTarget = false;
  AddLabel(Layer("Text", stamp), key, Bold(typography::kHeadingSize + 30));
  stamp->setLocalEulerAngles({0, 0, 14});
  stamp->gameObject()->SetActive(false);
  return stamp->gameObject();
}

void Details(game::FirstCarDetail& window, RectTransform* root) {
  RectTransform* details = Stretch(Element("Details", root), {20, 20, 20, 70});
  // Opaque, so the list does not show through.
  AddShape(details, ThemeSprite::Card, palette::kPanelBottom.WithAlpha(1.0f), "Base")->raycastTarget = true;
  AddShape(details, ThemeSprite::Panel, engine::Color::White(), "Back");
  window.details = details;
  RectTransform* picture = Place(Element("Picture", details), anchor::kLeft, {40, -20}, {680, 430});
  window.bigImg = AddImage(picture, nullptr, engine::Color::White());
  RectTransform* title = Place(Element("Title", details), anchor::kTop, {0, -40}, {1400, 70});
  window.title = AddText(title, "", Bold(typography::kHeadingSize - 6));
  RectTransform* price = Place(Element("Price", details), anchor::kTopRight, {-40, -110}, {360, 70});
  window.priceDetail = AddMoneyPill(price);
  const TextStyle value = Bold(typography::kBodySize);
  window.model = ValueText(FeatureRow(details, "Model", "market_model", 0), value);
  window.year = ValueText(FeatureRow(details, "Year", "market_year", 1), value);
  window.fuel = ValueText(FeatureRow(details, "Fuel", "market_fuel", 2), value);
  window.km = ValueText(FeatureRow(details, "Km", "market_km", 3), value);
  window.hp = ValueText(FeatureRow(details, "Hp", "market_hp", 4), value);
  window.cc = ValueText(FeatureRow(details, "Cc", "market_cc", 5), value);
  window.carColor = ValueText(FeatureRow(details, "Color", "market_color", 6), value);
  ButtonParts back = PillButton("Back", details, palette::kNeutralButton, icons::kArrowLeft, "market_back");
  Place(back.rect, anchor::kBottomLeft, {60, 36}, {360, 110});
  OnClick(back.button, &window, &game::FirstCarDetail::Back);
  ButtonParts buy = PillButton("Buy", details, palette::kConfirm, icons::kCheck, "market_buy");
  Place(buy.rect, anchor::kBottomRight, {-60, 36}, {480, 110});
  OnClick(buy.button, &window, &game::FirstCarDetail::BuyThis);
  window.soldEN = Stamp(details, "SoldEN", "sold_stamp_en");
  window.soldTR = Stamp(details, "SoldTR", "sold_stamp_tr");
  details->gameObject()->SetActive(false);
}

}  // namespace

engine::Prefab FirstCarMarketplace() {
  return [](engine::Transform* parent) {
    WindowParts parts = Window("FirstCar", parent, kWindowSize, icons::kCar, "market_title", 720);
    RectTransform* root = parts.root;
    auto* window = root->gameObject()->AddComponent<game::FirstCarDetail>();
    window->titleObj = root->Find("Ribbon") ? root->Find("Ribbon")->gameObject() : nullptr;
    RectTransform* note = Place(Element("Note", root), anchor::kTop, {0, -70}, {1400, 60});
    AddLabel(note, "market_note", Regular(typography::kBodySize));
    RectTransform* list = Stretch(Element("List", root), {40, 40, 40, 140});
    window->scrollObj = list->gameObject();
    window->content = list;
    Details(*window, root);

    const car::GarageAssets& assets = car::ShippedGarageAssets();
    if (auto loaded = game::FirstCarListings::Load(AssetDirectory() / game::FirstCarListings::kAssetFile,
                                                   assets.catalogue)) {
      window->listings = std::move(loaded->listings);
    }
    auto camera = std::make_shared<ListingCamera>();
    window->picture = [camera](FirstCarData& listing) {
      listing.carSpriteBig = camera->Shoot(listing, 680, 430);
      listing.carSpriteSmall = listing.carSpriteBig;
    };
    auto slot = std::make_shared<int>(0);
    window->card = [slot](engine::Transform* content, const FirstCarData& listing) {
      return Card(content, listing, (*slot)++);
    };
    return root->gameObject();
  };
}

}  // namespace content::marketplace

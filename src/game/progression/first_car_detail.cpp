#include "game/progression/first_car_detail.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/localization.h"
#include "engine/platform/number_format.h"
#include "engine/platform/preferences.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "game/data/save_manager.h"
#include "game/data/singleton.h"
#include "game/data/utils_economy.h"
#include "game/garage/customize.h"
#include "game/menu/run_once_window.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"
#include "game/menu/utils_transitions.h"

namespace game {
namespace {

bool Turkish() { return engine::Preferences::GetInt("language", 0) == 1; }

std::string Localised(std::string_view key) {
  engine::Localization* texts = engine::Localization::Instance();
  return texts ? texts->Get(key) : std::string(key);
}

void Set(const engine::Ref<engine::ui::Text>& text, std::string value) {
  if (text) text->text = std::move(value);
}

}  // namespace

const std::string& FirstCarDetail::TitleOf(const FirstCarData& listing) {
  return Turkish() ? listing.descriptionTR : listing.descriptionEN;
}

void FirstCarContent::Start() {
  if (examineBtn) examineBtn->onClick.Subscribe(this, &FirstCarContent::Examine);
  if (smallImg && carData.carSpriteSmall) smallImg->sprite = carData.carSpriteSmall;
  Set(advertTitle, FirstCarDetail::TitleOf(carData));
  Set(priceTitle, engine::Format("{0:N0}", carData.price));
}

void FirstCarContent::Examine() {
  if (FirstCarDetail* window = FirstCarDetail::instance) window->ShowDetails(carData);
  PlayButtonSoundIfAny();
}

void FirstCarDetail::Awake() { ClaimInstance(instance, this); }

std::vector<int> FirstCarDetail::Draw(int listings, const std::function<int(int)>& uniformBelow) {
  std::vector<int> drawn;
  if (listings < kShown) return drawn;
  for (int k = 0; k < kShown; ++k) {
    int pick = uniformBelow(listings);
    while (std::find(drawn.begin(), drawn.end(), pick) != drawn.end()) pick = uniformBelow(listings);
    drawn.push_back(pick);
  }
  return drawn;
}

void FirstCarDetail::Start() {
  isSoldOut = false;
  // A generator of its own: the listings drawn on a first start must not shift the game's seeded
  // draws (the parked cars of the first level played) that scripted runs repeat.
  std::mt19937 generator{std::random_device{}()};
  list = Draw(static_cast<int>(listings.size()), [&generator](int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(generator);
  });
  if (list.empty()) engine::Log::Error("first-car marketplace: {} listings, too few to draw {}", listings.size(), kShown);
  for (int index : list) {
    FirstCarData& listing = listings[static_cast<std::size_t>(index)];
    if (picture) picture(listing);
    if (card) card(content, listing);
  }
}

void FirstCarDetail::ShowDetails(const FirstCarData& listing) {
  if (isSoldOut) return;
  if (details) details->gameObject()->SetActive(true);
  if (bigImg && listing.carSpriteBig) bigImg->sprite = listing.carSpriteBig;
  Set(title, TitleOf(listing));
  Set(priceDetail, engine::Format("{0:N0}", listing.price));
  Set(model, Utils::GetCarModel(listing.model));
  Set(year, std::to_string(listing.year));
  Set(fuel, Localised(EnumName(listing.fuelType)));
  Set(km, engine::Format("{0:N0}", listing.km));
  Set(hp, Utils::GetHorsePower(listing.hp));
  Set(cc, Utils::GetEngineCapacity(listing.cc));
  Set(carColor, Localised(EnumName(listing.color)));
  SetCarDetails(listing);
}

void FirstCarDetail::SetCarDetails(const FirstCarData& listing) {
  firstCarFeatures = FirstCarFeatures{listing.model, listing.year, listing.fuelType, listing.km, listing.hp, listing.cc};
  fcd = listing;
}

void FirstCarDetail::Back() {
  if (isSoldOut) return;
  if (details) details->gameObject()->SetActive(false);
  PlayButtonSoundIfAny();
}

void FirstCarDetail::BuyThis() {
  if (isSoldOut) return;
  isSoldOut = true;
  if (titleObj) titleObj->SetActive(false);
  if (scrollObj) scrollObj->SetActive(false);
  engine::GameObject* stamp = Turkish() ? soldTR.get() : soldEN.get();
  if (stamp) {
    stamp->transform()->setLocalScale(engine::Vector3(0.0f));
    engine::TweenLocalScale(stamp->transform(), engine::Vector3(1.0f), 0.5f).SetEase(engine::Ease::OutBounce);
    stamp->SetActive(true);
    if (SoundManager* sound = SoundManager::instance) sound->PlayPurchaseSound();
  }
  if (SaveManager* save = SaveManager::instance) save->SaveFirstCarDetails(firstCarFeatures);
  if (Customize* garage = Customize::instance) garage->SetFirstCarDetails(fcd);
  closeIn_ = kCloseSeconds;
  // The window has run: it never opens again.
  if (auto* once = GetComponent<RunOnceWindow>()) {
    once->Finish();
  } else {
    engine::Preferences::SetInt("firstCar", 1);
  }
}

void FirstCarDetail::Update() {
  const float dt = engine::Time::deltaTime;
  if (closeIn_ >= 0.0f) {
    closeIn_ -= dt;
    if (closeIn_ < 0.0f) {
      if (UIManager* ui = UIManager::instance) Utils::AlphaMenuOff(ui->blueBackground, details);
      // Once the details have slid away the window is no longer over the menu.
      hideIn_ = 1.0f;
    }
  } else if (hideIn_ >= 0.0f) {
    hideIn_ -= dt;
    if (hideIn_ < 0.0f) gameObject()->SetActive(false);
  }
}

}  // namespace game

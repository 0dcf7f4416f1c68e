#pragma once

#include <functional>
#include <random>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/first_car_features.h"
#include "game/progression/first_car_data.h"

namespace game {

// One listing card of the marketplace's list: the listing's picture, title and asking price,
// and a button that opens the listing's details.
class FirstCarContent : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  FirstCarData carData;
  Ref<engine::ui::Image> smallImg;
  Ref<engine::ui::Text> advertTitle;
  Ref<engine::ui::Text> priceTitle;
  Ref<engine::ui::Button> examineBtn;

  void Start() override;
  // Opens the details for this card's listing.
  void Examine();
};

// The first-car marketplace window, opened by the menu on the very first start: five listings
// drawn from the authored ones, a details panel, and taking a car: the sold stamp (in the
// player's language, with its sound), the "fc" record, the listing's parts fitted to the player's
// car free of charge, and three seconds later the window leaves. The player's money is not
// touched: the asking price is only shown.
class FirstCarDetail : public engine::Component {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  static inline Ref<FirstCarDetail> instance;
  static constexpr int kShown = 5;
  static constexpr float kCloseSeconds = 3.0f;

  // The listing templates (at least sixteen).
  std::vector<FirstCarData> listings;
  // Makes a card for a listing under `content` (set by the scene); the card carries a
  // FirstCarContent. Before that, `picture` (when set) renders the listing's pictures.
  std::function<engine::GameObject*(engine::Transform* content, const FirstCarData& listing)> card;
  std::function<void(FirstCarData& listing)> picture;

  Ref<engine::GameObject> titleObj;
  Ref<engine::GameObject> scrollObj;
  Ref<engine::Transform> content;
  Ref<engine::ui::RectTransform> details;
  Ref<engine::GameObject> soldTR;
  Ref<engine::GameObject> soldEN;
  Ref<engine::ui::Text> title, priceDetail, model, year, fuel, km, hp, cc, carColor;
  Ref<engine::ui::Image> bigImg;

  std::vector<int> list;
  FirstCarFeatures firstCarFeatures;
  FirstCarData fcd;
  bool isSoldOut = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Draws kShown distinct listing indices in [0, listings) in the order drawn.
  static std::vector<int> Draw(int listings, const std::function<int(int)>& uniformBelow);

  void Back();
  void BuyThis();
  void SetCarDetails(const FirstCarData& listing);
  // Opens the details panel for a listing (a card's Examine).
  void ShowDetails(const FirstCarData& listing);
  // The listing's title in the player's language.
  static const std::string& TitleOf(const FirstCarData& listing);

 private:
  float closeIn_ = -1.0f;
  float hideIn_ = -1.0f;
};

}  // namespace game

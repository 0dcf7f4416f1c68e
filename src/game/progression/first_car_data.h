#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <memory>
#include <string>

#include "engine/ui/sprite.h"
#include "game/data/enums.h"

namespace game {

// One authored listing of the first-car marketplace: its pictures (rendered from the car in the
// listing's parts), titles in both languages, asking price, features, and the part selection the
// car comes with (indices of the garage catalogue; 0 is the part a new car has).
struct FirstCarData {
  std::shared_ptr<engine::ui::Sprite> carSpriteSmall;
  std::shared_ptr<engine::ui::Sprite> carSpriteBig;
  std::string descriptionEN;
  std::string descriptionTR;
  std::int32_t price = 0;
  Enums::CarModel model = Enums::CarModel::_14;
  std::int32_t year = 0;
  Enums::FuelType fuelType = Enums::FuelType::gas;
  std::int32_t km = 0;
  Enums::HorsePower hp = Enums::HorsePower::_51_71;
  Enums::EngineCapacity cc = Enums::EngineCapacity::_1372;
  Enums::Color color = Enums::Color::white;
  std::int32_t spoilerIndex = 0;
  std::int32_t colorIndex = 0;
  std::int32_t rimIndex = 0;
  std::int32_t stickerIndex = 0;
  std::int32_t hoodIndex = 0;
  std::int32_t exhaustIndex = 0;
  std::int32_t baggageIndex = 0;
  std::int32_t windowColorIndex = 0;
  std::int32_t grillIndex = 0;
};

// The listing's part index of each kind, in the order of CarParts.
inline std::array<std::pair<CarParts, int>, 9> PartsOf(const FirstCarData& car) {
  return {{{CarParts::SPOILER, car.spoilerIndex},
           {CarParts::CAR_COLOR, car.colorIndex},
           {CarParts::RIM, car.rimIndex},
           {CarParts::STICKER, car.stickerIndex},
           {CarParts::HOOD, car.hoodIndex},
           {CarParts::EXHAUST, car.exhaustIndex},
           {CarParts::BAGGAGE, car.baggageIndex},
           {CarParts::WINDOW_COLOR, car.windowColorIndex},
           {CarParts::GRILL, car.grillIndex}}};
}

}  // namespace game

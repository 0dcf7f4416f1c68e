#include "game/data/utils_economy.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"

namespace game {
namespace {

// The record of car `carIndex` in the live car data, or null (with an error) when there is none.
CarDataSlots* LiveCar(int carIndex) {
  SaveManager* save = SaveManager::instance;
  if (!save || !save->carData) {
    engine::Log::Error("economy: there is no save manager with car data");
    return nullptr;
  }
  auto& cars = save->carData->carDatas;
  if (carIndex < 0 || static_cast<std::size_t>(carIndex) >= cars.size()) {
    engine::Log::Error("economy: there is no car {}", carIndex);
    return nullptr;
  }
  return &cars[static_cast<std::size_t>(carIndex)];
}

struct RankText {
  const char* key;
  int r, g, b;
};

// From a pale red at the lowest rank through yellow to green at the top.
constexpr std::array<RankText, 8> kRankTexts{{
    {"beginner", 255, 140, 140},
    {"amateur", 255, 175, 140},
    {"disciple", 255, 200, 140},
    {"rookie", 255, 220, 140},
    {"driftking", 255, 255, 140},
    {"f1racer", 220, 255, 140},
    {"pilot", 200, 255, 140},
    {"master", 0, 255, 0},
}};

}  // namespace

void Utils::BuySomething(CarParts obj, int carIndex, int price, int partIndex) {
  SaveManager* save = SaveManager::instance;
  if (!save) {
    engine::Log::Error("economy: there is no save manager; nothing bought");
    return;
  }
  save->AddMoney(-std::int64_t{price});
  OnPartBought.Invoke(obj, carIndex, partIndex);
  if (CarDataSlots* car = LiveCar(carIndex)) OwnAndSelect(*car, obj, partIndex);
  save->SaveCars();
  save->SaveGameData();
}

void Utils::GetFreeSomething(CarParts obj, int carIndex, int partIndex) {
  if (CarDataSlots* car = LiveCar(carIndex)) OwnAndSelect(*car, obj, partIndex);
}

void Utils::UnlockAllParts(int carIndex) {
  CarDataSlots* car = LiveCar(carIndex);
  if (!car) return;
  for (CarParts kind : kAllCarParts) {
    OwnershipFlags& flags = *SlotOf(*car, kind)->owned;
    if (flags) flags->assign(flags->size(), true);
  }
}

std::string Utils::GetCarModel(Enums::CarModel model) {
  switch (model) {
    case Enums::CarModel::_14: return "1.4";
    case Enums::CarModel::_14ie: return "1.4 ie";
    case Enums::CarModel::_16: return "1.6";
    case Enums::CarModel::_16ie: return "1.6 ie";
    case Enums::CarModel::S: return "S";
  }
  return "1.6 ie";
}

std::string Utils::GetHorsePower(Enums::HorsePower hp) {
  switch (hp) {
    case Enums::HorsePower::_51_71: return "51 - 71 hp";
    case Enums::HorsePower::_71: return "71 hp";
    case Enums::HorsePower::_80: return "80 hp";
    case Enums::HorsePower::_83: return "83 hp";
  }
  return "83 hp";
}

std::string Utils::GetEngineCapacity(Enums::EngineCapacity cc) {
  switch (cc) {
    case Enums::EngineCapacity::_1372: return "1372 cc";
    case Enums::EngineCapacity::_1581: return "1581 cc";
    case Enums::EngineCapacity::_1601_1800: return "1601-1800 cc";
  }
  return "1601-1800 cc";
}

void Utils::GetSkillName(int i, engine::ui::Text* text) {
  if (!text || i < 0 || static_cast<std::size_t>(i) >= kRankTexts.size()) return;
  const RankText& rank = kRankTexts[static_cast<std::size_t>(i)];
  engine::Localization* texts = engine::Localization::Instance();
  text->text = texts ? texts->Get(rank.key) : std::string(rank.key);
  text->color = engine::Color::FromBytes(rank.r, rank.g, rank.b);
}

}  // namespace game

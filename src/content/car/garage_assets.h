#pragma once

#include <optional>
#include <string_view>

#include "game/data/part_catalogues.h"
#include "game/data/price_data.h"
#include "game/garage/garage_catalogue.h"

namespace content::car {

// The garage catalogue turned into what the garage and the level car use: part templates,
// colour lists, sticker textures and prices.
struct GarageAssets {
  game::GarageCatalogue catalogue;
  game::SpoilerData spoilerData;
  game::ColorData carColorData;
  game::RimData rimData;
  game::StickerData stickerData;
  game::HoodData hoodData;
  game::ExhaustData exhaustData;
  game::ColorData windowColorData;
  game::GrillData grillData;
  game::PriceData priceData;
};

// Builds the templates of a catalogue. Nothing, with one error line naming `source` and the
// entry, when an entry names a design the game cannot build.
std::optional<GarageAssets> AssetsFromCatalogue(const game::GarageCatalogue& catalogue, std::string_view source);

// The shipped catalogue and price list (assets/garage), read once per run. A file that is
// missing or refused leaves every list empty (the garage then shows only the car as it is and
// sells nothing) after its one error line.
const GarageAssets& ShippedGarageAssets();

}  // namespace content::car

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/data/enums.h"
#include "game/data/price_data.h"

namespace game {

// What the garage sells, as data: for every part kind the design of each index (entry 0 is what
// a new car has), the paint and tint colours, and the price list. The designs are names that
// the car content turns into models and pictures; the lengths must be those of the first-run
// car record (CatalogueSizes), so that every index has an ownership flag.
//
// Catalogue asset form (every member required):
//   {"spoilers": ["none", "lip", ...], "carColors": ["#B81410", ...], "rims": [...],
//    "stickers": [...], "hoods": [...], "exhausts": [...], "baggages": [...],
//    "windowColors": ["#1A212A8C", ...], "grills": [...]}
// Designs are distinct non-empty names within a kind; colours are "#RRGGBB" or "#RRGGBBAA".
// "stickers" lists the sticker designs only: sticker index 0 is no sticker, index k design k-1.
//
// Price asset form: the fields of PriceData by name. The per-part arrays are as long as their
// kind's index count; entry 0 (the part a new car has) costs 0, every other part at least 1 and
// no less than the one before it (parts are listed from plain to special); single prices are at
// least 1; every value is a whole number within 32 bits.
struct GarageCatalogue {
  static constexpr const char* kAssetFile = "garage/catalogue.json";
  static constexpr const char* kPriceFile = "garage/prices.json";

  std::vector<std::string> spoilers;
  std::vector<engine::Color> carColors;
  std::vector<std::string> rims;
  std::vector<std::string> stickers;
  std::vector<std::string> hoods;
  std::vector<std::string> exhausts;
  std::vector<std::string> baggages;
  std::vector<engine::Color> windowColors;
  std::vector<std::string> grills;

  // How many part indices a kind has (stickers: one more than designs); 0 outside the nine.
  int Count(CarParts kind) const;

  // Nothing, with one error line naming the file and the entry at fault, when the file is
  // missing or breaks the form above.
  static std::optional<GarageCatalogue> Load(const std::filesystem::path& file);
  static std::optional<GarageCatalogue> Parse(std::string_view json, std::string_view source);
};

// The price of part `index` of a kind, as the garage charges it (one price for every colour and
// every sticker); 0 for an index or kind outside the list.
std::int32_t PriceOf(const PriceData& prices, CarParts kind, int index);

// Reads the price list, checking it against the catalogue as described above. Nothing, with one
// error line naming the file and the entry at fault, when it is missing or breaks the form.
std::optional<PriceData> LoadPriceData(const std::filesystem::path& file, const GarageCatalogue& catalogue);
std::optional<PriceData> ParsePriceData(std::string_view json, std::string_view source,
                                        const GarageCatalogue& catalogue);

}  // namespace game

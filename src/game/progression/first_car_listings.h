#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "game/progression/first_car_data.h"

namespace game {

struct GarageCatalogue;

// The authored listings of the first-car marketplace (without their pictures, which are
// rendered from the car when the window opens).
//
// Asset form: {"listings": [listing, ...]} with at least kListingCount listings, each
//   {"descriptionEN": "...", "descriptionTR": "...", "price": 38500, "model": "_14ie",
//    "year": 1994, "fuelType": "gas", "km": 168500, "hp": "_71", "cc": "_1372", "color": "red",
//    "parts": {"spoiler": 1, "color": 0, "rim": 1, "sticker": 0, "hood": 0, "exhaust": 0,
//              "baggage": 0, "windowColor": 1, "grill": 0}}
// Titles are non-empty text; price and km whole numbers from 0, year from 1950 to 2100 (all
// within 32 bits); the enumerations by value name; every part index names an entry of the
// garage catalogue.
struct FirstCarListings {
  static constexpr int kListingCount = 16;
  static constexpr const char* kAssetFile = "progression/first_cars.json";

  std::vector<FirstCarData> listings;

  // Nothing, with one error line naming the file and the listing at fault, when the file is
  // missing or breaks the form above.
  static std::optional<FirstCarListings> Load(const std::filesystem::path& file, const GarageCatalogue& catalogue);
  static std::optional<FirstCarListings> Parse(std::string_view json, std::string_view source,
                                               const GarageCatalogue& catalogue);
};

}  // namespace game

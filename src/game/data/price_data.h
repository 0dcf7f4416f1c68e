#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The author-filled price list, in whole money units. Per-part arrays are indexed like the
// matching catalogue; colours and stickers have one price for all. carPrices, airportPrice and
// cityPrice are carried in the catalogue but nothing reads them.
struct PriceData {
  std::vector<std::int32_t> carPrices;
  std::vector<std::int32_t> spoilerPrices;
  std::int32_t carColorPrice = 0;
  std::vector<std::int32_t> rimPrices;
  std::int32_t stickerPrice = 0;
  std::vector<std::int32_t> hoodPrices;
  std::vector<std::int32_t> exhaustPrices;
  std::vector<std::int32_t> baggagePrices;
  std::vector<std::int32_t> windowColorPrices;
  std::vector<std::int32_t> grillPrices;
  std::int32_t airportPrice = 0;
  std::int32_t cityPrice = 0;
};

}  // namespace game

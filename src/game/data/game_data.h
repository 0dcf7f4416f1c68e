#pragma once

#include <cstdint>

namespace game {

// The player's progress, saved as "gd". A snapshot: the save manager keeps the live values in its
// own fields and builds a fresh record at every save. Field order is the stored order.
struct GameData {
  std::uint8_t ownedCarIndex = 0;
  std::int32_t playerMoney = 0;
  std::int32_t skillLevel = 0;  // an Enums::SkillLevel value
  std::int32_t unlockedParking = 0;
  std::int32_t unlockedSlalom = 0;
  std::int32_t unlockedDrift = 0;
  bool isRemovedAds = false;
  bool isAirport = false;
  bool isCity = false;
  bool isPurchasedAllParts = false;

  bool operator==(const GameData&) const = default;
};

}  // namespace game

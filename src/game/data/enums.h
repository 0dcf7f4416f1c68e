#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The game's shared enumerations. Values count from 0 without gaps; names that would start with a
// digit start with an underscore. The stored records write enumeration fields as these names.
struct Enums {
  enum class LevelTypes : std::int32_t { Parking = 0, Slalom = 1, Drift = 2 };

  enum class FreeMaps : std::int32_t { Airport = 0, City = 1 };

  // The rank ladder, lowest first.
  enum class SkillLevel : std::int32_t {
    Beginner = 0,
    Amateur = 1,
    Disciple = 2,
    Rookie = 3,
    DriftKing = 4,
    F1Racer = 5,
    Pilot = 6,
    Master = 7,
  };

  enum class FuelType : std::int32_t { gas = 0, gasAndLpg = 1 };

  // Engine variant of the one car model.
  enum class CarModel : std::int32_t { _14 = 0, _14ie = 1, _16 = 2, _16ie = 3, S = 4 };

  enum class HorsePower : std::int32_t { _51_71 = 0, _71 = 1, _80 = 2, _83 = 3 };

  enum class EngineCapacity : std::int32_t { _1372 = 0, _1581 = 1, _1601_1800 = 2 };

  // Body colour named in a first-car listing.
  enum class Color : std::int32_t {
    white = 0,
    red = 1,
    yellow = 2,
    green = 3,
    beige = 4,
    blue = 5,
    black = 6,
    smoked = 7,
    burgundy = 8,
    pink = 9,
    orange = 10,
  };
};

// The nine part kinds the garage sells; each selects one ownership array and one selected index
// of a car's record (see CarDataSlots).
enum class CarParts : std::int32_t {
  SPOILER = 0,
  CAR_COLOR = 1,
  RIM = 2,
  STICKER = 3,
  HOOD = 4,
  EXHAUST = 5,
  BAGGAGE = 6,
  WINDOW_COLOR = 7,
  GRILL = 8,
};

// Garage object kinds; part of the data vocabulary, no behaviour switches on it.
enum class GarageObjects : std::int32_t {
  WHEEL = 0,
  SPOILER = 1,
  CAR_COLOR = 2,
  STICKER = 3,
  WINDOW_COLOR = 4,
  CAMBER = 5,
  SUSPENSION = 6,
  SCOOP = 7,
};

// The value names of each enumeration, indexed by value.
template <class E>
struct EnumNames;

template <>
struct EnumNames<Enums::LevelTypes> {
  static constexpr std::array<std::string_view, 3> names{"Parking", "Slalom", "Drift"};
};
template <>
struct EnumNames<Enums::FreeMaps> {
  static constexpr std::array<std::string_view, 2> names{"Airport", "City"};
};
template <>
struct EnumNames<Enums::SkillLevel> {
  static constexpr std::array<std::string_view, 8> names{"Beginner", "Amateur", "Disciple", "Rookie",
                                                         "DriftKing", "F1Racer",  "Pilot",    "Master"};
};
template <>
struct EnumNames<Enums::FuelType> {
  static constexpr std::array<std::string_view, 2> names{"gas", "gasAndLpg"};
};
template <>
struct EnumNames<Enums::CarModel> {
  static constexpr std::array<std::string_view, 5> names{"_14", "_14ie", "_16", "_16ie", "S"};
};
template <>
struct EnumNames<Enums::HorsePower> {
  static constexpr std::array<std::string_view, 4> names{"_51_71", "_71", "_80", "_83"};
};
template <>
struct EnumNames<Enums::EngineCapacity> {
  static constexpr std::array<std::string_view, 3> names{"_1372", "_1581", "_1601_1800"};
};
template <>
struct EnumNames<Enums::Color> {
  static constexpr std::array<std::string_view, 11> names{"white", "red",      "yellow", "green",
                                                          "beige", "blue",     "black",  "smoked",
                                                          "burgundy", "pink", "orange"};
};
template <>
struct EnumNames<CarParts> {
  static constexpr std::array<std::string_view, 9> names{"SPOILER", "CAR_COLOR", "RIM",          "STICKER", "HOOD",
                                                         "EXHAUST", "BAGGAGE",   "WINDOW_COLOR", "GRILL"};
};
template <>
struct EnumNames<GarageObjects> {
  static constexpr std::array<std::string_view, 8> names{"WHEEL",  "SPOILER",    "CAR_COLOR", "STICKER",
                                                         "WINDOW_COLOR", "CAMBER", "SUSPENSION", "SCOOP"};
};

// The name of a value; empty for a value the enumeration does not name.
template <class E>
constexpr std::string_view EnumName(E value) {
  const auto i = static_cast<std::int64_t>(value);
  const auto& names = EnumNames<E>::names;
  return i >= 0 && i < static_cast<std::int64_t>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                                : std::string_view{};
}

// The value of a name (exact spelling); nothing for an unknown name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  const auto& names = EnumNames<E>::names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

// Whether the enumeration names the value.
template <class E>
constexpr bool IsNamedValue(E value) {
  return !EnumName(value).empty();
}

}  // namespace game

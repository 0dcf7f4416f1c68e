#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/enums.h"

namespace game {

// Ownership flags of one part kind, one per part index. Empty (no array) is distinct from an
// array of length 0: a record written before a kind existed has no array for it and stores null.
using OwnershipFlags = std::optional<std::vector<bool>>;

// One car's customisation: the selected index and the ownership flags of each part kind. Field
// order is the stored order.
struct CarDataSlots {
  bool iscu = false;  // stored with the record; nothing reads or writes it
  std::int32_t sp = 0;
  std::int32_t cc = 0;
  std::int32_t rm = 0;
  std::int32_t st = 0;
  std::int32_t hd = 0;
  std::int32_t ex = 0;
  std::int32_t bg = 0;
  std::int32_t wc = 0;
  std::int32_t gr = 0;
  OwnershipFlags spoilers;
  OwnershipFlags colors;
  OwnershipFlags rims;
  OwnershipFlags stickers;
  OwnershipFlags hoods;
  OwnershipFlags exhausts;
  OwnershipFlags baggages;
  OwnershipFlags windowColors;
  OwnershipFlags grills;

  bool operator==(const CarDataSlots&) const = default;
};

// The per-car customisation, saved as "cd": one element per car, indexed by car index.
struct CarData {
  std::vector<CarDataSlots> carDatas;

  bool operator==(const CarData&) const = default;
};

// The ownership array and selected index that one part kind uses in a car's record.
struct PartSlot {
  OwnershipFlags* owned;
  std::int32_t* selected;
};
struct ConstPartSlot {
  const OwnershipFlags* owned;
  const std::int32_t* selected;
};

// Nothing for a value outside SPOILER to GRILL.
std::optional<PartSlot> SlotOf(CarDataSlots& car, CarParts part);
std::optional<ConstPartSlot> SlotOf(const CarDataSlots& car, CarParts part);

// Every part kind, in the order of CarParts.
inline constexpr CarParts kAllCarParts[] = {
    CarParts::SPOILER, CarParts::CAR_COLOR, CarParts::RIM,          CarParts::STICKER, CarParts::HOOD,
    CarParts::EXHAUST, CarParts::BAGGAGE,   CarParts::WINDOW_COLOR, CarParts::GRILL,
};

// True when the flags exist, `index` lies inside them and its flag is set.
bool IsOwned(const OwnershipFlags& flags, int index);

// Sets the flag at `index`, creating the array or growing it (with false flags) as needed, so a
// catalogue entry beyond a short array can still be owned. A negative index changes nothing and
// returns false.
bool SetOwned(OwnershipFlags& flags, int index);

// Marks part `index` of kind `part` owned and selects it. False (and no change) for a kind outside
// the nine or a negative index.
bool OwnAndSelect(CarDataSlots& car, CarParts part, int index);

}  // namespace game

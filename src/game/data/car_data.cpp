#include "game/data/car_data.h"

#include <cstddef>

namespace game {
namespace {

template <class Slots, class Slot>
std::optional<Slot> Select(Slots& car, CarParts part) {
  switch (part) {
    case CarParts::SPOILER: return Slot{&car.spoilers, &car.sp};
    case CarParts::CAR_COLOR: return Slot{&car.colors, &car.cc};
    case CarParts::RIM: return Slot{&car.rims, &car.rm};
    case CarParts::STICKER: return Slot{&car.stickers, &car.st};
    case CarParts::HOOD: return Slot{&car.hoods, &car.hd};
    case CarParts::EXHAUST: return Slot{&car.exhausts, &car.ex};
    case CarParts::BAGGAGE: return Slot{&car.baggages, &car.bg};
    case CarParts::WINDOW_COLOR: return Slot{&car.windowColors, &car.wc};
    case CarParts::GRILL: return Slot{&car.grills, &car.gr};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PartSlot> SlotOf(CarDataSlots& car, CarParts part) { return Select<CarDataSlots, PartSlot>(car, part); }

std::optional<ConstPartSlot> SlotOf(const CarDataSlots& car, CarParts part) {
  return Select<const CarDataSlots, ConstPartSlot>(car, part);
}

bool IsOwned(const OwnershipFlags& flags, int index) {
  return flags && index >= 0 && static_cast<std::size_t>(index) < flags->size() && (*flags)[index];
}

bool SetOwned(OwnershipFlags& flags, int index) {
  if (index < 0) return false;
  if (!flags) flags.emplace();
  if (static_cast<std::size_t>(index) >= flags->size()) flags->resize(static_cast<std::size_t>(index) + 1, false);
  (*flags)[index] = true;
  return true;
}

bool OwnAndSelect(CarDataSlots& car, CarParts part, int index) {
  auto slot = SlotOf(car, part);
  if (!slot || !SetOwned(*slot->owned, index)) return false;
  *slot->selected = index;
  return true;
}

}  // namespace game

#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/data/enums.h"

namespace game {

// Keeps the menu's economy views in step with the player data: the money text of the UI
// reference holder shows the balance ("{0:n0}", current culture) from the first frame on, and
// flashes with the rising or falling money animation whenever the balance goes up or down (an
// unchanged balance only rewrites the text); a bought part closes the garage's buy button group.
// The player data only raises events; this listens while enabled.
class EconomyViews : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void MoneyChanged(std::int32_t oldValue, std::int32_t newValue);
  void PartBought(CarParts kind, int car, int part);
};

}  // namespace game

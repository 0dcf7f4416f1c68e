/*
 * Runs a visit to a free-drive map from the car to the payout. Init puts the first player car at
 * the mode's start pose and Start scatters the pickups. Between OnEnable and OnDisable each
 * MoneyAdd event goes through AddMoney into collectedMoney, and OnDisable turns that count into
 * money. The drawing of spots and the payment are free functions that take what they need as
 * arguments, apart from the save manager.
 */
#include "game/levels/free_drive_map.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "game/data/save_manager.h"
#include "game/levels/game_manager_airport.h"
#include "game/levels/game_manager_free.h"
#include "game/levels/level_start.h"
#include "game/levels/money_add.h"
#include "game/levels/money_pos.h"
#include "game/menu/utils_transitions.h"

namespace game {

std::vector<std::int32_t> RandomSpotOrder() {
  std::vector<std::int32_t> order;
  order.reserve(kMoneySpotCount);
  // Ends with each number from 0 to 19 in the list exactly once: Range leaves out its upper bound,
  // and a draw already in the list is repeated.
  while (order.size() < static_cast<std::size_t>(kMoneySpotCount)) {
    std::int32_t spot = engine::Random::Range(0, kMoneySpotCount);
    while (std::find(order.begin(), order.end(), spot) != order.end()) spot = engine::Random::Range(0, kMoneySpotCount);
    order.push_back(spot);
  }
  return order;
}

std::vector<std::int32_t> PickupSpots(const std::vector<std::int32_t>& order, std::size_t markers, std::int32_t count) {
  std::vector<std::int32_t> spots;
  for (std::int32_t spot : order) {
    if (static_cast<std::int32_t>(spots.size()) >= count) break;
    // Order 7, 2, 15, 0 with 8 markers and a count of 3 gives 7, 2, 0: 15 names no marker and is
    // passed over without using up the count.
    if (spot >= 0 && static_cast<std::size_t>(spot) < markers) spots.push_back(spot);
  }
  return spots;
}

bool PayCollectedMoney(std::int32_t collected) {
  if (collected <= 0) return false;
  SaveManager* save = SaveManager::instance;
  if (!save) {
    engine::Log::Warning("free drive: there is no save manager; {} collected pickups are not paid", collected);
    return false;
  }
  save->AddMoney(static_cast<std::int64_t>(collected) * kMoneyPerPickup);
  // The balance already holds the money, so a failed save still returns true; otherwise the caller
  // would keep its count and could pay it twice.
  if (!save->SaveGameData()) engine::Log::Error("free drive: the progress record could not be saved");
  return true;
}

template <class Mode>
void FreeDriveMap<Mode>::CollectedMoney(std::int32_t value) {
  collectedMoney = value;
  if (moneyAnim) Utils::MoneyUpAnim(moneyAnim->rectTransform());
}

template <class Mode>
void FreeDriveMap<Mode>::AddMoney() {
  CollectedMoney(collectedMoney + 1);
}

template <class Mode>
void FreeDriveMap<Mode>::Init() {
  const FreeMapRules rules = Mode::Rules();
  this->carPos = rules.start.position;
  this->carRot = rules.start.rotation;
  if (!this->playerCars || this->playerCars->cars.empty()) {
    this->CannotStart(rules.mode, "there is no player car template");
    return;
  }
  const PlacedCar car = PlacePlayerCar(this->playerCars->cars[0], rules.start);
  this->currentCar = car.vehicle;
  if (!car.root) this->CannotStart(rules.mode, "the player car template built nothing");
}

template <class Mode>
void FreeDriveMap<Mode>::GenerateRandomMoney() {
  randomMoney = RandomSpotOrder();
}

template <class Mode>
void FreeDriveMap<Mode>::CreateMoneys() {
  GenerateRandomMoney();
  if (!moneyPos) return;
  const std::vector<MoneyPos*> markers = moneyPos->GetComponentsInChildren<MoneyPos>();
  if (markers.empty()) return;
  const FreeMapRules rules = Mode::Rules();
  // The + 1 makes maxPickups reachable, as in Range(3, 8) for 3 to 7.
  const std::int32_t count = engine::Random::Range(rules.minPickups, rules.maxPickups + 1);
  const std::vector<std::int32_t> spots = PickupSpots(randomMoney, markers.size(), count);
  for (std::int32_t spot : spots) {
    const engine::Vector3 at = markers[static_cast<std::size_t>(spot)]->transform()->position();
    engine::Instantiate(money, at, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
  }
  engine::Log::Info("{}: {} pickups, on the markers {}", rules.mode, spots.size(), fmt::join(spots, ", "));
}

template <class Mode>
void FreeDriveMap<Mode>::Start() {
  CreateMoneys();
}

template <class Mode>
void FreeDriveMap<Mode>::OnEnable() {
  MoneyAdd::OnMoneyAdd.Subscribe(this, &FreeDriveMap::AddMoney);
}

template <class Mode>
void FreeDriveMap<Mode>::OnDisable() {
  // Cleared only when paid, so disabling the manager again pays nothing twice, and without a save
  // manager the count is kept.
  if (PayCollectedMoney(collectedMoney)) collectedMoney = 0;
  MoneyAdd::OnMoneyAdd.Unsubscribe(this, &FreeDriveMap::AddMoney);
}

// The members are defined in this source file, so a map type without a line here would fail to
// link.
template class FreeDriveMap<GameManagerAirport>;
template class FreeDriveMap<GameManagerFree>;

}  // namespace game

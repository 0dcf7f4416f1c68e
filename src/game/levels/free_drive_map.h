#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/ui/text.h"
#include "game/levels/level_session.h"
#include "game/levels/start_pose.h"

namespace game {

// What tells the two free-drive maps apart: the name used in log lines, the fixed start pose and
// how many pickups a visit shows (both bounds included).
struct FreeMapRules {
  std::string_view mode;
  StartPose start;
  std::int32_t minPickups = 0;
  std::int32_t maxPickups = 0;
};

// How many possible pickup spots a map offers: markers past these are never used.
inline constexpr std::int32_t kMoneySpotCount = 20;
// The money one pickup is worth when the map is left.
inline constexpr std::int32_t kMoneyPerPickup = 1000;

// A random order of the spot numbers 0 to kMoneySpotCount - 1: each draw is taken uniformly from
// the whole range and drawn again while it is already in the list.
std::vector<std::int32_t> RandomSpotOrder();
// The marker numbers the pickups stand on: the first `count` entries of `order` that name one of
// the map's `markers` markers. With at least kMoneySpotCount markers these are simply the first
// `count` entries; a map with fewer markers gets fewer pickups instead of spots that do not exist.
std::vector<std::int32_t> PickupSpots(const std::vector<std::int32_t>& order, std::size_t markers, std::int32_t count);
// Pays `collected` pickups into the save manager's balance and saves the progress record; nothing
// (and no save) when none was collected. Returns whether it paid.
bool PayCollectedMoney(std::int32_t collected);

// The manager of a free-drive map (GameManagerAirport, GameManagerFree): the car at the map's
// fixed start pose, a few money pickups on spots drawn from the map's markers, and no goal, clock
// or failure. Each pickup touched counts once and plays the floating text; what was collected is
// paid (1000 a pickup) and saved whenever the scene is left (main menu, restart, next level, the
// game closing), because leaving disables the manager. The pause panel, the settings and the
// back key work as in the levels.
//
// `Mode` gives its rules through `static FreeMapRules Rules()`.
template <class Mode>
class FreeDriveMap : public LevelMode<Mode> {
 public:
  // ---- scene ----
  engine::Ref<engine::ui::Text> moneyAnim;  // the floating text shown at each pickup
  engine::Ref<engine::GameObject> moneyPos;  // parent of the map's MoneyPos markers
  engine::Prefab money;                      // the pickup: a MoneyAdd with a trigger volume

  // ---- running state ----
  std::int32_t collectedMoney = 0;      // pickups collected in this visit
  std::vector<std::int32_t> randomMoney;  // a random order of the spot numbers

  std::int32_t CollectedMoney() const { return collectedMoney; }
  // Stores the count and plays the floating text.
  void CollectedMoney(std::int32_t value);
  // Handler of MoneyAdd::OnMoneyAdd: one more pickup collected.
  void AddMoney();

  // The fixed start pose and the player's car there, without a crash detector.
  void Init() override;
  // Nothing to check: the map has no end.
  void CheckLevel() override {}
  // The pickups: a fresh spot order, then a drawn number of copies of `money` on the first spots
  // of that order among the markers under `moneyPos` (none without markers).
  void CreateMoneys();
  // randomMoney = RandomSpotOrder().
  void GenerateRandomMoney();

  void Start() override;
  void OnEnable() override;
  // Pays out what was collected, then stops listening to the pickups.
  void OnDisable() override;
};

}  // namespace game

#pragma once

#include "engine/core/prefab.h"

namespace content::free_drive {

// The money pickup of the free-drive maps: a gold coin that spins (Rotate) over a soft green
// glow, under a faint beam of light that shows where it is from across the map, in a trigger
// volume that a MoneyAdd watches. Its root stands where the marker is, the coin at that height.
engine::Prefab MoneyPickupPrefab();

}  // namespace content::free_drive

#pragma once

#include <string>
#include <vector>

#include "content/parking/ground_geometry.h"
#include "game/driving/drift_driver.h"
#include "game/levels/layout_registry.h"

namespace content::drift {

using parking::GroundPose;
using parking::Vector2;

// The drift pad every arena is laid on: concrete from -kPadHalfSize to kPadHalfSize on x and z,
// ringed by a tyre wall just inside that edge.
inline constexpr float kPadHalfSize = 64.0f;

// What a barrier run is made of: stacks of old tyres, or concrete blocks. Both are obstacles
// ("engel"): hitting one ends the current drift and blocks scoring for two seconds.
enum class BarrierKind { Tyres, Concrete };

// A straight run of barrier from `a` to `b` on the ground.
struct BarrierRun {
  BarrierKind kind = BarrierKind::Tyres;
  Vector2 a{0.0f}, b{0.0f};
};

// A set of barriers placed beside a drift layout (the level list's barrier maps).
struct BarrierMap {
  std::string name;  // "drift_barriers_01" ...
  std::vector<BarrierRun> runs;
};

// One drift level's layout as data: the builder makes its markings from it, the barrier map
// stands beside it, and the tests drive its circles.
struct Arena {
  std::string name;  // "drift_01" ...
  std::string idea;  // what the arena asks of the player
  GroundPose start;  // the car's start, a run-up onto the first circle
  // The lines a steady drift takes, in driving order (two touching circles turned opposite
  // ways: a figure eight); painted on the pad.
  std::vector<game::DriftCircle> circles;
  int barrierMap = 0;  // index into DriftBarrierMaps()
};

const std::vector<BarrierMap>& DriftBarrierMaps();
// The drift arenas in play order, named drift_01 to drift_12: open pads with one circle first,
// then circles round islands, figure eights, and figure eights walled in tighter.
const std::vector<Arena>& DriftArenas();

// Registers every arena and every barrier map as a template under its name.
void RegisterDriftArenas(game::LayoutRegistry& registry);

}  // namespace content::drift

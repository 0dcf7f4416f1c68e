#pragma once

#include "content/drift/drift_arenas.h"
#include "engine/core/game_object.h"

namespace content::drift {

// A drift layout under `parent`, at its origin: the object named after the arena with the
// CarPosition (the start pose), the DriftCircles of its lines, and its paint (the circles with
// arrows the way round, the clipping point in the middle of each, the start box); an open pad
// also gets a cone at each clipping point.
engine::GameObject* BuildArena(const Arena& arena, engine::Transform* parent);

// A barrier map under `parent`: its runs of tyre stacks and concrete blocks, drawn as one mesh
// per kind, each run with a box collider on an object tagged with the obstacle tag.
engine::GameObject* BuildBarrierMap(const BarrierMap& map, engine::Transform* parent);

}  // namespace content::drift

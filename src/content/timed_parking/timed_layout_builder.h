#pragma once

#include <memory>

#include "content/parking/layout_def.h"
#include "content/timed_parking/timed_layout_def.h"
#include "engine/core/game_object.h"
#include "game/levels/parked_car_data.h"

namespace content::timed_parking {

// The bay as the parking builders see it: its painted lines, and as a target (its triggers).
parking::Bay PaintedBay(const TimedBay& bay);
parking::TargetBay AsTarget(const TimedBay& bay);

// Builds a timed layout under `parent`, in the parent's space: a root named after the layout
// holding the CarPosition (the start pose), the lot's surroundings as a parking layout has them
// (markings, parked cars, obstacles) and, in visiting order, one object per bay named "Bay 1",
// "Bay 2" ... at the bay's pose with a FinishPosition, the bay's painted-line outline and its
// TriggerFront and TriggerBack volumes (so the triggers under a bay's FinishPosition are that
// bay's).
engine::GameObject* BuildTimedLayout(const TimedLayout& layout,
                                     const std::shared_ptr<const game::ParkedCarData>& parkedCars,
                                     engine::Transform* parent);

}  // namespace content::timed_parking

#pragma once

#include <memory>
#include <string>

#include "content/parking/layout_def.h"
#include "engine/core/game_object.h"
#include "game/levels/parked_car_data.h"

namespace content::parking {

// Builds a layout under `parent`, in the parent's space: a root named after the layout holding
// the CarPosition (the start pose), the markings, the target bay with its triggers, the
// GenerateRandomCars with its spots (filled with `parkedCars` on its first frame), the always
// parked cars (templates of `parkedCars` taken in turn), the obstacles and the guide arrows
// along the route (see guide_arrows.h).
// An empty child of `parent` named `name`, standing at `pose` in the parent's space.
engine::GameObject* PosedChild(engine::Transform* parent, std::string name, const GroundPose& pose = {});

engine::GameObject* BuildLayout(const Layout& layout, const std::shared_ptr<const game::ParkedCarData>& parkedCars,
                                engine::Transform* parent);

// What a layout holds around its bay, under `root`: the markings, the GenerateRandomCars with its
// spots, the always parked cars and the obstacles (no start, no target bay). The timed parking
// lots are built from it too.
void BuildLayoutSurroundings(const Layout& layout, const std::shared_ptr<const game::ParkedCarData>& parkedCars,
                             engine::Transform* root);

}  // namespace content::parking

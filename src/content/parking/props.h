#pragma once

#include "content/parking/layout_def.h"
#include "engine/core/game_object.h"

namespace content::parking {

// The prop under `parent` at its pose: its visual and one static box collider covering its
// extent, on an object tagged with the obstacle tag, so that touching it ends the level. Low
// props (kerbs, islands) get boxes 0.5 m tall: the car's body boxes start above a kerb's top, and
// the body should touch the kerb before a wheel climbs on.
engine::GameObject* BuildProp(const Prop& prop, engine::Transform* parent);

}  // namespace content::parking

#pragma once

#include "engine/core/game_object.h"

namespace content::parking {

// The decoration around the lot, each group one object drawing merged meshes, with no
// colliders (the lot's kerb keeps the car away from all of it).
void BuildTrees(engine::Transform* parent);
void BuildLampPosts(engine::Transform* parent);
void BuildBuildings(engine::Transform* parent);
void BuildSkyDome(engine::Transform* parent);

}  // namespace content::parking

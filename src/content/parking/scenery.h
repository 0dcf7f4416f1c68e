#pragma once

#include "engine/core/game_object.h"

namespace content::parking {

// The decoration around the lot, each group one object drawing merged meshes, with no
// colliders (the lot's kerb keeps the car away from all of it).
void BuildTrees(engine::Transform* parent);
void BuildLampPosts(engine::Transform* parent);
void BuildBuildings(engine::Transform* parent);
// The sky dome, `radius` round its object's origin (keep it inside the camera's far plane).
engine::GameObject* BuildSkyDome(engine::Transform* parent, float radius = 280.0f);

}  // namespace content::parking

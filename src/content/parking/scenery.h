#pragma once

#include "content/car/mesh_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace content::parking {

// The decoration around the lot, each group one object drawing merged meshes, with no
// colliders (the lot's kerb keeps the car away from all of it).
void BuildTrees(engine::Transform* parent);
void BuildLampPosts(engine::Transform* parent);
void BuildBuildings(engine::Transform* parent);
// A tall conifer of `scale` at (x, z) on the ground: its trunk into slot 0 of `parts`, its crown
// into slot 1 (the belts of trees round the airfield and the drift circuit).
void AddConifer(car::MeshBuilder& parts, float x, float z, float scale);
// The sun: a directional light of `color` under `parent`, turned by `euler` degrees; also sets
// the scene's ambient light to the parking scenes' own.
engine::GameObject* BuildSun(engine::Transform* parent, const engine::Vector3& euler, const engine::Color& color);
// The sky dome, `radius` round its object's origin (keep it inside the camera's far plane).
engine::GameObject* BuildSkyDome(engine::Transform* parent, float radius = 280.0f);

}  // namespace content::parking

#pragma once

#include <string>

#include "content/parking/ground_geometry.h"
#include "engine/core/game_object.h"

namespace content::airport {

// A solid block the car cannot drive into: an object tagged as an obstacle with one box collider
// of `size` (across, up, along) standing on the ground at `pose`, raised by `lift`. Buildings are
// whole blocks rather than thin walls wherever they are closed, so no speed can carry the car
// through one.
engine::GameObject* AddSolid(engine::Transform* parent, std::string name, const parking::GroundPose& pose,
                             const parking::Vector3& size, float lift = 0.0f);

}  // namespace content::airport

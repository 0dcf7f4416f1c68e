#pragma once

// Internal to the physics layer: Bullet shapes from collider descriptions.

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"

namespace engine {

// Builds the shape of `desc` at an object scale into `out` (replacing what was there). A body
// part cannot be a triangle mesh: the mesh's hull stands in for it. Geometry that cannot make a
// shape (an empty or broken mesh) leaves out.shape null and logs a warning naming the object.
void BuildShape(const ShapeDesc& desc, const Vector3& scale, bool bodyPart, ShapeStorage& out,
                std::string_view objectName);

}  // namespace engine

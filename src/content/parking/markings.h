#pragma once

#include <vector>

#include "content/parking/layout_def.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_data.h"

namespace content::parking {

// Heights of the paint above the asphalt, far enough apart not to flicker.
inline constexpr float kPaintY = 0.01f;
inline constexpr float kLineWidth = 0.12f;

// The painted lines of one bay: both long sides and the ends its `lines` names.
engine::MeshData BayLinesMesh(const Bay& bay, float y = kPaintY);
// A lane arrow pointing along the pose's heading, `length` metres from tail to tip.
engine::MeshData ArrowMesh(const GroundPose& pose, float length, float y = kPaintY);

// Every bay, line and arrow of the layout (the target bay has its own marking) as one object of
// white and yellow paint.
engine::GameObject* BuildMarkings(const Layout& layout, engine::Transform* parent);

}  // namespace content::parking

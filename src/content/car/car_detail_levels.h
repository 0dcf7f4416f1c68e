#pragma once

#include "content/car/car_meshes.h"

namespace content::car {

// Coarser cuts of the car's meshes for its levels of detail, made by the engine's simplifier
// (engine/render/scene/mesh_simplifier.h) on first use and shared by every car that draws them:
// the same mesh asked for at the same error gives the same cut.
//
// `maxError` is the simplifier's error, in metres (see LevelError).
MeshPtr SimplifiedCut(const MeshPtr& mesh, float maxError);

// The simplifier's error for a level shown while an object whose largest side is `size` metres
// looks at least `fromHeight` of the view's height tall (as engine::LodGroup measures it): a
// quarter of a pixel of a 720-pixel-tall view there. The simplifier's error is an average over
// the surface around each collapse; the point that moves most moves a few times as far, about a
// pixel at `fromHeight` and less nearer the camera.
constexpr float LevelError(float size, float fromHeight) { return size / (4.0f * 720.0f * fromHeight); }

// The largest sides the car's groups are measured by: the whole car's length, a rim's diameter.
inline constexpr float kCarLength = 4.6f;
inline constexpr float kRimSize = 0.36f;

}  // namespace content::car

#pragma once

#include <glm/vec4.hpp>

#include "engine/render/decal_clip_program.h"
#include "engine/render/soft/soft_rasterizer.h"

namespace engine {

// The software twin of the decal clipping program's fragment stage (decal_clip_program.h): the
// fragment's world position against the clipping rectangle, then the image sample times the
// tint. `sample` is only called for fragments inside the rectangle. False: discarded.
template <class Sample>
bool ShadeDecalClip(const Varyings& in, const glm::vec4& clipRect, const glm::vec4& tint, Sample&& sample,
                    glm::vec4& color) {
  if (!InsideClipRect(in.world, clipRect)) return false;
  color = sample(in.uv) * tint;
  return color.a > 0.0f;
}

}  // namespace engine

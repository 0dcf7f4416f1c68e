#pragma once

#include <span>
#include <string_view>

#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/shader_catalog.h"

namespace engine {

// The decal clipping program, "decal_clip": a decal image on a quad, drawn into the decal render
// target. It reads
//   "_MainTex": the image. Its texture scale only mirrors: a negative x or y flips the picture
//               along that axis within the quad (the offset is not used), whatever the image's
//               wrap mode, so a mirrored decal samples the same texels as an unmirrored one.
//   "_Color":   the tint, multiplied with the image (alpha included).
//   "_Rect":    left, top, width and height in world x/y (the decal camera's plane when the camera
//               sits at the origin): fragments outside it are discarded, so a decal never spills
//               out of its area. Edges count as inside.
// Fully transparent fragments are discarded too. Drawn alpha-blended into a clear target, the
// colours the target ends up holding are premultiplied by their alpha.
//
// The GL program (gl/shaders/decal_clip_glsl.h) and the software twin (soft/soft_decal_clip.h)
// do the same arithmetic; the two change together.
inline constexpr std::string_view kDecalClipProgram = "decal_clip";

std::span<const ShaderProperty> DecalClipProperties();

// The quad's texture coordinates mirrored on each axis whose scale is negative.
inline glm::vec2 DecalClipUv(glm::vec2 uv, glm::vec2 scale) {
  return {scale.x < 0.0f ? 1.0f - uv.x : uv.x, scale.y < 0.0f ? 1.0f - uv.y : uv.y};
}

// Whether a point of the world's x/y plane lies in a clipping rectangle ("_Rect": left, top,
// width, height; y grows upwards, so the rectangle extends downwards from its top). The software
// twin of the GLSL prelude's OutsideRect, for the unlit and the decal clipping programs.
inline bool InsideClipRect(glm::vec3 world, const glm::vec4& rect) {
  return world.x >= rect.x && world.x <= rect.x + rect.z && world.y <= rect.y && world.y >= rect.y - rect.w;
}

}  // namespace engine

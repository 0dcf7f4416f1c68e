#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/image.h"
#include "engine/render/render_types.h"

namespace engine {

// A texture of the software device: the picture and how it is sampled.
struct SoftTexture {
  Image image;
  TextureSettings settings;
};

// Samples like GL ES 3.0 does at mip level 0: UV (0, 0) is the bottom-left corner of the picture
// (its last row), texel centres sit at half-texel positions, and the wrap modes follow GL's
// REPEAT, CLAMP_TO_EDGE and MIRRORED_REPEAT. Trilinear filtering samples bilinearly.
glm::vec4 SampleTexture(const SoftTexture& texture, glm::vec2 uv);

}  // namespace engine

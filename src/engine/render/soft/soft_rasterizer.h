#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/platform/image.h"
#include "engine/render/render_types.h"

namespace engine {

// The per-vertex values interpolated across a triangle (perspective-correct).
struct Varyings {
  glm::vec3 world{0.0f};
  glm::vec2 uv{0.0f};      // main texture coordinates, scale and offset applied
  glm::vec2 uv2{0.0f};     // overlay texture coordinates, scale and offset applied
  glm::vec3 normal{0.0f};  // world space, not normalised
  glm::vec4 color{1.0f};
};

struct RasterVertex {
  glm::vec4 clip;  // clip-space position
  Varyings varyings;
};

// The pixel stage of a program: the colour of one fragment, or false to discard it.
class FragmentStage {
 public:
  virtual bool Shade(const Varyings& in, glm::vec4& color) const = 0;

 protected:
  ~FragmentStage() = default;
};

// Where and how triangles are written.
struct RasterSurface {
  Image* color = nullptr;
  std::vector<float>* depth = nullptr;  // one value per pixel, or none
};

struct RasterState {
  PixelRect viewport;
  PixelRect bounds;  // the pixels that may change: viewport, scissor and target overlapped
  CullMode cull = CullMode::None;
  BlendMode blend = BlendMode::Opaque;
  bool depthTest = true;
  bool depthWrite = true;
};

// Clips a triangle against the near and far planes (and a guard band around the view), then fills
// the pixels whose centres it covers with GL ES semantics: counter-clockwise front faces, shared
// edges drawn once, depth less-or-equal, the blend modes of BlendMode, 8-bit rounding.
void RasterizeTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                       const RasterState& state, RasterSurface& surface, const FragmentStage& fragment);

}  // namespace engine

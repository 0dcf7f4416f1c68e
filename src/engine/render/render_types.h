#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A reference to a resource owned by a render device. The default value refers to nothing; a
// handle whose resource was destroyed is detected (the generation no longer matches) and refused.
template <class Tag>
struct RenderHandle {
  std::uint32_t index = 0;  // slot + 1; 0 means none
  std::uint32_t generation = 0;

  explicit operator bool() const { return index != 0; }
  friend bool operator==(const RenderHandle&, const RenderHandle&) = default;
};

using MeshHandle = RenderHandle<struct MeshTag>;
using TextureHandle = RenderHandle<struct TextureTag>;
// The default (empty) render target handle stands for the screen: the window, or the offscreen
// surface, or the software device's screen image.
using RenderTargetHandle = RenderHandle<struct RenderTargetTag>;
using ShaderHandle = RenderHandle<struct ShaderTag>;

// A rectangle of whole pixels measured from the top-left corner of the target, y growing
// downwards, the same orientation as Image rows. Used for viewports and scissor (clip) rectangles.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Overlap of two rectangles; width or height 0 when they do not overlap.
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

enum class TextureWrap { Repeat, Clamp, Mirror };

// Trilinear builds mipmaps on the GL device; the software device samples level 0 bilinearly.
enum class TextureFilter { Point, Bilinear, Trilinear };

struct TextureSettings {
  TextureWrap wrapU = TextureWrap::Repeat;
  TextureWrap wrapV = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Bilinear;
  // Anisotropic filtering level, used where the GL driver offers it; 1 turns it off.
  int anisotropy = 1;
};

struct RenderTargetDesc {
  int width = 0;
  int height = 0;
  bool depth = true;  // whether the target has a depth buffer
  TextureSettings sampling{TextureWrap::Clamp, TextureWrap::Clamp, TextureFilter::Bilinear, 1};
};

// How a draw's colour c (alpha a) combines with the colour d already in the target:
// Opaque: c, alpha a. Alpha: c a + d (1 - a), alpha a + d.a (1 - a). Additive: c a + d, alpha d.a.
enum class BlendMode { Opaque, Alpha, Additive };

// Which triangles are dropped. Front faces wind counter-clockwise on screen.
enum class CullMode { None, Back, Front };

// What Clear resets, inside the current viewport.
struct ClearValues {
  std::optional<glm::vec4> color;
  std::optional<float> depth;  // 1 is the far plane
};

// The one directional light and the ambient term of the "lit" program.
struct Lighting {
  glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels, normalised by the device
  glm::vec3 color{1.0f, 1.0f, 1.0f};
  glm::vec3 ambient{0.2f, 0.2f, 0.2f};
};

// `direction` normalised; straight down when it has no length.
glm::vec3 LightTravelDirection(const Lighting& lighting);

}  // namespace engine

#include "engine/render/soft/soft_texture.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/color_convert.h"

namespace engine {
namespace {

// floor() as an int that stays defined for any input: NaN reads as 0 and huge coordinates, which
// have lost all sub-texel precision anyway, are held in range.
// (Truncation and a correction: std::floor is a library call on baseline x86-64.)
int FloorToInt(float x) {
  constexpr float kLimit = 16777216.0f;  // 2^24
  if (!(x == x)) return 0;
  x = std::clamp(x, -kLimit, kLimit);
  int i = static_cast<int>(x);
  return i - (x < static_cast<float>(i) ? 1 : 0);
}

// The part of x above its floor, in 0..1 (0 for values too large to have a fraction).
float Fraction(float x) {
  constexpr float kLimit = 16777216.0f;  // 2^24
  return std::abs(x) < kLimit ? x - static_cast<float>(FloorToInt(x)) : 0.0f;
}

int MirrorIndex(int i, int size) {
  int period = ((i % (2 * size)) + 2 * size) % (2 * size) - size;
  int mirrored = period >= 0 ? period : -(1 + period);
  return size - 1 - mirrored;
}

// A coordinate in texels along an axis of `size` texels. Repeat wraps the coordinate itself,
// which keeps integer division out of the common case.
float Scaled(float coordinate, int size, TextureWrap wrap) {
  return (wrap == TextureWrap::Repeat ? Fraction(coordinate) : coordinate) * static_cast<float>(size);
}

// The texel a point sample takes along one axis.
int PointTexel(float coordinate, int size, TextureWrap wrap) {
  int i = FloorToInt(Scaled(coordinate, size, wrap));
  // After wrapping the coordinate, only float rounding can leave 0..size-1 under repeat.
  return wrap == TextureWrap::Mirror ? MirrorIndex(i, size) : std::clamp(i, 0, size - 1);
}

// The two texels a bilinear sample blends along one axis, and the weight of the second.
struct TexelPair {
  int first, second;
  float weight;
};

TexelPair BilinearTexels(float coordinate, int size, TextureWrap wrap) {
  const float scaled = Scaled(coordinate, size, wrap) - 0.5f;
  const int i0 = FloorToInt(scaled);
  const float weight = std::clamp(scaled - static_cast<float>(i0), 0.0f, 1.0f);
  switch (wrap) {
    case TextureWrap::Repeat: {
      // The wrapped coordinate keeps i0 within -1..size, one step from the valid range at most.
      auto wrapOnce = [size](int i) { return i < 0 ? i + size : i >= size ? i - size : i; };
      return {wrapOnce(i0), wrapOnce(i0 + 1), weight};
    }
    case TextureWrap::Clamp: return {std::clamp(i0, 0, size - 1), std::clamp(i0 + 1, 0, size - 1), weight};
    case TextureWrap::Mirror: return {MirrorIndex(i0, size), MirrorIndex(i0 + 1, size), weight};
  }
  return {0, 0, 0.0f};
}

}  // namespace

glm::vec4 SampleTexture(const SoftTexture& texture, glm::vec2 uv) {
  const Image& image = texture.image;
  const int w = image.Width();
  const int h = image.Height();
  const TextureSettings& settings = texture.settings;
  // GL rows count from the bottom, Image rows from the top.
  auto texel = [&](int i, int j) { return ToVec4(image.At(i, h - 1 - j)); };
  if (settings.filter == TextureFilter::Point) {
    return texel(PointTexel(uv.x, w, settings.wrapU), PointTexel(uv.y, h, settings.wrapV));
  }
  const TexelPair u = BilinearTexels(uv.x, w, settings.wrapU);
  const TexelPair v = BilinearTexels(uv.y, h, settings.wrapV);
  glm::vec4 bottom = glm::mix(texel(u.first, v.first), texel(u.second, v.first), u.weight);
  glm::vec4 top = glm::mix(texel(u.first, v.second), texel(u.second, v.second), u.weight);
  return glm::mix(bottom, top, v.weight);
}

}  // namespace engine

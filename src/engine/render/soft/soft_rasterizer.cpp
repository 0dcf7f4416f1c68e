#include "engine/render/soft/soft_rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/color_convert.h"

namespace engine {
namespace {

// Screen positions are snapped to 1/256 pixel, as GPUs do, so that edge tests are exact integer
// arithmetic and shared edges are decided the same way from both sides.
constexpr int kSubpixelBits = 8;
constexpr std::int64_t kSubpixel = 1 << kSubpixelBits;

// Up to 3 + 1 vertices per clip plane.
constexpr int kMaxPolygon = 12;
using Polygon = std::array<RasterVertex, kMaxPolygon>;

Varyings Mix(const Varyings& a, const Varyings& b, float t) {
  return {glm::mix(a.world, b.world, t), glm::mix(a.uv, b.uv, t), glm::mix(a.uv2, b.uv2, t),
          glm::mix(a.normal, b.normal, t), glm::mix(a.color, b.color, t)};
}

Varyings Weighted(const Varyings& a, float wa, const Varyings& b, float wb, const Varyings& c, float wc) {
  return {a.world * wa + b.world * wb + c.world * wc, a.uv * wa + b.uv * wb + c.uv * wc,
          a.uv2 * wa + b.uv2 * wb + c.uv2 * wc, a.normal * wa + b.normal * wb + c.normal * wc,
          a.color * wa + b.color * wb + c.color * wc};
}

// Keeps the part of the polygon where dot(plane, clip) >= minimum (Sutherland-Hodgman).
int ClipPolygon(const Polygon& in, int count, const glm::vec4& plane, float minimum, Polygon& out) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const RasterVertex& p = in[i];
    const RasterVertex& q = in[(i + 1) % count];
    float dp = glm::dot(plane, p.clip) - minimum;
    float dq = glm::dot(plane, q.clip) - minimum;
    if (dp >= 0) out[n++] = p;
    if ((dp >= 0) != (dq >= 0) && n < kMaxPolygon) {
      float t = dp / (dp - dq);
      out[n++] = {glm::mix(p.clip, q.clip, t), Mix(p.varyings, q.varyings, t)};
    }
  }
  return n;
}

struct ScreenVertex {
  std::int64_t x, y;  // fixed point, pixels from the top-left corner
  float z;            // window depth 0..1
  float invW;
  const Varyings* varyings;
};

ScreenVertex ToScreen(const RasterVertex& v, const PixelRect& viewport) {
  float invW = 1.0f / v.clip.w;
  glm::vec3 ndc = glm::vec3(v.clip) * invW;
  double sx = viewport.x + (ndc.x + 1.0) * 0.5 * viewport.width;
  double sy = viewport.y + (1.0 - ndc.y) * 0.5 * viewport.height;
  return {static_cast<std::int64_t>(std::llround(sx * kSubpixel)),
          static_cast<std::int64_t>(std::llround(sy * kSubpixel)), (ndc.z + 1.0f) * 0.5f, invW, &v.varyings};
}

std::int64_t Edge(const ScreenVertex& a, const ScreenVertex& b, std::int64_t px, std::int64_t py) {
  return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// Whether a pixel centre exactly on the edge a->b belongs to this triangle. Two triangles that
// share an edge walk it in opposite directions, so exactly one of them takes it.
bool OwnsEdge(const ScreenVertex& a, const ScreenVertex& b) {
  std::int64_t dy = b.y - a.y;
  return dy > 0 || (dy == 0 && b.x < a.x);
}

glm::vec4 Blend(BlendMode mode, const glm::vec4& src, const glm::vec4& dst) {
  switch (mode) {
    case BlendMode::Opaque: return src;
    case BlendMode::Alpha:
      return {glm::vec3(src) * src.a + glm::vec3(dst) * (1.0f - src.a), src.a + dst.a * (1.0f - src.a)};
    case BlendMode::Additive: return {glm::vec3(src) * src.a + glm::vec3(dst), dst.a};
  }
  return src;
}

void FillTriangle(ScreenVertex v0, ScreenVertex v1, ScreenVertex v2, const RasterState& state,
                  RasterSurface& surface, const FragmentStage& fragment) {
  // With y growing downwards a positive area is clockwise on screen, a back face.
  std::int64_t area = Edge(v0, v1, v2.x, v2.y);
  if (area == 0) return;
  bool front = area < 0;
  if ((state.cull == CullMode::Back && !front) || (state.cull == CullMode::Front && front)) return;
  if (area < 0) {
    std::swap(v1, v2);
    area = -area;
  }

  auto pixelFloor = [](std::int64_t fixed) { return static_cast<int>(fixed >> kSubpixelBits); };
  int minX = std::max(state.bounds.x, pixelFloor(std::min({v0.x, v1.x, v2.x})));
  int maxX = std::min(state.bounds.x + state.bounds.width - 1, pixelFloor(std::max({v0.x, v1.x, v2.x})));
  int minY = std::max(state.bounds.y, pixelFloor(std::min({v0.y, v1.y, v2.y})));
  int maxY = std::min(state.bounds.y + state.bounds.height - 1, pixelFloor(std::max({v0.y, v1.y, v2.y})));
  if (minX > maxX || minY > maxY) return;

  const std::int64_t bias0 = OwnsEdge(v1, v2) ? 0 : -1;
  const std::int64_t bias1 = OwnsEdge(v2, v0) ? 0 : -1;
  const std::int64_t bias2 = OwnsEdge(v0, v1) ? 0 : -1;
  const double invArea = 1.0 / static_cast<double>(area);
  const bool testDepth = state.depthTest && surface.depth;
  const bool writeDepth = testDepth && state.depthWrite;
  const int width = surface.color->Width();
  // Under an orthographic projection every w is 1 and interpolation needs no division.
  const bool affine = v0.invW == v1.invW && v1.invW == v2.invW;

  const std::int64_t startX = minX * kSubpixel + kSubpixel / 2;
  for (int py = minY; py <= maxY; ++py) {
    const std::int64_t cy = py * kSubpixel + kSubpixel / 2;
    std::int64_t e0 = Edge(v1, v2, startX, cy);
    std::int64_t e1 = Edge(v2, v0, startX, cy);
    std::int64_t e2 = Edge(v0, v1, startX, cy);
    const std::int64_t step0 = -(v2.y - v1.y) * kSubpixel;
    const std::int64_t step1 = -(v0.y - v2.y) * kSubpixel;
    const std::int64_t step2 = -(v1.y - v0.y) * kSubpixel;
    for (int px = minX; px <= maxX; ++px, e0 += step0, e1 += step1, e2 += step2) {
      if ((e0 + bias0) < 0 || (e1 + bias1) < 0 || (e2 + bias2) < 0) continue;
      const float l0 = static_cast<float>(e0 * invArea);
      const float l1 = static_cast<float>(e1 * invArea);
      const float l2 = 1.0f - l0 - l1;
      const float z = l0 * v0.z + l1 * v1.z + l2 * v2.z;
      const std::size_t pixel = static_cast<std::size_t>(py) * static_cast<std::size_t>(width) +
                                static_cast<std::size_t>(px);
      if (testDepth && z > (*surface.depth)[pixel]) continue;
      glm::vec4 color;
      bool shaded;
      if (affine) {
        shaded = fragment.Shade(Weighted(*v0.varyings, l0, *v1.varyings, l1, *v2.varyings, l2), color);
      } else {
        const float p0 = l0 * v0.invW, p1 = l1 * v1.invW, p2 = l2 * v2.invW;
        const float q = 1.0f / (p0 + p1 + p2);
        shaded = fragment.Shade(Weighted(*v0.varyings, p0 * q, *v1.varyings, p1 * q, *v2.varyings, p2 * q), color);
      }
      if (!shaded) continue;
      Rgba8& target = surface.color->Pixels()[pixel];
      color = glm::clamp(color, 0.0f, 1.0f);
      target = ToRgba8(state.blend == BlendMode::Opaque ? color : Blend(state.blend, color, ToVec4(target)));
      if (writeDepth) (*surface.depth)[pixel] = z;
    }
  }
}

}  // namespace

void RasterizeTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                       const RasterState& state, RasterSurface& surface, const FragmentStage& fragment) {
  if (state.bounds.width <= 0 || state.bounds.height <= 0) return;
  // Near and far planes, w > 0, and a guard band of twice the view on each axis that keeps the
  // fixed-point screen coordinates small.
  static const std::array<glm::vec4, 7> kPlanes{
      glm::vec4(0, 0, 1, 1),  glm::vec4(0, 0, -1, 1), glm::vec4(0, 0, 0, 1), glm::vec4(1, 0, 0, 2),
      glm::vec4(-1, 0, 0, 2), glm::vec4(0, 1, 0, 2),  glm::vec4(0, -1, 0, 2)};
  constexpr float kMinW = 1e-6f;

  auto inside = [&](std::size_t plane, const RasterVertex& v) {
    return glm::dot(kPlanes[plane], v.clip) >= (plane == 2 ? kMinW : 0.0f);
  };
  Polygon polygon{a, b, c};
  Polygon scratch;
  int count = 3;
  for (std::size_t i = 0; i < kPlanes.size() && count >= 3; ++i) {
    if (count == 3 && inside(i, polygon[0]) && inside(i, polygon[1]) && inside(i, polygon[2])) continue;
    count = ClipPolygon(polygon, count, kPlanes[i], i == 2 ? kMinW : 0.0f, scratch);
    polygon = scratch;
  }
  if (count < 3) return;

  std::array<ScreenVertex, kMaxPolygon> screen;
  for (int i = 0; i < count; ++i) screen[i] = ToScreen(polygon[i], state.viewport);
  for (int i = 1; i + 1 < count; ++i) FillTriangle(screen[0], screen[i], screen[i + 1], state, surface, fragment);
}

}  // namespace engine

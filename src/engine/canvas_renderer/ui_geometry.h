#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

// One vertex of UI geometry in screen pixels (y up), with its texture coordinates and colour.
struct UiVertex {
  Vector2 position;
  Vector2 uv;
  Vector4 color;
};

// The frame's UI triangles before they are sorted into draw calls. Storage is kept between
// frames, so building the same screen again allocates nothing.
class UiGeometry {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(vertices.size()); }
  std::uint32_t IndexCount() const { return static_cast<std::uint32_t>(indices.size()); }

  std::uint32_t AddVertex(Vector2 position, Vector2 uv, const Vector4& color) {
    vertices.push_back({position, uv, color});
    return VertexCount() - 1;
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // Two triangles over the loop a, b, c, d.
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  // Triangles from the first vertex of a polygon to each of its other edges (a convex polygon,
  // or one whose every point sees the first vertex).
  void AddFan(std::span<const std::uint32_t> polygon);

  // Anti-aliases a shape's outline: the outline's vertices move half a pixel inwards and a ring
  // one pixel wide, fading to transparent, is laid around them, so an edge covers each pixel by
  // its share of it whatever its position. `outline` lists the shape's boundary vertices in
  // order (either winding); the shape's vertices are those from `firstVertex` on. A shape
  // thinner than a pixel keeps its place and fades by its thickness instead.
  //
  // A textured shape passes `moveInwards` false: its vertices keep their places, so its texels
  // keep their one-to-one mapping, and only the ring (its texture coordinates those of the edge)
  // is added. Pictures fade out within their own edges anyway; an opaque edge gets a soft rim.
  void Feather(std::span<const std::uint32_t> outline, std::uint32_t firstVertex, bool moveInwards = true);

  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  std::vector<std::uint32_t> loop_;  // scratch: the outline without repeated points
  std::vector<Vector2> normals_;     // scratch: outward normal per outline edge
};

}  // namespace engine::ui

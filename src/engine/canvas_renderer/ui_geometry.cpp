#include "engine/canvas_renderer/ui_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Outline points closer than this (in pixels) count as one.
constexpr float kSamePoint = 1e-3f;
// A sharp corner's offset is cut to this many times the straight-edge offset.
constexpr float kMiterLimit = 4.0f;

}  // namespace

void UiGeometry::AddFan(std::span<const std::uint32_t> polygon) {
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) AddTriangle(polygon[0], polygon[i], polygon[i + 1]);
}

void UiGeometry::Feather(std::span<const std::uint32_t> outline, std::uint32_t firstVertex, bool moveInwards) {
  auto at = [this](std::uint32_t i) { return vertices[i].position; };
  auto same = [](Vector2 a, Vector2 b) {
    Vector2 d = a - b;
    return glm::dot(d, d) < kSamePoint * kSamePoint;
  };
  loop_.clear();
  for (std::uint32_t i : outline) {
    if (loop_.empty() || !same(at(loop_.back()), at(i))) loop_.push_back(i);
  }
  while (loop_.size() > 1 && same(at(loop_.front()), at(loop_.back()))) loop_.pop_back();
  const std::size_t n = loop_.size();
  if (n < 3) return;

  float doubleArea = 0;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 p = at(loop_[j]), q = at(loop_[i]);
    doubleArea += p.x * q.y - q.x * p.y;
  }
  if (std::abs(doubleArea) < 1e-6f) return;
  const float side = doubleArea > 0 ? 1.0f : -1.0f;  // counter-clockwise: outward is to the right

  // Outward unit normal of each edge (normals_[i] from vertex i - 1 to vertex i).
  normals_.resize(n);
  float perimeter = 0;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    Vector2 d = at(loop_[i]) - at(loop_[j]);
    float length = std::sqrt(glm::dot(d, d));
    perimeter += length;
    normals_[i] = length > 0 ? Vector2(d.y, -d.x) * (side / length) : Vector2(0.0f);
  }
  // About the shape's width for a thin one (area over half the perimeter).
  const float thickness = std::abs(doubleArea) / perimeter;
  const float inset = moveInwards ? std::min(0.5f, 0.5f * thickness) : 0.0f;
  const float fade = moveInwards ? std::min(1.0f, thickness) : 1.0f;

  if (fade < 1.0f) {
    for (std::uint32_t v = firstVertex; v < VertexCount(); ++v) vertices[v].color.a *= fade;
  }
  const std::uint32_t ring = VertexCount();
  for (std::size_t i = 0; i < n; ++i) {
    Vector2 n0 = normals_[i], n1 = normals_[i + 1 < n ? i + 1 : 0];
    float cosine = glm::dot(n0, n1);
    // The miter: the offset that moves both edges by one unit, cut short at sharp corners.
    Vector2 miter = cosine > -0.999f ? (n0 + n1) / (1.0f + cosine) : n1;
    float length2 = glm::dot(miter, miter);
    if (length2 > kMiterLimit * kMiterLimit) miter *= kMiterLimit / std::sqrt(length2);
    UiVertex outer = vertices[loop_[i]];
    outer.position += miter * 0.5f;
    outer.color.a = 0;
    vertices[loop_[i]].position -= miter * inset;
    vertices.push_back(outer);
  }
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    AddQuad(loop_[j], loop_[i], ring + static_cast<std::uint32_t>(i), ring + static_cast<std::uint32_t>(j));
  }
}

}  // namespace engine::ui

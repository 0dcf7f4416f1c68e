/*
 * Builds scenery meshes from 2D outlines and profiles, and lays runway digits out as painted
 * stripes. The shapes build on one another: an upright fin is a flat plate with two axes swapped,
 * and a cylinder is a body of revolution with a four-point profile. Each mesh function returns a
 * new mesh by value, while the digit function appends its stripes to the caller's list.
 */
#include "content/airport/airport_shapes.h"

#include <array>
#include <cmath>

#include "content/car/mesh_builder.h"
#include "content/car/mesh_shapes.h"

namespace content::airport {

// The mesh comes in by value, so a caller that passes a named mesh keeps its own unposed.
MeshData Posed(MeshData mesh, const Vector3& position, const Vector3& eulerDegrees) {
  car::TransformMesh(mesh, car::Pose(position, eulerDegrees));
  return mesh;
}

// Fewer than three outline points give an empty mesh.
MeshData Plate(const std::vector<Vector2>& outline, float y0, float y1) {
  MeshData mesh;
  const std::size_t n = outline.size();
  if (n < 3) return mesh;
  const std::vector<std::uint32_t> fan = car::TriangulatePolygon(outline);
  for (float y : {y0, y1}) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2& p : outline) car::AddVertex(mesh, {p.x, y, p.y}, {0, 1, 0}, {p.x, p.y});
    // The top keeps the triangle order of the fan and the bottom reverses it, so the two faces
    // look opposite ways.
    for (std::size_t t = 0; t + 2 < fan.size(); t += 3) {
      if (y == y1) {
        car::AddTriangle(mesh, first + fan[t], first + fan[t + 1], first + fan[t + 2]);
      } else {
        car::AddTriangle(mesh, first + fan[t], first + fan[t + 2], first + fan[t + 1]);
      }
    }
  }
  // Each wall gets four vertices of its own, with u measured along its edge. The modulo joins the
  // last point back to the first.
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % n];
    const float along = std::hypot(b.x - a.x, b.y - a.y);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    car::AddVertex(mesh, {a.x, y0, a.y}, {0, 1, 0}, {0, y0});
    car::AddVertex(mesh, {b.x, y0, b.y}, {0, 1, 0}, {along, y0});
    car::AddVertex(mesh, {b.x, y1, b.y}, {0, 1, 0}, {along, y1});
    car::AddVertex(mesh, {a.x, y1, a.y}, {0, 1, 0}, {0, y1});
    car::AddQuad(mesh, first, first + 1, first + 2, first + 3);
  }
  // The upward normals given above are only placeholders. Orientation comes first, because normals
  // computed from the triangles depend on their winding.
  car::OrientOutward(mesh);
  car::ComputeNormals(mesh, 30.0f);
  return mesh;
}

// An outline point (z 3, y 5) goes into the plate as (5, 3), and the swap then puts it at y 5, z
// 3.
MeshData Fin(const std::vector<Vector2>& outlineZY, float thickness) {
  std::vector<Vector2> outline;
  outline.reserve(outlineZY.size());
  for (const Vector2& p : outlineZY) outline.push_back({p.y, p.x});  // (x, z) = (y, z) before the swap
  MeshData mesh = Plate(outline, -0.5f * thickness, 0.5f * thickness);
  // Swap x and y: the plate's thickness turns to run across x.
  engine::Matrix4 swap(0.0f);
  swap[0][1] = 1.0f;
  swap[1][0] = 1.0f;
  swap[2][2] = 1.0f;
  swap[3][3] = 1.0f;
  car::TransformMesh(mesh, swap);
  return mesh;
}

MeshData BodyZ(const std::vector<Vector2>& profile, int segments) {
  MeshData mesh = car::Revolve(profile, segments, false, 50.0f);
  // The profile runs along x until this turn, which takes +x to +z.
  car::TransformMesh(mesh, car::Pose(Vector3(0), Vector3(0, -90, 0)));
  return mesh;
}

MeshData CylinderZ(float radius, float z0, float z1, int segments) {
  // The profile starts and ends at radius 0, which closes both ends with discs.
  return BodyZ({{z0, 0}, {z0, radius}, {z1, radius}, {z1, 0}}, segments);
}

MeshData BarrelRoof(float radius, float x0, float x1, float y, int segments) {
  std::vector<Vector2> profile;
  for (int i = 0; i <= segments; ++i) {
    // The angle runs from 0 to pi, so the first and last points both lie at height y. `segments`
    // must be at least 1, since it divides here.
    const float a = engine::mathf::Pi * static_cast<float>(i) / static_cast<float>(segments);
    profile.push_back({radius * std::cos(a), y + radius * std::sin(a)});
  }
  MeshData mesh = car::ExtrudeX(profile, x0, x1, 40.0f);
  car::OrientOutward(mesh);
  return mesh;
}

void AddDigit(std::vector<MeshData>& out, int digit, const Vector2& base, const Vector2& up, float height,
              float width, float stroke, float y) {
  // Segments a (top), b (upper right), c (lower right), d (foot), e (lower left), f (upper left),
  // g (middle), by digit.
  static constexpr std::array<const char*, 10> kSegments = {"abcdef", "bc",     "abged", "abgcd", "fgbc",
                                                            "afgcd",  "afgedc", "abc",   "abcdefg", "abcdfg"};
  if (digit < 0 || digit > 9) return;
  // `up` must have unit length, as it scales both axes of the digit: up (0, 1) gives right (1, 0).
  const Vector2 right(up.y, -up.x);
  const float w = 0.5f * width, h = height;
  auto at = [&](float u, float v) { return base + right * u + up * v; };
  for (const char* s = kSegments[static_cast<std::size_t>(digit)]; *s; ++s) {
    Vector2 a, b;
    switch (*s) {
      case 'a': a = at(-w, h), b = at(w, h); break;
      case 'b': a = at(w, 0.5f * h), b = at(w, h); break;
      case 'c': a = at(w, 0), b = at(w, 0.5f * h); break;
      case 'd': a = at(-w, 0), b = at(w, 0); break;
      case 'e': a = at(-w, 0), b = at(-w, 0.5f * h); break;
      case 'f': a = at(-w, 0.5f * h), b = at(-w, h); break;
      default: a = at(-w, 0.5f * h), b = at(w, 0.5f * h); break;
    }
    // Strokes run a half stroke past their ends, so the corners close.
    const Vector2 along = glm::normalize(b - a) * (0.5f * stroke);
    out.push_back(Stripe(a - along, b + along, stroke, y));
  }
}

}  // namespace content::airport

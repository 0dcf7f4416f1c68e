/*
 * Builds buildings' walls and roofs and solid ramps out of flat faces. The shape functions each
 * fill a fresh mesh, and all their geometry goes in through one quad helper and one triangle
 * helper. Those take an outward direction, use it as the normal and choose the winding to match,
 * so callers need only list corners in order round the face. Vertices are not shared between
 * faces, which keeps the edges hard. The ramp mesh takes its corners from the function that also
 * serves colliders, so equal arguments give matching shapes.
 */
#include "content/city/city_geometry.h"

#include <glm/geometric.hpp>

#include <cmath>

#include "content/car/mesh_builder.h"

namespace content::city {
namespace {

Vector3 On(const Vector2& p, float y) { return {p.x, y, p.y}; }

// Heading 0 gives (0, 1) and 90 gives (1, 0); the second component is world z.
Vector2 Direction(float heading) {
  const float r = glm::radians(heading);
  return {std::sin(r), std::cos(r)};
}

// Corners may come in either order: b and c are copies, swapped when the triangle would face away
// from `outward`.
void AddTriangleFacing(MeshData& mesh, Vector3 a, Vector3 b, Vector3 c, const Vector3& outward) {
  if (glm::dot(car::TriangleNormal(a, b, c), outward) < 0) std::swap(b, c);
  const Vector3 n = glm::normalize(outward);
  const std::uint32_t i = car::AddVertex(mesh, a, n, {0, 0});
  car::AddVertex(mesh, b, n, {1, 0});
  car::AddVertex(mesh, c, n, {0, 1});
  car::AddTriangle(mesh, i, i + 1, i + 2);
}

}  // namespace

void AddFace(MeshData& mesh, const std::array<Vector3, 4>& corners, const Vector3& outward, const Vector2& uvSize) {
  const Vector3 n = glm::normalize(outward);
  const Vector2 uv[4] = {{0, 0}, {uvSize.x, 0}, {uvSize.x, uvSize.y}, {0, uvSize.y}};
  std::uint32_t i[4];
  for (int k = 0; k < 4; ++k) i[k] = car::AddVertex(mesh, corners[static_cast<std::size_t>(k)], n, uv[k]);
  // The first three corners decide for the whole quad, so they must not lie on one line. Reversing
  // the indices leaves each corner its own UV.
  if (glm::dot(car::TriangleNormal(corners[0], corners[1], corners[2]), n) >= 0) {
    car::AddQuad(mesh, i[0], i[1], i[2], i[3]);
  } else {
    car::AddQuad(mesh, i[0], i[3], i[2], i[1]);
  }
}

MeshData Walls(const Vector2& center, float width, float depth, float y0, float y1) {
  MeshData mesh;
  const float hx = 0.5f * width, hz = 0.5f * depth, floors = (y1 - y0) / kFloorHeight;
  // Each wall from its left to its right end as seen from outside.
  struct Side {
    Vector2 from, to;
    Vector3 outward;
  };
  const Side sides[4] = {
      {{-hx, -hz}, {hx, -hz}, {0, 0, -1}},
      {{hx, -hz}, {hx, hz}, {1, 0, 0}},
      {{hx, hz}, {-hx, hz}, {0, 0, 1}},
      {{-hx, hz}, {-hx, -hz}, {-1, 0, 0}},
  };
  for (const Side& s : sides) {
    const Vector2 a = center + s.from, b = center + s.to;
    // Whole bays, so that no window is cut at a corner.
    const float bays = std::max(1.0f, std::round(glm::length(b - a) / kBayWidth));
    // Bays are rounded but floors are not: a wall 4.4 bays long shows 4 slightly wider ones, and a
    // very short one still gets 1.
    AddFace(mesh, {On(a, y0), On(b, y0), On(b, y1), On(a, y1)}, s.outward, {bays, floors});
  }
  return mesh;
}

MeshData Roof(const Vector2& center, float width, float depth, float y) {
  MeshData mesh;
  const float hx = 0.5f * width, hz = 0.5f * depth;
  AddFace(mesh,
          {On(center + Vector2(-hx, -hz), y), On(center + Vector2(hx, -hz), y), On(center + Vector2(hx, hz), y),
           On(center + Vector2(-hx, hz), y)},
          {0, 1, 0}, {width, depth});
  return mesh;
}

MeshData PitchedRoof(const Vector2& center, float width, float depth, float y, float rise) {
  MeshData mesh;
  // A square plan puts the ridge along x.
  const bool ridgeAlongX = width >= depth;
  // In the roof's own axes: `along` the ridge, `across` it; 0.4 m of eaves all round.
  const float halfAlong = 0.5f * (ridgeAlongX ? width : depth) + 0.4f;
  const float halfAcross = 0.5f * (ridgeAlongX ? depth : width) + 0.4f;
  // Swapping the axes mirrors the shape; the outward directions given below keep the winding right
  // in both cases.
  auto at = [&](float along, float across, float height) {
    return ridgeAlongX ? Vector3(center.x + along, height, center.y + across)
                       : Vector3(center.x + across, height, center.y + along);
  };
  const float top = y + rise, eave = y - 0.15f;
  const float slope = std::sqrt(halfAcross * halfAcross + rise * rise);
  for (float side : {-1.0f, 1.0f}) {
    // Subtracting the origin's position leaves a pure direction: with rise 3 and halfAcross 4 it
    // is 0.6 sideways and 0.8 up.
    const Vector3 outward = glm::normalize(at(0, side * rise, halfAcross) - at(0, 0, 0));
    AddFace(mesh,
            {at(-halfAlong, side * halfAcross, eave), at(halfAlong, side * halfAcross, eave), at(halfAlong, 0, top),
             at(-halfAlong, 0, top)},
            outward, {2 * halfAlong, slope});
    // The gable ends.
    const Vector3 end = ridgeAlongX ? Vector3(side, 0, 0) : Vector3(0, 0, side);
    // Taking off 0.4 brings the gable back from the eaves to the wall's plane. Its tip stops 0.3
    // below the ridge, so `rise` must exceed 0.3.
    AddTriangleFacing(mesh, at(side * (halfAlong - 0.4f), -halfAcross + 0.4f, y),
                      at(side * (halfAlong - 0.4f), halfAcross - 0.4f, y), at(side * (halfAlong - 0.4f), 0, top - 0.3f),
                      end);
  }
  return mesh;
}

// Even indices are the left side, odd the right, in pairs: foot, top, floor below the top. Wedge
// relies on this order. `length` is measured level, not up the slope.
std::array<Vector3, 6> WedgeCorners(const Vector2& foot, float heading, float width, float length, float y0, float y1,
                                    float floor) {
  const Vector2 along = Direction(heading), across(along.y, -along.x);
  const Vector2 l0 = foot - 0.5f * width * across, r0 = foot + 0.5f * width * across;
  const Vector2 l1 = l0 + length * along, r1 = r0 + length * along;
  return {On(l0, y0), On(r0, y0), On(l1, y1), On(r1, y1), On(l1, floor), On(r1, floor)};
}

MeshData Wedge(const Vector2& foot, float heading, float width, float length, float y0, float y1, float floor) {
  const auto c = WedgeCorners(foot, heading, width, length, y0, y1, floor);
  const Vector2 along = Direction(heading), across(along.y, -along.x);
  MeshData mesh;
  // Heading 0, 4 wide, 10 long and rising 2 gives a cross product of (0, -40, 8), hence the flip.
  const Vector3 up = glm::normalize(glm::cross(c[1] - c[0], c[2] - c[0]));
  // c[3] comes before c[2] to walk round the edge; index order would cross the quad over itself.
  AddFace(mesh, {c[0], c[1], c[3], c[2]}, up.y > 0 ? up : -up, {width, length});
  AddFace(mesh, {c[2], c[3], c[5], c[4]}, On(along, 0), {width, y1 - floor});
  // The sides: the slope's edge down to the floor (a triangle when the foot is on the floor).
  for (int s = 0; s < 2; ++s) {
    const Vector3 outward = On(s == 0 ? -across : across, 0);
    const Vector3 foot3 = c[static_cast<std::size_t>(s)], top3 = c[static_cast<std::size_t>(2 + s)],
                  base3 = c[static_cast<std::size_t>(4 + s)];
    AddTriangleFacing(mesh, foot3, top3, base3, outward);
    // A raised foot makes the side four-cornered, needing a second triangle; with the foot on the
    // floor that triangle would have no area.
    if (y0 > floor + 1e-3f) {
      AddTriangleFacing(mesh, foot3, base3, Vector3(foot3.x, floor, foot3.z), outward);
    }
  }
  return mesh;
}

}  // namespace content::city

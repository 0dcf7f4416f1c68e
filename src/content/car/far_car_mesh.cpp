#include "content/car/far_car_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "content/car/body_shape.h"
#include "content/car/car_dimensions.h"
#include "content/car/car_mesh_parts.h"
#include "content/car/car_meshes.h"
#include "content/car/mesh_shapes.h"

namespace content::car {
namespace {

using engine::mathf::Deg2Rad;

constexpr int Slot(FarSlot s) { return static_cast<int>(s); }

// The coarsest cut of the parts taken from the full car (bumpers).
constexpr CarDetail kFarDetail{1.0f, 1, 1, 1, 8, 1};

// Points of body::HalfSection kept: the floor, the well, the sill, the side, the shoulder, the
// seal, the glass, the window frame and the top. Segment k runs from kPoints[k] to kPoints[k + 1].
constexpr std::array<int, 15> kPoints = {0, 4, 8, 9, 12, 16, 21, 24, 25, 26, 29, 32, 35, 38, 41};
constexpr int kHalf = static_cast<int>(kPoints.size());
constexpr int kRing = 2 * kHalf - 2;  // round a whole section, the middle points once

// Sections along the car: the ends, the glass and pillar edges, and the wheel arches.
std::vector<float> Stations() {
  std::vector<float> z = {body::LoftEnd(false), dims::kLidRearZ, -1.52f, -1.47f, -0.99f, -0.77f, -0.16f, -0.08f,
                          0.10f, 0.77f, 0.84f, 0.89f, body::LoftEnd(true)};
  for (float axle : {dims::kFrontAxleZ, dims::kRearAxleZ}) {
    for (float s : {-1.0f, -0.7f, 0.0f, 0.7f, 1.0f}) z.push_back(axle + s * (dims::kArchRadius + (std::abs(s) == 1.0f ? 0.001f : 0.0f)));
  }
  std::sort(z.begin(), z.end());
  return z;
}

// What segment `k` of a section is made of between two stations about zm, as the full body
// makes it (see body_shape.cpp): underbody, paint, the black seal and frames, the side windows,
// the windscreen and the rear window.
FarSlot Classify(int k, float zm) {
  const int s = kPoints[static_cast<std::size_t>(k)];
  if (s < 9) return FarSlot::Under;
  if (s < 25) return FarSlot::Paint;
  if (s == 25) return FarSlot::Body;
  const bool onGlasshouse = zm > -1.52f && zm < 0.86f;
  if (s == 26) {
    const bool window = (zm > -0.08f && zm < 0.77f) || (zm > -0.77f && zm < -0.16f);
    if (window) return FarSlot::Window;
    return onGlasshouse && zm > dims::kFrontDoorFrontZ ? FarSlot::Body : FarSlot::Paint;
  }
  if (s == 29) return zm > dims::kRearDoorRearZ && zm < 0.89f ? FarSlot::Body : FarSlot::Paint;
  if (s >= 35 && ((zm > 0.10f && zm < 0.84f) || (zm > -1.47f && zm < -0.99f))) return FarSlot::Window;
  if ((zm > 0.84f && zm < 0.89f) || (zm > -1.52f && zm < -1.47f)) return FarSlot::Body;
  return FarSlot::Paint;
}

// The section at z as a ring: up the right half, then down the left.
std::array<Vector3, kRing> Ring(float z) {
  const auto half = body::HalfSection(z);
  std::array<Vector3, kRing> ring{};
  for (int k = 0; k < kHalf; ++k) {
    const Vector2 p = half[static_cast<std::size_t>(kPoints[static_cast<std::size_t>(k)])];
    ring[static_cast<std::size_t>(k)] = {p.x, p.y, z};
  }
  for (int k = 1; k < kHalf - 1; ++k) {
    const Vector3 p = ring[static_cast<std::size_t>(kHalf - 1 - k)];
    ring[static_cast<std::size_t>(kHalf - 1 + k)] = {-p.x, p.y, z};
  }
  return ring;
}

// Segment k of the ring, for either half.
int SegmentOf(int i) { return i < kHalf - 1 ? i : kRing - 1 - i; }

// A quad facing away from `inside` (a point inside the body).
void AddOutwardQuad(MeshData& mesh, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
                    const Vector3& inside) {
  const Vector3 normal = TriangleNormal(a, b, c) + TriangleNormal(a, c, d);
  const bool outward = glm::dot(normal, (a + b + c + d) * 0.25f - inside) >= 0.0f;
  std::uint32_t i[4];
  const Vector3 corners[4] = {a, b, c, d};
  for (int k = 0; k < 4; ++k) i[k] = AddVertex(mesh, corners[outward ? k : 3 - k]);
  AddQuad(mesh, i[0], i[1], i[2], i[3]);
}

Vector3 InsideAt(float z) { return {0.0f, 0.5f * (body::Bottom(z) + body::Top(z)), z}; }

// A point of a window drawn into the cabin, where the dark lining behind the glass goes.
Vector3 Lining(const Vector3& p) {
  const float belt = body::Belt(p.z);
  return {p.x * 0.72f, belt + (p.y - belt) * 0.8f, p.z};
}

void AddLoft(MeshBuilder& out) {
  const std::vector<float> stations = Stations();
  std::array<MeshData, kFarSlots> bySlot;
  MeshData lining;
  for (std::size_t s = 0; s + 1 < stations.size(); ++s) {
    const float z0 = stations[s], z1 = stations[s + 1], zm = 0.5f * (z0 + z1);
    const auto r0 = Ring(z0), r1 = Ring(z1);
    const Vector3 inside = InsideAt(zm);
    for (int i = 0; i < kRing; ++i) {
      const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>((i + 1) % kRing);
      const FarSlot slot = Classify(SegmentOf(i), zm);
      AddOutwardQuad(bySlot[static_cast<std::size_t>(Slot(slot))], r0[a], r0[b], r1[b], r1[a], inside);
      if (slot == FarSlot::Window) {
        AddOutwardQuad(lining, Lining(r0[a]), Lining(r0[b]), Lining(r1[b]), Lining(r1[a]), inside);
      }
    }
  }
  for (int slot = 0; slot < kFarSlots; ++slot) {
    MeshData& mesh = bySlot[static_cast<std::size_t>(slot)];
    if (mesh.indices.empty()) continue;
    ComputeNormals(mesh, 40.0f);
    out.Add(slot, mesh);
  }
  ComputeNormals(lining, 40.0f);
  out.Add(Slot(FarSlot::Interior), lining);
}

// The rounded ends: two rings drawn in over the corner's depth, then a flat end face.
void AddEnd(MeshBuilder& out, bool front) {
  const float loftEnd = body::LoftEnd(front);
  const float radius = front ? body::kFrontCorner : body::kRearCorner;
  const float sign = front ? 1.0f : -1.0f;
  const Vector3 inside = InsideAt(loftEnd - sign * 0.5f);
  std::array<Vector3, kRing> previous = Ring(loftEnd);
  const float mid = 0.5f * (body::Bottom(loftEnd) + body::Top(loftEnd));
  MeshData paint, under;
  const std::array<Vector3, kRing> base = previous;
  for (float degrees : {45.0f, 90.0f}) {
    const float a = degrees * Deg2Rad;
    std::array<Vector3, kRing> ring{};
    for (std::size_t i = 0; i < base.size(); ++i) {
      const Vector3& p = base[i];
      // Sides drawn in by the plan corner's radius, top and bottom by the end's edge only.
      const float x = std::max(0.0f, std::abs(p.x) - radius * (1 - std::cos(a)));
      const float towardsMiddle = mid > p.y ? 1.0f : -1.0f;
      const float y = p.y + towardsMiddle * body::kEndEdge * (1 - std::cos(a));
      ring[i] = {std::copysign(x, p.x), y, loftEnd + sign * radius * std::sin(a)};
    }
    for (int i = 0; i < kRing; ++i) {
      const auto a0 = static_cast<std::size_t>(i), b0 = static_cast<std::size_t>((i + 1) % kRing);
      MeshData& mesh = SegmentOf(i) < 3 ? under : paint;
      AddOutwardQuad(mesh, previous[a0], previous[b0], ring[b0], ring[a0], inside);
    }
    previous = ring;
  }
  // The flat end face, without points that the rounding brought together.
  std::vector<Vector2> outline;
  std::vector<Vector3> points;
  for (const Vector3& p : previous) {
    if (!points.empty() && glm::length(p - points.back()) < 1e-4f) continue;
    points.push_back(p);
    outline.push_back({p.x, p.y});
  }
  if (points.size() > 3 && glm::length(points.front() - points.back()) < 1e-4f) {
    points.pop_back();
    outline.pop_back();
  }
  const std::vector<std::uint32_t> triangles = TriangulatePolygon(outline);
  const Vector3 normal(0, 0, sign);
  MeshData face;
  for (const Vector3& p : points) AddVertex(face, p, normal);
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    std::uint32_t a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    const Vector3 n = TriangleNormal(points[a], points[b], points[c]);
    if (glm::dot(n, normal) < 0.0f) std::swap(b, c);
    AddTriangle(face, a, b, c);
  }
  ComputeNormals(paint, 40.0f);
  ComputeNormals(under, 40.0f);
  ComputeNormals(face, 40.0f);
  out.Add(Slot(FarSlot::Paint), paint);
  out.Add(Slot(FarSlot::Paint), face);
  out.Add(Slot(FarSlot::Under), under);
}

void AddWheels(MeshBuilder& out) {
  const float x = dims::kWheelX, y = dims::kWheelRadius;
  const float halfTyre = 0.5f * dims::kTyreWidth;
  for (float z : {dims::kFrontAxleZ, dims::kRearAxleZ}) {
    for (float side : {-1.0f, 1.0f}) {
      const float cx = side * x;
      out.Add(Slot(FarSlot::Tyre), CylinderX(dims::kWheelRadius, cx - halfTyre, cx + halfTyre, 12), Pose({0, y, z}));
      const float face = cx + side * (halfTyre + 0.002f);
      // The steel rim's face: its dished centre reads as the tyre's dark side from afar.
      out.Add(Slot(FarSlot::Rim), DiscX(0.8f * dims::kRimRadius, face, 12, side < 0.0f), Pose({0, y, z}));
    }
  }
}

void AddTrim(MeshBuilder& out) {
  out.Add(Slot(FarSlot::Body), parts::EndBumper(true, kFarDetail));
  out.Add(Slot(FarSlot::Body), parts::EndBumper(false, kFarDetail));
  out.Add(Slot(FarSlot::HeadlightLens), parts::LampLenses(BodySlot::HeadlightLens));
  out.Add(Slot(FarSlot::TailLens), parts::LampLenses(BodySlot::TailLens));
  out.Add(Slot(FarSlot::IndicatorLens), parts::LampLenses(BodySlot::IndicatorLens));
  out.Add(Slot(FarSlot::ReverseLens), parts::LampLenses(BodySlot::ReverseLens));
  // Door mirrors, as the doors carry them.
  const float mirrorZ = 0.72f, mirrorY = 1.0f;
  const float root = body::GreenhouseX(mirrorZ, mirrorY - 0.04f);
  for (float s : {-1.0f, 1.0f}) {
    out.Add(Slot(FarSlot::Body), BevelBox({0.13f, 0.035f, 0.05f}, 0.01f, 1), Pose({s * (root + 0.05f), mirrorY - 0.035f, mirrorZ + 0.02f}));
    out.Add(Slot(FarSlot::Body), BevelBox({0.17f, 0.11f, 0.075f}, 0.03f, 1), Pose({s * (root + 0.15f), mirrorY, mirrorZ}, Vector3(0, -s * 8, 0)));
  }
  const CarMeshes& car = CarMeshes::Parked();
  for (const MountPose& pose : {car.plateFront, car.plateRear}) {
    out.Add(Slot(FarSlot::Plate), parts::Plate(), Pose(pose.position, pose.rotation));
  }
}

}  // namespace

std::shared_ptr<engine::Mesh> FarCarMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    MeshBuilder builder(kFarSlots);
    AddLoft(builder);
    AddEnd(builder, true);
    AddEnd(builder, false);
    AddWheels(builder);
    AddTrim(builder);
    return builder.Build("farCar");
  }();
  return mesh;
}

}  // namespace content::car

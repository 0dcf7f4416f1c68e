#include "content/car/wheel_meshes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/car/car_dimensions.h"
#include "content/car/mesh_shapes.h"

namespace content::car {
namespace {

using engine::mathf::Pi;

constexpr float kBarrelRadius = 0.166f;

// A spoke from radius r0 to r1 at angle `angle` round the axle: its width goes from w0 to w1,
// its outer face from axial a0 to a1 (a dish).
MeshData Spoke(float angle, float r0, float r1, float w0, float w1, float a0, float a1, float thickness,
               const CarDetail& detail) {
  const Vector3 radial(0, std::cos(angle), std::sin(angle));
  const Vector3 tangent(0, -std::sin(angle), std::cos(angle));
  std::vector<SweepFrame> frames;
  constexpr int kSteps = 4;
  for (int i = 0; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    float r = r0 + (r1 - r0) * t;
    float a = a0 + (a1 - a0) * t - thickness * 0.5f;
    frames.push_back({radial * r + Vector3(a, 0, 0), tangent * (w0 + (w1 - w0) * t), Vector3(1, 0, 0)});
  }
  return Sweep(RoundedRect(1.0f, thickness, std::min(0.45f, thickness * 0.4f), BevelSteps(detail, 2)), frames, true, 50.0f);
}

// Outer lip and the inner barrel that shows between the spokes.
MeshData Barrel(const CarDetail& detail) {
  return Revolve({{0.060f, 0.188f}, {0.074f, 0.186f}, {0.077f, 0.178f}, {0.071f, 0.170f}, {0.050f, kBarrelRadius},
                  {-0.075f, kBarrelRadius}},
                 detail.roundSegments, false, 50.0f);
}

// A rounded cap over the axle, its top at axial `a`.
MeshData HubCap(float a, float radius, const CarDetail& detail) {
  return Revolve({{a - 0.015f, radius}, {a - 0.004f, radius * 0.75f}, {a, radius * 0.35f}, {a, 0.0f}},
                 RoundSegments(detail, 32), false,
                 50.0f);
}

void AddSteel(MeshBuilder& rim, const CarDetail& detail) {
  // Pressed disc with eight round vents, covered in the middle by a chrome cap.
  auto faceA = [](float r) { return 0.036f + 0.014f * std::clamp((0.166f - r) / 0.07f, 0.0f, 1.0f); };
  std::vector<Vector2> disc;
  for (float r : {0.166f, 0.15f, 0.135f, 0.118f, 0.10f, 0.085f, 0.07f, 0.055f}) disc.emplace_back(faceA(r), r);
  rim.Add(0, Revolve(disc, detail.roundSegments, false, 30.0f));
  for (int k = 0; k < 8; ++k) {
    float angle = 2.0f * Pi * (static_cast<float>(k) + 0.5f) / 8.0f;
    MeshData vent = DiscX(0.018f, 0.0f, RoundSegments(detail, 16));
    rim.Add(2, vent, Pose({faceA(0.118f) + 0.0015f, 0.118f * std::cos(angle), 0.118f * std::sin(angle)}));
  }
  rim.Add(1, HubCap(0.075f, 0.085f, detail));
}

void AddSpokes(MeshBuilder& rim, int count, float w0, float w1, const CarDetail& detail) {
  for (int k = 0; k < count; ++k) {
    float angle = 2.0f * Pi * static_cast<float>(k) / static_cast<float>(count);
    rim.Add(0, Spoke(angle, 0.045f, 0.168f, w0, w1, 0.066f, 0.060f, 0.024f, detail));
  }
  // The hub the spokes meet, with a small chrome centre cap.
  rim.Add(0, Revolve({{0.035f, 0.075f}, {0.062f, 0.07f}, {0.068f, 0.05f}, {0.068f, 0.0f}}, RoundSegments(detail, 32),
                     false, 40.0f));
  rim.Add(1, HubCap(0.080f, 0.032f, detail));
  // A dark brake disc behind the spokes.
  rim.Add(2, DiscX(0.14f, -0.01f, detail.roundSegments));
}

}  // namespace

std::shared_ptr<engine::Mesh> BuildTyreMesh(const CarDetail& detail) {
  std::vector<Vector2> half = {{0.0f, 0.300f},    {0.05f, 0.2995f},  {0.082f, 0.296f}, {0.090f, 0.288f},
                               {0.0935f, 0.275f}, {0.095f, 0.255f},  {0.093f, 0.225f}, {0.086f, 0.200f},
                               {0.080f, 0.186f},  {0.076f, 0.178f}};
  std::vector<Vector2> profile;
  for (auto it = half.rbegin(); it != half.rend(); ++it) profile.emplace_back(-it->x, it->y);
  profile.pop_back();  // (0, 0.3) once
  profile.insert(profile.end(), half.begin(), half.end());
  MeshBuilder tyre(2);
  tyre.Add(0, Revolve(profile, detail.roundSegments, true, 40.0f));
  MeshData backing = DiscX(kBarrelRadius, 0.001f, detail.roundSegments);
  Append(backing, DiscX(kBarrelRadius, -0.001f, detail.roundSegments, true));
  tyre.Add(1, backing);
  return tyre.Build("tyre");
}

std::shared_ptr<engine::Mesh> BuildRimMesh(int style, const CarDetail& detail) {
  MeshBuilder rim(3);
  rim.Add(0, Barrel(detail));
  switch (std::clamp(style, 0, kRimStyles - 1)) {
    case 0: AddSteel(rim, detail); break;
    case 1: AddSpokes(rim, 5, 0.060f, 0.048f, detail); break;
    default: AddSpokes(rim, 10, 0.018f, 0.026f, detail); break;
  }
  return rim.Build("rim" + std::to_string(style));
}

}  // namespace content::car

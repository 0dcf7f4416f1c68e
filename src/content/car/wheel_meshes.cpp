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

// A spoke from radius r0 to r1 round the axle, starting at angle `angle` and ending at `angle1`
// (the same angle: a straight spoke; another: one swept round, as a turbine blade or one leg of
// a split spoke): its width goes from w0 to w1, its outer face from axial a0 to a1 (a dish).
MeshData Spoke(float angle, float r0, float r1, float w0, float w1, float a0, float a1, float thickness,
               const CarDetail& detail, float angle1 = -1000.0f) {
  if (angle1 < -999.0f) angle1 = angle;
  std::vector<SweepFrame> frames;
  constexpr int kSteps = 4;
  for (int i = 0; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    float at = angle + (angle1 - angle) * t;
    const Vector3 radial(0, std::cos(at), std::sin(at));
    const Vector3 tangent(0, -std::sin(at), std::cos(at));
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

// The hub the spokes meet, with a chrome centre cap of `cap` radius, and the dark brake disc.
void AddHub(MeshBuilder& rim, float cap, const CarDetail& detail) {
  rim.Add(0, Revolve({{0.035f, 0.075f}, {0.062f, 0.07f}, {0.068f, 0.05f}, {0.068f, 0.0f}}, RoundSegments(detail, 32),
                     false, 40.0f));
  rim.Add(1, HubCap(0.080f, cap, detail));
  rim.Add(2, DiscX(0.14f, -0.01f, detail.roundSegments));
}

float Turn(int k, int count) { return 2.0f * Pi * static_cast<float>(k) / static_cast<float>(count); }

// Sixteen thin spokes crossing each other in pairs: a cross-laced mesh.
void AddMesh(MeshBuilder& rim, const CarDetail& detail) {
  for (int k = 0; k < 8; ++k) {
    const float a = Turn(k, 8);
    rim.Add(0, Spoke(a, 0.06f, 0.168f, 0.012f, 0.012f, 0.064f, 0.060f, 0.014f, detail, a + 0.55f));
    rim.Add(0, Spoke(a + 0.55f, 0.06f, 0.168f, 0.012f, 0.012f, 0.070f, 0.066f, 0.014f, detail, a));
  }
  // A chrome ring half-way out where the lacing crosses.
  rim.Add(1, Torus(0.115f, 0.006f, detail.roundSegments, 8), Pose({0.072f, 0, 0}));
  AddHub(rim, 0.04f, detail);
}

// Twelve blades swept round the hub behind a flat chrome face disc.
void AddTurbine(MeshBuilder& rim, const CarDetail& detail) {
  for (int k = 0; k < 12; ++k) {
    const float a = Turn(k, 12);
    rim.Add(0, Spoke(a, 0.07f, 0.166f, 0.020f, 0.034f, 0.058f, 0.056f, 0.016f, detail, a + 0.45f));
  }
  rim.Add(1, Revolve({{0.074f, 0.085f}, {0.080f, 0.07f}, {0.082f, 0.0f}}, RoundSegments(detail, 32), false, 40.0f));
  rim.Add(2, DiscX(0.14f, -0.01f, detail.roundSegments));
}

// A wide polished lip stepping down to four short spokes set deep in the wheel.
void AddDeepDish(MeshBuilder& rim, const CarDetail& detail) {
  rim.Add(1, Revolve({{0.078f, 0.186f}, {0.080f, 0.176f}, {0.072f, 0.168f}, {0.030f, 0.150f}, {0.024f, 0.140f}},
                     detail.roundSegments, false, 30.0f));
  for (int k = 0; k < 4; ++k) {
    rim.Add(0, Spoke(Turn(k, 4) + 0.4f, 0.045f, 0.146f, 0.050f, 0.060f, 0.030f, 0.026f, 0.026f, detail));
  }
  rim.Add(0, Revolve({{0.0f, 0.075f}, {0.03f, 0.07f}, {0.036f, 0.05f}, {0.036f, 0.0f}}, RoundSegments(detail, 32),
                     false, 40.0f));
  rim.Add(1, HubCap(0.050f, 0.03f, detail));
  rim.Add(2, DiscX(0.14f, -0.01f, detail.roundSegments));
}

// Five pairs of thin spokes, each pair splitting a little apart towards the rim.
void AddSplitSpokes(MeshBuilder& rim, const CarDetail& detail) {
  for (int k = 0; k < 5; ++k) {
    const float a = Turn(k, 5);
    rim.Add(0, Spoke(a - 0.05f, 0.05f, 0.168f, 0.016f, 0.018f, 0.066f, 0.060f, 0.022f, detail, a - 0.15f));
    rim.Add(0, Spoke(a + 0.05f, 0.05f, 0.168f, 0.016f, 0.018f, 0.066f, 0.060f, 0.022f, detail, a + 0.15f));
  }
  AddHub(rim, 0.032f, detail);
}

// Five broad forged spokes, each forking into a Y half-way out; the chrome cap is large.
void AddForgedY(MeshBuilder& rim, const CarDetail& detail) {
  for (int k = 0; k < 5; ++k) {
    const float a = Turn(k, 5);
    rim.Add(0, Spoke(a, 0.05f, 0.11f, 0.040f, 0.030f, 0.068f, 0.064f, 0.026f, detail));
    rim.Add(0, Spoke(a, 0.105f, 0.168f, 0.018f, 0.022f, 0.064f, 0.060f, 0.024f, detail, a - 0.22f));
    rim.Add(0, Spoke(a, 0.105f, 0.168f, 0.018f, 0.022f, 0.064f, 0.060f, 0.024f, detail, a + 0.22f));
  }
  AddHub(rim, 0.05f, detail);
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
  switch (std::clamp(style, 0, kRimDesigns - 1)) {
    case 0: AddSteel(rim, detail); break;
    case 1: AddSpokes(rim, 5, 0.060f, 0.048f, detail); break;
    case 2: AddSpokes(rim, 10, 0.018f, 0.026f, detail); break;
    case 3: AddMesh(rim, detail); break;
    case 4: AddTurbine(rim, detail); break;
    case 5: AddDeepDish(rim, detail); break;
    case 6: AddSplitSpokes(rim, detail); break;
    default: AddForgedY(rim, detail); break;
  }
  return rim.Build("rim" + std::to_string(style));
}

}  // namespace content::car

#include <cmath>
#include <vector>

#include "content/car/car_dimensions.h"
#include "content/car/car_mesh_parts.h"
#include "content/car/mesh_shapes.h"

namespace content::car::parts {
namespace {

using engine::mathf::Deg2Rad;
using engine::mathf::Rad2Deg;

constexpr int Slot(BodySlot s) { return static_cast<int>(s); }

// A lamp: a box on the body facing `facing`, drawn with `lens`, glowing with its groups.
struct Lamp {
  Vector3 centre;
  Vector3 size;  // across, up, depth
  Vector3 facing;
  BodySlot lens;
  std::vector<LampGroup> groups;
};

engine::Matrix4 Facing(const Vector3& centre, const Vector3& facing, float outward = 0.0f) {
  float yaw = std::atan2(facing.x, facing.z) * Rad2Deg;
  return Pose(centre + facing * outward, Vector3(0, yaw, 0));
}

// A lamp on the rounded corner, `angle` degrees round from the end face towards the side.
Lamp CornerLamp(bool front, bool left, float angle, float y, const Vector3& size, BodySlot lens,
                std::vector<LampGroup> groups) {
  const float radius = front ? body::kFrontCorner : body::kRearCorner;
  const float sign = front ? 1.0f : -1.0f;
  const float loftEnd = body::LoftEnd(front);
  const float a = (90.0f - angle) * Deg2Rad;
  const float x = body::SideX(loftEnd, y) - radius * (1 - std::cos(a));
  Vector3 centre(left ? -x : x, y, loftEnd + sign * radius * std::sin(a));
  Vector3 facing(left ? -std::cos(a) : std::cos(a), 0, sign * std::sin(a));
  return {centre, size, facing, lens, std::move(groups)};
}

std::vector<Lamp> Lamps() {
  using G = LampGroup;
  std::vector<Lamp> lamps;
  const float front = dims::kBodyFrontZ, rear = dims::kBodyRearZ;
  for (bool left : {true, false}) {
    const float s = left ? -1.0f : 1.0f;
    const G signal = left ? G::SignalLeft : G::SignalRight;
    lamps.push_back({{s * 0.45f, 0.635f, front}, {0.36f, 0.15f, 0.05f}, {0, 0, 1}, BodySlot::HeadlightLens, {G::Head}});
    lamps.push_back(CornerLamp(true, left, 32.0f, 0.635f, {0.075f, 0.13f, 0.04f}, BodySlot::IndicatorLens, {signal}));
    const float repeaterZ = 0.88f;
    lamps.push_back({{s * (body::SideX(repeaterZ, 0.76f) + 0.002f), 0.76f, repeaterZ},
                     {0.055f, 0.022f, 0.012f},
                     {s, 0, 0},
                     BodySlot::IndicatorLens,
                     {signal}});
    lamps.push_back({{s * 0.34f, 0.73f, rear}, {0.08f, 0.16f, 0.05f}, {0, 0, -1}, BodySlot::ReverseLens, {G::Reverse}});
    lamps.push_back({{s * 0.49f, 0.73f, rear}, {0.22f, 0.16f, 0.05f}, {0, 0, -1}, BodySlot::TailLens, {G::Tail, G::Brake}});
    lamps.push_back({{s * 0.64f, 0.73f, rear}, {0.09f, 0.16f, 0.05f}, {0, 0, -1}, BodySlot::IndicatorLens, {signal}});
    lamps.push_back(CornerLamp(false, left, 38.0f, 0.73f, {0.075f, 0.16f, 0.04f}, BodySlot::TailLens, {G::Tail}));
  }
  return lamps;
}

// A bumper swept round one end of the car.
MeshData Bumper(bool front, const CarDetail& detail) {
  const float y = front ? 0.365f : 0.375f;
  const float height = 0.23f;
  const float depth = 0.085f;
  // Standing out to the bumper line at the ends, nearly flush with the body along the sides.
  const float endOffset = front ? 0.0075f : 0.0f, sideOffset = -0.038f;
  std::vector<SweepFrame> frames;
  for (const body::OutlinePoint& p : body::EndOutline(front, y, front ? 0.18f : 0.32f, detail.cornerSteps)) {
    float offset = sideOffset + (endOffset - sideOffset) * std::abs(p.normal.z);
    frames.push_back({p.position + p.normal * offset, p.normal, Vector3(0, 1, 0)});
  }
  return Sweep(RoundedRect(depth, height, 0.035f, BevelSteps(detail, 4)), frames, true, 45.0f);
}

// A black rubbing strip along the side between z0 and z1, at the height of the bumpers' tops.
MeshData Moulding(bool left, float z0, float z1) {
  constexpr float kY = 0.465f;
  std::vector<SweepFrame> frames;
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    float z = z0 + (z1 - z0) * static_cast<float>(i) / kSteps;
    float x = body::SideX(z, kY) + 0.001f;
    frames.push_back({{left ? -x : x, kY, z}, {left ? -1.0f : 1.0f, 0, 0}, {0, 1, 0}});
  }
  return Sweep(RoundedRect(0.012f, 0.04f, 0.005f, 2), frames, true, 50.0f);
}

}  // namespace

MeshData EndBumper(bool front, const CarDetail& detail) { return Bumper(front, detail); }

MeshData LampLenses(BodySlot lens) {
  MeshData lenses;
  for (const Lamp& lamp : Lamps()) {
    if (lamp.lens == lens) Append(lenses, Transformed(BevelBox(lamp.size, 0.008f, 1), Facing(lamp.centre, lamp.facing)));
  }
  return lenses;
}

void AddExteriorTrim(MeshBuilder& body, const CarDetail& detail) {
  for (bool left : {true, false}) body.Add(Slot(BodySlot::Body), Moulding(left, dims::kFrontDoorFrontZ + 0.012f, 0.925f));
  body.Add(Slot(BodySlot::Body), Bumper(true, detail));
  body.Add(Slot(BodySlot::Body), Bumper(false, detail));
  // Air intake under the front plate.
  body.Add(Slot(BodySlot::Under), BevelBox({0.62f, 0.045f, 0.02f}, 0.008f, 1), Pose({0, 0.29f, dims::kBumperFrontZ - 0.004f}));

  for (const Lamp& lamp : Lamps()) {
    body.Add(Slot(lamp.lens), BevelBox(lamp.size, 0.008f, 1), Facing(lamp.centre, lamp.facing));
    // A black bezel round the lens, set back into the body.
    Vector3 bezel = lamp.size + Vector3(0.02f, 0.02f, -0.02f);
    body.Add(Slot(BodySlot::Body), BevelBox(bezel, 0.008f, 1), Facing(lamp.centre, lamp.facing, -0.01f));
  }
  // Two chrome reflector rings in each headlamp.
  for (float x : {-0.54f, -0.36f, 0.36f, 0.54f}) {
    MeshData ring = Torus(0.048f, 0.006f, RoundSegments(detail, 28), RoundSegments(detail, 6));
    body.Add(Slot(BodySlot::Chrome), ring, Pose({x, 0.635f, dims::kBodyFrontZ + 0.029f}, Vector3(0, 90, 0)));
  }
  // Grille backing between the headlamps.
  body.Add(Slot(BodySlot::Under), BevelBox({0.50f, 0.15f, 0.04f}, 0.01f), Pose({0, 0.635f, dims::kBodyFrontZ - 0.005f}));
  // Wipers resting at the foot of the windscreen.
  for (float x : {-0.25f, 0.22f}) {
    float y = body::TopHeightAt(0.80f, x) + 0.012f;
    body.Add(Slot(BodySlot::Body), BevelBox({0.46f, 0.012f, 0.016f}, 0.004f, 1), Pose({x, y, 0.80f}, Vector3(-30, -3, 0)));
  }
  // Lamp for the rear plate.
  body.Add(Slot(BodySlot::ReverseLens), BevelBox({0.10f, 0.012f, 0.02f}, 0.004f, 1), Pose({0, 0.778f, dims::kBodyRearZ - 0.006f}));
}

MeshData LampGlow(LampGroup group) {
  MeshData glow;
  for (const Lamp& lamp : Lamps()) {
    for (LampGroup g : lamp.groups) {
      if (g != group) continue;
      Vector3 size = lamp.size * Vector3(0.98f, 0.96f, 1.0f);
      Append(glow, Transformed(BevelBox(size, 0.008f, 1), Facing(lamp.centre, lamp.facing, 0.003f)));
    }
  }
  return glow;
}

void AddDoorFittings(MeshBuilder& door, ShellPart part, const CarDetail& detail) {
  const bool left = part == ShellPart::DoorFrontLeft || part == ShellPart::DoorRearLeft;
  const bool front = part == ShellPart::DoorFrontLeft || part == ShellPart::DoorFrontRight;
  const float s = left ? -1.0f : 1.0f;
  const int body = static_cast<int>(DoorSlot::Body), chrome = static_cast<int>(DoorSlot::Chrome);
  // Pull handle near the rear edge.
  const float handleZ = front ? dims::kDoorSplitZ + 0.13f : dims::kRearDoorRearZ + 0.13f;
  const float y = dims::kHandleY;
  door.Add(body, BevelBox({0.025f, 0.03f, 0.13f}, 0.008f, 1), Pose({s * (body::SideX(handleZ, y) + 0.006f), y, handleZ}));
  const float doorFront = (front ? dims::kFrontDoorFrontZ : dims::kDoorSplitZ) - dims::kSeamHalfGap - 0.008f;
  const float doorRear = (front ? dims::kDoorSplitZ : dims::kRearDoorRearZ) + dims::kSeamHalfGap + 0.008f;
  door.Add(body, Moulding(left, doorRear, doorFront));
  if (!front) return;
  // Door mirror on the front corner of the window: arm, housing and glass.
  const float mirrorZ = 0.72f, mirrorY = 1.0f;
  const float root = body::GreenhouseX(mirrorZ, mirrorY - 0.04f);
  door.Add(body, BevelBox({0.13f, 0.035f, 0.05f}, 0.01f, 1), Pose({s * (root + 0.05f), mirrorY - 0.035f, mirrorZ + 0.02f}));
  door.Add(body, BevelBox({0.17f, 0.11f, 0.075f}, 0.03f, BevelSteps(detail, 4)), Pose({s * (root + 0.15f), mirrorY, mirrorZ}, Vector3(0, -s * 8, 0)));
  door.Add(chrome, BevelBox({0.145f, 0.085f, 0.006f}, 0.002f, 1),
           Pose({s * (root + 0.152f), mirrorY, mirrorZ - 0.036f}, Vector3(0, -s * 8, 0)));
}

void AddLidDetails(MeshBuilder& lid, int variant) {
  if (variant != 1) return;
  const float z = -1.90f;
  lid.Add(static_cast<int>(LidSlot::Body), BevelBox({1.10f, 0.008f, 0.10f}, 0.003f, 1),
          Pose({0, body::TopHeightAt(z, 0) + 0.002f, z}));
  lid.Add(static_cast<int>(LidSlot::Chrome), BevelBox({1.0f, 0.008f, 0.012f}, 0.003f, 1),
          Pose({0, body::TopHeightAt(-1.955f, 0) + 0.003f, -1.955f}));
}

MeshData Grill(int variant) {
  MeshData grill;
  auto bar = [&](const Vector3& size, const Vector3& at) { Append(grill, Transformed(BevelBox(size, 0.004f, 1), Pose(at))); };
  // Surround.
  bar({0.52f, 0.016f, 0.02f}, {0, 0.072f, 0.008f});
  bar({0.52f, 0.016f, 0.02f}, {0, -0.072f, 0.008f});
  bar({0.016f, 0.16f, 0.02f}, {-0.252f, 0, 0.008f});
  bar({0.016f, 0.16f, 0.02f}, {0.252f, 0, 0.008f});
  if (variant == 0) {
    for (float y : {-0.045f, -0.015f, 0.015f, 0.045f}) bar({0.49f, 0.013f, 0.016f}, {0, y, 0.006f});
  } else {
    for (int k = -11; k <= 11; ++k) bar({0.008f, 0.13f, 0.016f}, {static_cast<float>(k) * 0.021f, 0, 0.006f});
    bar({0.49f, 0.01f, 0.018f}, {0, 0, 0.01f});
  }
  return grill;
}

MeshData StickerStrip(ShellPart door) {
  constexpr float kFront = 0.76f, kRear = -0.76f, kBottom = 0.56f, kTop = 0.72f;
  const bool left = door == ShellPart::DoorFrontLeft || door == ShellPart::DoorRearLeft;
  const bool front = door == ShellPart::DoorFrontLeft || door == ShellPart::DoorFrontRight;
  const float inset = dims::kSeamHalfGap + 0.012f;  // clear of the shut lines
  const float z0 = front ? dims::kDoorSplitZ + inset : kRear;
  const float z1 = front ? kFront : dims::kDoorSplitZ - inset;
  GridShape grid;
  grid.rows = 5;
  grid.columns = 20;
  grid.point = [&](int r, int c) {
    float z = z0 + (z1 - z0) * static_cast<float>(c) / 19.0f;
    float y = kBottom + (kTop - kBottom) * static_cast<float>(r) / 4.0f;
    float x = body::SideX(z, y) + 0.0035f;
    return Vector3(left ? -x : x, y, z);
  };
  // Columns run forwards and rows upwards: that faces +x; the left side is turned round.
  grid.flip = left;
  MeshData strip = Grid(grid, 60.0f);
  for (std::size_t i = 0; i < strip.positions.size(); ++i) {
    float along = (strip.positions[i].z - kRear) / (kFront - kRear);
    strip.uvs[i].x = left ? 1.0f - along : along;
  }
  return strip;
}

MeshData Plate() { return BevelBox({kPlateWidth, kPlateHeight, 0.008f}, 0.003f, 1); }

}  // namespace content::car::parts

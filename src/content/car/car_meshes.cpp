#include "content/car/car_meshes.h"

#include <cmath>
#include <string>

#include "content/car/car_dimensions.h"
#include "content/car/car_mesh_parts.h"
#include "content/car/decal_uv_layout.h"
#include "content/car/wheel_meshes.h"

namespace content::car {
namespace {

template <class E>
constexpr int Slot(E e) {
  return static_cast<int>(e);
}

BodySlot BodySlotFor(ShellMaterial m) {
  switch (m) {
    case ShellMaterial::Paint: return BodySlot::Paint;
    case ShellMaterial::Glass: return BodySlot::Window;
    case ShellMaterial::Under: return BodySlot::Under;
    case ShellMaterial::Lining: return BodySlot::Interior;
    case ShellMaterial::Trim: break;
  }
  return BodySlot::Body;
}

DoorSlot DoorSlotFor(ShellMaterial m) {
  switch (m) {
    case ShellMaterial::Paint: return DoorSlot::Paint;
    case ShellMaterial::Glass: return DoorSlot::Window;
    case ShellMaterial::Lining: return DoorSlot::Interior;
    case ShellMaterial::Trim:
    case ShellMaterial::Under: break;
  }
  return DoorSlot::Body;
}

LidSlot LidSlotFor(ShellMaterial m) {
  switch (m) {
    case ShellMaterial::Paint: return LidSlot::Paint;
    case ShellMaterial::Under: return LidSlot::Under;
    default: return LidSlot::Body;
  }
}

// The builder's geometry moved so that `origin` becomes its own origin.
MeshPtr BuildAround(const MeshBuilder& builder, const Vector3& origin, std::string name) {
  std::vector<engine::SubMesh> ranges;
  MeshData merged = Transformed(builder.Merge(&ranges), Pose(-origin));
  auto mesh = std::make_shared<engine::Mesh>(std::move(merged), std::move(name));
  mesh->SetSubMeshes(std::move(ranges));
  return mesh;
}

MeshPtr Single(MeshData data, std::string name) { return std::make_shared<engine::Mesh>(std::move(data), std::move(name)); }

// Rotation about x that lays a mount's forward axis along the top surface at z.
engine::Quaternion AlongTop(float z) {
  float slope = (body::Top(z + 0.05f) - body::Top(z - 0.05f)) / 0.10f;
  return engine::AngleAxis(std::atan(-slope) * engine::mathf::Rad2Deg, {1, 0, 0});
}

// Rotation about x that turns the -z face of an anchor to look out of the top surface at z.
engine::Quaternion FacingOutOfTop(float z) {
  float slope = (body::Top(z + 0.05f) - body::Top(z - 0.05f)) / 0.10f;
  return engine::AngleAxis(std::atan2(1.0f, slope) * engine::mathf::Rad2Deg, {1, 0, 0});
}

void PlaceMounts(CarMeshes& m) {
  const float hoodZ = 1.35f;
  m.hood = {{0, body::Top(hoodZ), hoodZ}, AlongTop(hoodZ)};
  m.exhaust = {{0.42f, 0.21f, dims::kBodyRearZ - 0.02f}, {}};
  m.grill = {{0, 0.635f, dims::kBodyFrontZ + 0.015f}, {}};
  const float spoilerZ = -1.93f;
  m.spoiler = {Vector3(0, body::Top(spoilerZ), spoilerZ) - m.lidHinge, AlongTop(spoilerZ)};
  m.plateFront = {{0, 0.375f, dims::kBumperFrontZ + 0.005f}, engine::AngleAxis(180.0f, {0, 1, 0})};
  m.plateRear = {{0, 0.71f, dims::kBodyRearZ - 0.006f}, {}};
  const float textZ = -1.10f;
  m.windowText = {{0, body::Top(textZ) + 0.004f, textZ}, FacingOutOfTop(textZ)};
  m.driverView = {{-0.36f, 1.15f, -0.40f}, {}};
  // Low over the bonnet, ahead of the windscreen: the bonnet shows as a strip with its front edge.
  const float hoodViewZ = 1.62f;
  m.hoodView = {{0, body::Top(hoodViewZ) + 0.09f, hoodViewZ}, {}};
}

CarMeshes Build(const CarDetail& detail) {
  CarMeshes m;
  BodyShell shell = BuildBodyShell(detail);
  for (BodyShell::Piece& piece : shell.parts) ProjectDecalUvs(piece[ShellMaterial::Paint]);

  MeshBuilder body(kBodySlots);
  for (int material = 0; material < kShellMaterials; ++material) {
    auto kind = static_cast<ShellMaterial>(material);
    body.Add(Slot(BodySlotFor(kind)), shell[ShellPart::Body][kind]);
  }
  parts::AddExteriorTrim(body, detail);
  parts::AddCabin(body, detail);
  parts::AddBootCavity(body);
  m.body = body.Build("carBody");

  const ShellPart doors[4] = {ShellPart::DoorFrontLeft, ShellPart::DoorFrontRight, ShellPart::DoorRearLeft,
                              ShellPart::DoorRearRight};
  for (std::size_t i = 0; i < 4; ++i) {
    const bool left = i % 2 == 0;
    const float hingeZ = (i < 2 ? dims::kFrontDoorFrontZ : dims::kDoorSplitZ) - dims::kSeamHalfGap;
    const float hingeX = body::SideX(hingeZ, 0.6f);
    m.doorHinges[i] = {left ? -hingeX : hingeX, 0.6f, hingeZ};
    MeshBuilder door(kDoorSlots);
    for (int material = 0; material < kShellMaterials; ++material) {
      auto kind = static_cast<ShellMaterial>(material);
      door.Add(Slot(DoorSlotFor(kind)), shell[doors[i]][kind]);
    }
    parts::AddDoorFittings(door, doors[i], detail);
    m.doors[i] = BuildAround(door, m.doorHinges[i], "door" + std::to_string(i));
    MeshBuilder sticker(1);
    sticker.Add(0, parts::StickerStrip(doors[i]));
    m.stickers[i] = BuildAround(sticker, m.doorHinges[i], "sticker" + std::to_string(i));
  }

  m.lidHinge = {0, body::Top(dims::kLidFrontZ - dims::kSeamHalfGap), dims::kLidFrontZ - dims::kSeamHalfGap};
  for (int variant = 0; variant < 2; ++variant) {
    MeshBuilder lid(kLidSlots);
    for (int material = 0; material < kShellMaterials; ++material) {
      auto kind = static_cast<ShellMaterial>(material);
      lid.Add(Slot(LidSlotFor(kind)), shell[ShellPart::Lid][kind]);
    }
    parts::AddLidDetails(lid, variant);
    m.lids[static_cast<std::size_t>(variant)] = BuildAround(lid, m.lidHinge, "baggageDoor" + std::to_string(variant + 1));
    MeshBuilder boot(kBootSlots);
    parts::AddBootInside(boot, variant);
    m.bootInsides[static_cast<std::size_t>(variant)] = boot.Build("baggageInside" + std::to_string(variant + 1));
    m.grills[static_cast<std::size_t>(variant)] = Single(WithoutDecals(parts::Grill(variant)), "grill" + std::to_string(variant));
  }

  m.tyre = BuildTyreMesh(detail);
  for (int style = 0; style < kRimStyles; ++style) {
    m.rims[static_cast<std::size_t>(style)] = BuildRimMesh(style, detail);
  }
  m.plate = Single(parts::Plate(), "plate");
  m.shadow = Single(Transformed(engine::QuadMesh(), Pose({0, 0.004f, 0}, Vector3(90, 0, 0), {1.95f, 4.55f, 1})), "carShadow");

  MeshBuilder head(2);
  head.Add(0, parts::LampGlow(parts::LampGroup::Head));
  head.Add(1, parts::LampGlow(parts::LampGroup::Tail));
  m.headlight = head.Build("headlight");
  m.brakeLight = Single(parts::LampGlow(parts::LampGroup::Brake), "brakeLight");
  m.reverseLight = Single(parts::LampGlow(parts::LampGroup::Reverse), "reverseLight");
  m.leftSignal = Single(parts::LampGlow(parts::LampGroup::SignalLeft), "leftSignal");
  m.rightSignal = Single(parts::LampGlow(parts::LampGroup::SignalRight), "rightSignal");
  PlaceMounts(m);
  return m;
}

}  // namespace

const CarMeshes& CarMeshes::Get() {
  static const CarMeshes meshes = Build(kFullDetail);
  return meshes;
}

const CarMeshes& CarMeshes::Parked() {
  static const CarMeshes meshes = Build(kParkedDetail);
  return meshes;
}

}  // namespace content::car

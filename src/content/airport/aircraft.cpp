#include "content/airport/aircraft.h"

#include <memory>
#include <string>
#include <vector>

#include "content/airport/airport_materials.h"
#include "content/airport/airport_plan.h"
#include "content/airport/airport_shapes.h"
#include "content/airport/solid.h"
#include "content/car/mesh_builder.h"
#include "content/parking/parking_meshes.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/mesh_renderer.h"

namespace content::airport {
namespace {

using parking::BoxMesh;
using parking::FrustumY;
using parking::GroundPose;

// Material slots of an aircraft's mesh.
enum Slot { kWhite, kGrey, kDark, kTail, kSlotCount };

// The share of the view's height below which an aircraft draws its plain cut.
constexpr float kPlainBelow = 0.08f;
// Farther than this an aircraft is not drawn at all.
constexpr float kDrawDistance = 520.0f;

// Which side: a mirrored copy of a wing's outline, (x, z) -> (-x, z), keeping the winding.
std::vector<Vector2> Mirrored(const std::vector<Vector2>& outline) {
  std::vector<Vector2> out;
  for (auto it = outline.rbegin(); it != outline.rend(); ++it) out.push_back({-it->x, it->y});
  return out;
}

// An airliner of 38 m, its middle at the origin, nose towards +z; the fuselage's axis 3.4 m up.
std::shared_ptr<engine::Mesh> AirlinerMesh(bool detailed) {
  car::MeshBuilder parts(kSlotCount);
  constexpr float kAxis = 3.4f;
  const int around = detailed ? 14 : 6;
  std::vector<Vector2> profile = {{19.0f, 0.0f},  {18.4f, 0.8f},  {17.2f, 1.5f},  {15.4f, 1.95f},
                                  {12.5f, 2.05f}, {-9.0f, 2.05f}, {-13.5f, 1.7f}, {-17.0f, 1.0f},
                                  {-19.0f, 0.35f}, {-19.0f, 0.0f}};
  if (!detailed) profile = {{19.0f, 0.0f}, {16.5f, 1.7f}, {12.0f, 2.05f}, {-9.0f, 2.05f}, {-19.0f, 0.4f}, {-19.0f, 0.0f}};
  parts.Add(kWhite, Posed(BodyZ(profile, around), {0, kAxis, 0}));
  // Wings, low on the fuselage and swept back; the tailplane; the fin in the airline's colour.
  const std::vector<Vector2> wing = {{1.6f, 3.5f}, {17.0f, -5.2f}, {17.0f, -7.4f}, {1.6f, -4.5f}};
  for (const auto& outline : {wing, Mirrored(wing)}) parts.Add(kWhite, Plate(outline, kAxis - 1.3f, kAxis - 0.9f));
  const std::vector<Vector2> tailplane = {{0.8f, -13.2f}, {6.6f, -17.0f}, {6.6f, -18.6f}, {0.8f, -17.6f}};
  for (const auto& outline : {tailplane, Mirrored(tailplane)}) parts.Add(kWhite, Plate(outline, kAxis + 0.6f, kAxis + 0.9f));
  parts.Add(kTail, Posed(Fin({{-11.5f, kAxis + 1.6f}, {-17.2f, kAxis + 9.0f}, {-19.4f, kAxis + 9.0f}, {-18.6f, kAxis + 1.2f}},
                             0.4f),
                         Vector3(0)));
  // Engines under the wings, in the airline's colour.
  for (float side : {-6.2f, 6.2f}) {
    parts.Add(kTail, Posed(CylinderZ(1.05f, -1.2f, 3.6f, around), {side, kAxis - 2.3f, 0}));
    parts.Add(kGrey, BoxMesh({0.3f, 0.9f, 3.0f}, {side, kAxis - 1.3f, 0.6f}));
  }
  if (detailed) {
    // Windows along both sides, the cockpit's glass, the belly and the wheels.
    for (float side : {-1.0f, 1.0f}) {
      parts.Add(kDark, BoxMesh({0.06f, 0.32f, 25.0f}, {side * 1.93f, kAxis + 0.55f, 0.0f}));
      parts.Add(kDark, BoxMesh({0.06f, 0.45f, 1.0f}, {side * 1.55f, kAxis + 0.95f, 16.0f}));
      parts.Add(kDark, BoxMesh({0.06f, 1.4f, 0.8f}, {side * 1.98f, kAxis - 0.2f, 10.0f}));  // doors
    }
    parts.Add(kDark, BoxMesh({1.6f, 0.4f, 0.8f}, {0, kAxis + 1.1f, 16.4f}));
    parts.Add(kGrey, BoxMesh({3.0f, 0.5f, 14.0f}, {0, kAxis - 1.9f, -1.0f}));
    parts.Add(kGrey, Posed(FrustumY(0.12f, 0.12f, 0.0f, kAxis - 1.4f, 6), {0, 0, 14.5f}));
    parts.Add(kDark, BoxMesh({0.7f, 0.9f, 0.9f}, {0, 0.45f, 14.5f}));
    for (float side : {-3.0f, 3.0f}) {
      parts.Add(kGrey, Posed(FrustumY(0.18f, 0.18f, 0.0f, kAxis - 1.2f, 6), {side, 0, -1.5f}));
      parts.Add(kDark, BoxMesh({0.9f, 1.1f, 2.4f}, {side, 0.55f, -1.5f}));
    }
  }
  return parts.Build(detailed ? "Airliner" : "AirlinerPlain");
}

// A high-winged light aircraft of 8 m, its middle at the origin, nose towards +z.
std::shared_ptr<engine::Mesh> LightAircraftMesh(bool detailed) {
  car::MeshBuilder parts(kSlotCount);
  const int around = detailed ? 10 : 5;
  parts.Add(kWhite, Posed(BodyZ({{3.6f, 0.0f}, {3.4f, 0.55f}, {1.5f, 0.75f}, {-1.0f, 0.65f}, {-4.4f, 0.2f}, {-4.4f, 0.0f}},
                                around),
                          {0, 1.3f, 0}));
  parts.Add(kWhite, Plate({{-5.5f, 0.9f}, {5.5f, 0.9f}, {5.5f, -0.6f}, {-5.5f, -0.6f}}, 2.05f, 2.2f));
  parts.Add(kWhite, Plate({{-1.8f, -3.6f}, {1.8f, -3.6f}, {1.8f, -4.4f}, {-1.8f, -4.4f}}, 1.35f, 1.45f));
  parts.Add(kTail, Fin({{-3.0f, 1.5f}, {-4.2f, 2.9f}, {-4.6f, 2.9f}, {-4.5f, 1.4f}}, 0.12f));
  if (detailed) {
    parts.Add(kDark, BoxMesh({1.3f, 0.5f, 1.4f}, {0, 1.85f, 1.3f}));
    parts.Add(kGrey, BoxMesh({0.1f, 1.8f, 0.12f}, {0, 1.3f, 3.65f}));  // the propeller
    for (float side : {-1.0f, 1.0f}) {
      parts.Add(kGrey, BoxMesh({0.08f, 1.2f, 0.08f}, {side * 1.4f, 1.45f, 0.2f}));
      parts.Add(kDark, BoxMesh({0.2f, 0.5f, 0.5f}, {side * 1.1f, 0.25f, 0.0f}));
    }
    parts.Add(kDark, BoxMesh({0.18f, 0.42f, 0.42f}, {0, 0.21f, 2.8f}));
    parts.Add(kTail, BoxMesh({0.06f, 0.16f, 5.0f}, {0.7f, 1.2f, -0.8f}));
    parts.Add(kTail, BoxMesh({0.06f, 0.16f, 5.0f}, {-0.7f, 1.2f, -0.8f}));
  }
  return parts.Build(detailed ? "LightAircraft" : "LightAircraftPlain");
}

struct AircraftMeshes {
  std::shared_ptr<engine::Mesh> near, far;
};

// One parked aircraft: the two cuts under a LodGroup, the solid parts under the same object.
void Park(engine::Transform* parent, const std::string& name, const AircraftMeshes& meshes, const GroundPose& pose,
          const MaterialPtr& tail, bool airliner) {
  const AirportMaterials& m = AirportMaterials::Get();
  engine::GameObject* plane = engine::GameObject::Create(name, parent);
  plane->transform()->setLocalPosition(pose.Position());
  plane->transform()->setLocalRotation(pose.Rotation());
  std::vector<MaterialPtr> materials = {m.aircraftWhite, m.aircraftGrey, m.aircraftDark, tail};
  engine::GameObject* nearCut = engine::GameObject::Create("Near", plane->transform());
  engine::GameObject* farCut = engine::GameObject::Create("Far", plane->transform());
  auto* nearRenderer = parking::Draw(nearCut, meshes.near, materials);
  auto* farRenderer = parking::Draw(farCut, meshes.far, materials);
  nearRenderer->drawDistance = kDrawDistance;
  farRenderer->drawDistance = kDrawDistance;
  plane->AddComponent<engine::LodGroup>()->SetLevels({{kPlainBelow, {nearRenderer}}, {0.0f, {farRenderer}}});
  engine::Transform* solids = plane->transform();
  if (airliner) {
    AddSolid(solids, "Fuselage", {0, 0, 0}, {3.6f, 5.5f, 37.0f});
    for (float side : {-6.2f, 6.2f}) AddSolid(solids, "Engine", {side, 0.3f, 0}, {2.2f, 2.2f, 4.8f}, 0.0f);
    for (float side : {-3.0f, 3.0f}) AddSolid(solids, "Gear", {side, -1.5f, 0}, {1.0f, 2.2f, 2.4f});
  } else {
    AddSolid(solids, "Fuselage", {0, -0.4f, 0}, {1.5f, 2.0f, 8.0f});
  }
}

}  // namespace

void BuildParkedAircraft(engine::Transform* parent) {
  const AirportMaterials& m = AirportMaterials::Get();
  engine::GameObject* group = engine::GameObject::Create("Aircraft", parent);
  const AircraftMeshes airliner{AirlinerMesh(true), AirlinerMesh(false)};
  const AircraftMeshes light{LightAircraftMesh(true), LightAircraftMesh(false)};
  int n = 0;
  auto name = [&n](const char* kind) { return std::string(kind) + std::to_string(++n); };
  // Airliners at the terminal: the third and fifth stands are free.
  int k = 0;
  for (const Stand& stand : kTerminalStands) {
    ++k;
    if (k == 3 || k == 5) continue;
    Park(group->transform(), name("Airliner"), airliner, {stand.x, stand.z, stand.heading}, m.tails[k % 3], true);
  }
  for (int i = 0; i < 2; ++i) {
    const Stand& stand = kRemoteStands[i * 2];
    Park(group->transform(), name("Airliner"), airliner, {stand.x, stand.z, stand.heading}, m.tails[(i + 1) % 3], true);
  }
  // Maintenance: one in front of each hangar, one inside the first.
  Park(group->transform(), name("Airliner"), airliner, {kHangars[0].cx(), 68.0f, 180.0f}, m.tails[0], true);
  Park(group->transform(), name("Airliner"), airliner, {kHangars[1].cx(), -20.0f, 0.0f}, m.tails[2], true);
  // Light aircraft in two rows on their apron, and one at its hangar.
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 4; ++i) {
      const float x = kLightAircraftApron.x0 + 14.0f + 20.0f * static_cast<float>(i);
      const float z = kLightAircraftApron.z0 + 24.0f + 46.0f * static_cast<float>(row);
      if (row == 1 && i == 2) continue;
      Park(group->transform(), name("LightAircraft"), light, {x, z, row == 0 ? 0.0f : 180.0f}, m.tails[(i + row) % 3],
           false);
    }
  }
  Park(group->transform(), name("LightAircraft"), light, {kLightAircraftHangar.cx() - 14.0f, 282.0f, 180.0f}, m.tails[1],
       false);
}

}  // namespace content::airport

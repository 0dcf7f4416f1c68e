/*
 * Places the lights, signs, windsock, floodlight masts and ground vehicles from the airport plan.
 * Static pieces go into area batches by material slot, and a batch is built only after its pieces
 * have been added. Vehicles take another path: four meshes are made once, placed as separate
 * objects under an area, and merged there by a combiner. Colliders are made beside the drawn
 * geometry, on objects of their own.
 */
#include "content/airport/airside_props.h"

#include <memory>
#include <string>
#include <vector>

#include "content/airport/airport_materials.h"
#include "content/airport/airport_plan.h"
#include "content/airport/airport_shapes.h"
#include "content/airport/area_batches.h"
#include "content/airport/solid.h"
#include "content/car/mesh_builder.h"
#include "content/parking/parking_meshes.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/menu/behaviours/mesh_combiner.h"

namespace content::airport {
namespace {

using parking::BoxMesh;
using parking::FrustumY;
using parking::GroundPose;

// The order must match the material list handed to the batches in BuildAirsideProps. The mast
// batches have only two materials, so kMetal and kGlow must stay first.
enum Slot { kMetal, kGlow, kBlue, kRed, kGreen, kSignYellow, kSignBlack, kSock, kWhite, kSlotCount };

constexpr float kCellSize = 120.0f;
constexpr float kLightsDrawDistance = 260.0f;
constexpr float kVehiclesDrawDistance = 220.0f;

// `glow` is the slot of the lamp's colour. The metal foot ends at 0.32 m, where the lamp begins,
// so the two meet without a gap.
void AddLight(AreaBatches& parts, const Vector2& at, int glow) {
  const Vector3 base(at.x, 0, at.y);
  parts.Add(kMetal, Posed(FrustumY(0.12f, 0.10f, 0.0f, 0.32f, 5), base));
  parts.Add(glow, Posed(FrustumY(0.14f, 0.08f, 0.32f, 0.48f, 5), base));
}

void AddRunwayLights(AreaBatches& parts) {
  // White lights stand 0.6 m inside both long edges, every 60 m from 10 m past the runway's start.
  for (float side : {kRunway.z0 + 0.6f, kRunway.z1 - 0.6f}) {
    for (float x = kRunway.x0 + 10.0f; x < kRunway.x1; x += 60.0f) AddLight(parts, {x, side}, kGlow);
  }
  // Rows across the two ends: green at the x0 end and red at the x1 end.
  for (float z = kRunway.z0 + 3.0f; z < kRunway.z1; z += 4.5f) {
    AddLight(parts, {kRunway.x0 + 0.6f, z}, kGreen);
    AddLight(parts, {kRunway.x1 - 0.6f, z}, kRed);
  }
  for (float side : {kShortRunway.x0 + 0.6f, kShortRunway.x1 - 0.6f}) {
    for (float z = kShortRunway.z0 + 10.0f; z < kShortRunway.z1; z += 60.0f) AddLight(parts, {side, z}, kGlow);
  }
  for (float side : {kTaxiwayA.z0 + 0.4f, kTaxiwayA.z1 - 0.4f}) {
    // The taxiway's lights stop where the short runway begins, so none stand on the crossing.
    for (float x = kTaxiwayA.x0 + 20.0f; x < kShortRunway.x0; x += 45.0f) {
      bool atLink = false;
      // A light closer to a link's centre line than the half width plus 1 m would stand in the
      // link's mouth, so it is left out. The test covers every link, as any one of them can rule
      // the light out.
      for (float link : kTaxiwayLinks) atLink = atLink || std::abs(x - link) < kTaxiwayHalfWidth + 1.0f;
      if (!atLink) AddLight(parts, {x, side}, kBlue);
    }
  }
}

// A holding point's sign beside each link: a black board with a yellow face on two legs.
void AddSigns(AreaBatches& parts, engine::Transform* solids) {
  for (float x : kTaxiwayLinks) {
    const Vector3 at(x + kTaxiwayHalfWidth + 3.0f, 0, kRunway.z1 + 14.0f);
    for (float leg : {-1.2f, 1.2f}) parts.Add(kMetal, BoxMesh({0.12f, 0.8f, 0.12f}, at + Vector3(leg, 0.4f, 0)));
    parts.Add(kSignBlack, BoxMesh({3.2f, 1.1f, 0.3f}, at + Vector3(0, 1.3f, 0)));
    // The face is 0.02 m deeper than the black board, so it stands out 0.01 m front and back and
    // does not flicker against it. Being smaller, it leaves a black border 0.15 m wide at the
    // sides.
    parts.Add(kSignYellow, BoxMesh({2.9f, 0.85f, 0.32f}, at + Vector3(0, 1.3f, 0)));
    AddSolid(solids, "Sign", {at.x, at.z, 0}, {3.2f, 1.9f, 0.5f});
  }
}

// Tall floodlight masts along the apron's south edge and between the stands.
void AddFloodlights(AreaBatches& parts, engine::Transform* solids) {
  std::vector<Vector2> masts;
  // The first row stands along z = -110 and the second along z = 128; the other two aprons get one
  // mast each, on their centre line in x.
  for (float x = kMainApron.x0 + 30.0f; x < kMainApron.x1; x += 90.0f) masts.push_back({x, -110.0f});
  for (float x : {-200.0f, -80.0f, 40.0f, 120.0f}) masts.push_back({x, 128.0f});
  masts.push_back({kMaintenanceApron.cx(), -110.0f});
  masts.push_back({kCargoApron.cx(), 50.0f});
  for (const Vector2& at : masts) {
    const Vector3 base(at.x, 0, at.y);
    parts.Add(kMetal, Posed(FrustumY(0.5f, 0.25f, 0.0f, 24.0f, 8), base));
    parts.Add(kMetal, BoxMesh({4.0f, 1.4f, 0.5f}, base + Vector3(0, 24.2f, 0)));
    // The lamp panel is slightly deeper than its metal housing, so it shows on both faces and
    // leaves a metal rim around it.
    parts.Add(kGlow, BoxMesh({3.6f, 1.0f, 0.52f}, base + Vector3(0, 24.2f, 0)));
    // The collider is 6 m high, though the mast rises to 24 m. Its 1.1 m width just covers the
    // mast's foot, which is 1 m across.
    AddSolid(solids, "Mast", {at.x, at.y, 0}, {1.1f, 6.0f, 1.1f});
  }
}

void AddWindsock(AreaBatches& parts, engine::Transform* solids) {
  const Vector3 base(-300.0f, 0, -172.0f);
  parts.Add(kMetal, Posed(FrustumY(0.1f, 0.07f, 0.0f, 7.0f, 6), base));
  // Five bands of orange and white, narrowing downwind (towards +x).
  for (int band = 0; band < 5; ++band) {
    const float z0 = 0.7f * static_cast<float>(band), z1 = z0 + 0.7f;
    // Each band ends at the radius where the next begins, so the sock has no steps: band 0 goes
    // from 0.55 to 0.49, and band 4 from 0.31 to 0.25.
    const float r0 = 0.55f - 0.06f * static_cast<float>(band), r1 = r0 - 0.06f;
    MeshData sock = BodyZ({{z0, 0.0f}, {z0, r0}, {z1, r1}, {z1, 0.0f}}, 8);
    // The body is built along +z, and the yaw of 90 degrees turns it to +x. Even bands are
    // coloured and odd ones white.
    parts.Add(band % 2 == 0 ? kSock : kWhite, Posed(std::move(sock), base + Vector3(0, 6.6f, 0), {8.0f, 90.0f, 0}));
  }
  AddSolid(solids, "Windsock", {base.x, base.z, 0}, {0.4f, 7.0f, 0.4f});
}

// ---- ground vehicles -----------------------------------------------------------------------

enum class Vehicle { Tug, Cart, FuelTruck, Stairs };

// One mesh per kind, shared by all the vehicles of that kind in every area.
struct VehicleMeshes {
  std::shared_ptr<engine::Mesh> tug, cart, fuelTruck, stairs;
};

// Slots of a vehicle's mesh: body colour, dark (tyres, glass), metal.
std::shared_ptr<engine::Mesh> VehicleMesh(Vehicle kind) {
  car::MeshBuilder parts(3);
  // Wheels are square boxes centred one radius above the ground, so they just touch it. Each axle
  // position gets one on either side.
  auto wheels = [&](float halfTrack, std::initializer_list<float> axles, float radius) {
    for (float z : axles) {
      for (float side : {-halfTrack, halfTrack}) {
        parts.Add(1, BoxMesh({0.3f, 2 * radius, 2 * radius}, {side, radius, z}));
      }
    }
  };
  switch (kind) {
    case Vehicle::Tug:
      parts.Add(0, BoxMesh({1.6f, 0.9f, 2.6f}, {0, 0.75f, 0}));
      parts.Add(1, BoxMesh({1.4f, 0.7f, 0.9f}, {0, 1.5f, -0.4f}));
      wheels(0.75f, {-0.9f, 0.9f}, 0.3f);
      break;
    case Vehicle::Cart:
      parts.Add(2, BoxMesh({1.5f, 0.2f, 2.6f}, {0, 0.55f, 0}));
      parts.Add(0, BoxMesh({1.5f, 1.2f, 0.08f}, {0, 1.25f, 1.26f}));
      parts.Add(0, BoxMesh({1.5f, 1.2f, 0.08f}, {0, 1.25f, -1.26f}));
      parts.Add(2, BoxMesh({1.5f, 0.08f, 2.6f}, {0, 1.86f, 0}));
      wheels(0.7f, {-0.8f, 0.8f}, 0.22f);
      break;
    case Vehicle::FuelTruck:
      parts.Add(0, BoxMesh({2.4f, 2.2f, 2.2f}, {0, 1.5f, 3.2f}));
      parts.Add(1, BoxMesh({2.2f, 0.8f, 0.1f}, {0, 2.0f, 4.31f}));
      parts.Add(2, BoxMesh({2.2f, 0.4f, 6.0f}, {0, 0.8f, -1.0f}));
      // The tank ends at z 1.9, just short of the cab, whose back is at z 2.1.
      parts.Add(0, Posed(CylinderZ(1.15f, -3.9f, 1.9f, 10), {0, 2.1f, 0}));
      wheels(1.05f, {3.0f, -2.0f, -3.2f}, 0.5f);
      break;
    case Vehicle::Stairs:
      parts.Add(0, BoxMesh({2.2f, 1.6f, 2.0f}, {0, 1.2f, 2.4f}));
      parts.Add(2, BoxMesh({2.2f, 0.4f, 6.0f}, {0, 0.6f, 0}));
      // The ramp's 7 m tilted by 28 degrees rise about 3.3 m, so its centre line climbs towards +z
      // from roughly 0.96 m to 4.24 m. The side panels need the same tilt to stay parallel to it.
      parts.Add(2, Posed(BoxMesh({1.6f, 0.3f, 7.0f}), {0, 2.6f, -1.0f}, {-28.0f, 0, 0}));
      for (float side : {-0.85f, 0.85f}) parts.Add(0, Posed(BoxMesh({0.08f, 1.0f, 7.0f}), {side, 3.2f, -1.0f}, {-28.0f, 0, 0}));
      wheels(1.0f, {2.0f, -2.0f}, 0.45f);
      break;
  }
  return parts.Build("GroundVehicle");
}

// The footprint (across, height, along) of each kind, for its collider.
Vector3 VehicleSize(Vehicle kind) {
  switch (kind) {
    case Vehicle::Tug: return {1.6f, 1.9f, 2.6f};
    case Vehicle::Cart: return {1.5f, 1.9f, 2.6f};
    case Vehicle::FuelTruck: return {2.4f, 3.3f, 8.6f};
    case Vehicle::Stairs: return {2.2f, 4.5f, 7.0f};
  }
  return {1, 1, 1};
}

// The vehicles of one area: each a copy of its kind's mesh under `area`, whose MeshCombiner merges
// them into one renderer when the scene starts; the colliders stand beside them, on objects
// without a mesh, so they stay when the combiner switches the copies off.
class VehicleArea {
 public:
  // This object only fills the scene: it has no destructor that removes anything, so the vehicles
  // stay when it goes out of scope.
  VehicleArea(engine::Transform* parent, const std::string& name, const VehicleMeshes& meshes)
      : meshes_(meshes) {
    root_ = engine::GameObject::Create(name, parent);
    solids_ = engine::GameObject::Create(name + "Solids", parent)->transform();
    // The merged mesh goes on this renderer, which keeps its draw distance.
    root_->AddComponent<engine::MeshRenderer>()->drawDistance = kVehiclesDrawDistance;
    root_->AddComponent<game::MeshCombiner>();
  }

  // `paint` colours slot 0 only; the dark and metal slots are the same for every vehicle. The
  // collider takes the same pose as the drawn copy, so both must lie under parents with the same
  // transform.
  void Place(Vehicle kind, const GroundPose& pose, const MaterialPtr& paint) {
    const AirportMaterials& m = AirportMaterials::Get();
    const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
    engine::GameObject* vehicle = engine::GameObject::Create("Vehicle", root_->transform());
    vehicle->transform()->setLocalPosition(pose.Position());
    vehicle->transform()->setLocalRotation(pose.Rotation());
    const std::shared_ptr<engine::Mesh>& mesh = kind == Vehicle::Tug         ? meshes_.tug
                                                : kind == Vehicle::Cart      ? meshes_.cart
                                                : kind == Vehicle::FuelTruck ? meshes_.fuelTruck
                                                                             : meshes_.stairs;
    // The materials follow the slot order of VehicleMesh: body, dark, metal.
    parking::Draw(vehicle, mesh, {paint, m.aircraftDark, lot.metal});
    AddSolid(solids_, "Vehicle", pose, VehicleSize(kind));
  }

  // A tug towing a train of carts behind it along its heading.
  void BaggageTrain(const GroundPose& pose, int carts) {
    const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
    Place(Vehicle::Tug, pose, lot.hazardYellow);
    // Carts are 2.6 m long and stand 3.4 m apart, which leaves gaps of 0.8 m. Three carts stand
    // 3.4, 6.8 and 10.2 m behind the tug, and zero carts leave the tug alone.
    for (int i = 1; i <= carts; ++i) Place(Vehicle::Cart, pose.Moved(0, -3.4f * static_cast<float>(i)), lot.metal);
  }

 private:
  // Held by reference, so the meshes must outlive this object; AddGroundVehicles declares them
  // before its areas.
  const VehicleMeshes& meshes_;
  engine::GameObject* root_ = nullptr;
  engine::Transform* solids_ = nullptr;
};

void AddGroundVehicles(engine::Transform* parent) {
  const AirportMaterials& m = AirportMaterials::Get();
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  const VehicleMeshes meshes{VehicleMesh(Vehicle::Tug), VehicleMesh(Vehicle::Cart), VehicleMesh(Vehicle::FuelTruck),
                             VehicleMesh(Vehicle::Stairs)};
  // At the terminal: by each aircraft, stairs at its front door, a baggage train at its hold and
  // a fuel truck under its wing; the free stands have a train waiting.
  VehicleArea terminal(parent, "TerminalVehicles", meshes);
  int k = 0;
  for (const Stand& stand : kTerminalStands) {
    ++k;
    // `k` counts stands from 1, so the third and fifth are the free ones. They must agree with the
    // stands where no aircraft is parked.
    if (k == 3 || k == 5) {
      terminal.BaggageTrain({stand.x + 8.0f, stand.z + 20.0f, 90.0f}, 3);
      continue;
    }
    terminal.Place(Vehicle::Stairs, {stand.x - 6.0f, stand.z + 11.0f, 270.0f}, m.tankWhite);
    terminal.BaggageTrain({stand.x + 3.2f, stand.z - 6.0f, 180.0f}, 2);
    terminal.Place(Vehicle::FuelTruck, {stand.x - 20.0f, stand.z - 2.0f, 0.0f}, lot.hazardYellow);
  }
  VehicleArea remote(parent, "RemoteVehicles", meshes);
  for (int i = 0; i < 2; ++i) {
    // Takes stands 0 and 2 and passes over stand 1.
    const Stand& stand = kRemoteStands[i * 2];
    remote.Place(Vehicle::Stairs, {stand.x + 11.0f, stand.z + 4.5f, 0.0f}, m.tankWhite);
    remote.BaggageTrain({stand.x - 6.0f, stand.z + 3.2f, 270.0f}, 3);
  }
  VehicleArea cargo(parent, "CargoVehicles", meshes);
  for (int i = 0; i < 3; ++i) {
    cargo.BaggageTrain({kCargoShed.x1 + 12.0f, kCargoShed.z0 + 8.0f + 15.0f * static_cast<float>(i), 0.0f}, 4);
  }
  cargo.Place(Vehicle::FuelTruck, {kFuelFarm.x1 + 14.0f, kFuelFarm.cz() - 6.0f, 180.0f}, lot.hazardYellow);
  cargo.Place(Vehicle::FuelTruck, {kFuelFarm.x1 + 14.0f, kFuelFarm.cz() + 8.0f, 180.0f}, lot.hazardYellow);
}

}  // namespace

// The lights, signs and windsock share one set of batches and so one draw distance. Both sets of
// batches are local: once Build has made the scene objects, they are no longer needed.
void BuildAirsideProps(engine::Transform* parent) {
  const AirportMaterials& m = AirportMaterials::Get();
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  engine::GameObject* props = engine::GameObject::Create("AirsideProps", parent);
  engine::Transform* solids = engine::GameObject::Create("Solids", props->transform())->transform();
  AreaBatches lights("Lights",
                     {lot.metal, lot.lampGlow, m.lightBlue, m.lightRed, m.lightGreen, m.signYellow, m.signBlack,
                      m.windsock, m.aircraftWhite},
                     kCellSize, kLightsDrawDistance);
  AddRunwayLights(lights);
  AddSigns(lights, solids);
  AddWindsock(lights, solids);
  lights.Build(props->transform());
  // The masts are seen from across the apron.
  AreaBatches masts("Masts", {lot.metal, lot.lampGlow}, kCellSize * 2.0f, 0.0f);
  AddFloodlights(masts, solids);
  masts.Build(props->transform());
  AddGroundVehicles(props->transform());
}

}  // namespace content::airport

#include "content/airport/airfield_ground.h"

#include <string>

#include "content/airport/airport_materials.h"
#include "content/airport/airport_plan.h"
#include "content/airport/area_batches.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/parking_world.h"
#include "engine/physics/primitive_colliders.h"

namespace content::airport {
namespace {

using engine::GameObject;

constexpr float kGroundSize = 1600.0f;
// The grass reaches on to the sky dome's foot wherever the car is on the map.
constexpr float kGrassSize = 2600.0f;
constexpr float kGrassY = -0.06f;  // below the paving, see the markings
constexpr float kCellSize = 300.0f;

parking::GroundRect RectOf(const Area& a) { return {{a.cx(), a.cz()}, 0.0f, a.halfX(), a.halfZ()}; }

}  // namespace

void BuildAirfieldGround(engine::Transform* parent) {
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  const AirportMaterials& m = AirportMaterials::Get();
  GameObject* ground = GameObject::Create("Ground", parent);
  ground->tag = std::string(parking::kGroundTag);
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->setSize({kGroundSize, 1.0f, kGroundSize});
  box->setCenter({0, -0.5f, 0});

  car::MeshBuilder grass(1);
  grass.Add(0, parking::GroundPatch({{0, 0}, 0, 0.5f * kGrassSize, 0.5f * kGrassSize}, kGrassY, 0.08f));
  parking::DrawnChild(ground->transform(), "Grass", grass, {lot.grass});

  // Slots: runway asphalt, taxiway and road asphalt, apron concrete. No two patches overlap, so
  // no two surfaces fight over the same pixels.
  AreaBatches paving("Paving", {m.runway, lot.asphalt, m.apron}, kCellSize);
  auto pave = [&](int slot, const Area& area) { paving.Add(slot, parking::GroundPatch(RectOf(area), 0.0f, 0.25f)); };
  pave(0, kRunway);
  pave(0, kShortRunway);
  pave(1, {kTaxiwayA.x0, kTaxiwayA.z0, kShortRunway.x0, kTaxiwayA.z1});
  for (float x : kTaxiwayLinks) pave(1, {x - kTaxiwayHalfWidth, kRunway.z1, x + kTaxiwayHalfWidth, kTaxiwayA.z0});
  pave(1, kTaxiwayB);
  for (float z : kShortRunwayLinks) pave(1, {kTaxiwayB.x1, z - 9.0f, kShortRunway.x0, z + 9.0f});
  pave(1, kServiceRoad);
  pave(1, kLandsideRoad);
  pave(1, {kCargoApron.x0 + 72.0f, kCargoApron.z1, kCargoApron.x0 + 86.0f, kServiceRoad.z0});  // cargo road
  pave(1, {114.0f, kServiceRoad.z1, 126.0f, kLandsideRoad.z0});                            // gate road
  pave(1, kCarPark);
  pave(2, kMainApron);
  pave(2, kMaintenanceApron);
  pave(2, kCargoApron);
  pave(2, kLightAircraftApron);
  // The hangars' floors, and the strip in front of the light aircraft hangar.
  for (const Area& hangar : kHangars) pave(2, {hangar.x0, kMaintenanceApron.z1, hangar.x1, hangar.z1});
  pave(2, {kLightAircraftHangar.x0, kLightAircraftApron.z1, kLightAircraftHangar.x1, kLightAircraftHangar.z1});
  paving.Build(ground->transform());
}

}  // namespace content::airport

/*
 * Lays out the airport's buildings from the footprints in airport_plan.h, once as visible meshes
 * and once as simpler collision boxes. BuildAirportBuildings makes one AreaBatches and one Solids
 * node and hands both to each building's function, which adds meshes under a material slot and
 * boxes through AddSolid. Nothing ties the two together, so a dimension changed in one usually has
 * to be changed in the other. The batches are built after the last function has added its parts.
 * The radar's antenna stays out of them as an object of its own, because it moves.
 */
#include "content/airport/airport_buildings.h"

#include <string>

#include "content/airport/airport_materials.h"
#include "content/airport/airport_plan.h"
#include "content/airport/airport_shapes.h"
#include "content/airport/area_batches.h"
#include "content/airport/solid.h"
#include "content/car/mesh_builder.h"
#include "content/parking/parking_meshes.h"
#include "game/menu/behaviours/rotate.h"

namespace content::airport {
namespace {

using parking::BoxMesh;
using parking::FrustumY;
using parking::GroundPose;
using parking::TaperedBox;

// The values index the material list given to AreaBatches in BuildAirportBuildings, so both must
// keep the same order; a slot inserted here alone would shift the materials of those after it.
enum Slot { kWall, kGlass, kRoof, kCladding, kDoor, kConcrete, kRed, kTank, kMetal, kBrick, kSlotCount };

constexpr float kCellSize = 150.0f;

// A box standing on the ground (or raised by `y0`) over a plan rectangle.
MeshData Block(const Area& a, float y0, float y1) {
  // BoxMesh takes a size and a centre, so the two heights become a difference and a mean: the fire
  // station from 0 to 8 m gives size {50, 8, 28} at {85, 4, 182}.
  return BoxMesh({a.x1 - a.x0, y1 - y0, a.z1 - a.z0}, {a.cx(), 0.5f * (y0 + y1), a.cz()});
}

// One solid covers walls and roof up to 17 m; the glass, the canopy's slab and the plant rooms are
// drawn only, and the canopy's columns get solids of their own.
void AddTerminal(AreaBatches& parts, engine::Transform* solids) {
  const Area& t = kTerminal;
  const float height = 14.0f, width = t.x1 - t.x0;
  parts.Add(kWall, Block(t, 0.0f, height));
  // The airside front: a glass wall over two floors, with mullions every 8 m and a floor band.
  const float front = t.z0 - 0.2f;
  parts.Add(kGlass, BoxMesh({width - 6.0f, 10.0f, 0.4f}, {t.cx(), 6.0f, front}));
  for (float x = t.x0 + 4.0f; x <= t.x1 - 4.0f; x += 8.0f) {
    // Deeper than the glass and set 0.1 m further out, so each mullion stands 0.25 m proud of the
    // pane instead of sharing its surface.
    parts.Add(kMetal, BoxMesh({0.5f, 10.2f, 0.7f}, {x, 6.0f, front - 0.1f}));
  }
  parts.Add(kMetal, BoxMesh({width - 6.0f, 0.6f, 0.8f}, {t.cx(), 6.2f, front - 0.1f}));
  // The landside front: a glass band, the entrance doors and a canopy on columns over the kerb.
  const float back = t.z1 + 0.2f;
  parts.Add(kGlass, BoxMesh({width - 40.0f, 4.0f, 0.4f}, {t.cx(), 8.5f, back}));
  for (float x = t.cx() - 60.0f; x <= t.cx() + 60.0f; x += 20.0f) {
    parts.Add(kGlass, BoxMesh({8.0f, 3.2f, 0.4f}, {x, 1.6f, back}));
  }
  parts.Add(kRoof, BoxMesh({140.0f, 0.6f, 7.0f}, {t.cx(), 5.5f, back + 3.5f}));
  for (float x = t.cx() - 66.0f; x <= t.cx() + 66.0f; x += 22.0f) {
    // The columns end at 5.4 m, inside the canopy slab whose underside is at 5.2 m, so no gap
    // shows.
    parts.Add(kMetal, Posed(FrustumY(0.3f, 0.3f, 0.0f, 5.4f, 8), {x, 0, back + 6.5f}));
  }
  // A wave of a roof and the plant rooms on it.
  parts.Add(kRoof, Posed(TaperedBox(t.z1 - t.z0 + 4.0f, 18.0f, width + 4.0f, 3.0f), {t.cx(), height, t.cz()}, {0, 90, 0}));
  for (float x : {t.x0 + 40.0f, t.cx(), t.x1 - 40.0f}) {
    // Walls of 14 m plus a 3 m roof put the base at 17 m; the extra 1.5 m is half the box's own
    // height.
    parts.Add(kConcrete, BoxMesh({14.0f, 3.0f, 8.0f}, {x, height + 3.0f + 1.5f, t.cz()}));
  }
  AddSolid(solids, "Terminal", {t.cx(), t.cz(), 0}, {width, height + 3.0f, t.z1 - t.z0});
  // The canopy's columns, thin but the car stops at them.
  for (float x = t.cx() - 66.0f; x <= t.cx() + 66.0f; x += 22.0f) {
    // The solid is 0.8 m square around a column 0.6 m across.
    AddSolid(solids, "CanopyColumn", {x, back + 6.5f, 0}, {0.8f, 5.0f, 0.8f});
  }
}

void AddTower(AreaBatches& parts, engine::Transform* solids) {
  // The plan's Vector2 holds world z in its y.
  const Vector3 base(kTowerBase.x, 0, kTowerBase.y);
  parts.Add(kConcrete, BoxMesh({24.0f, 8.0f, 16.0f}, base + Vector3(0, 4.0f, 0)));
  parts.Add(kGlass, BoxMesh({22.0f, 2.0f, 0.3f}, base + Vector3(0, 5.0f, -8.1f)));
  // From here up, each section starts at the height where the one below ends (36, 37, 41, 42.6 m),
  // so changing one height means moving everything above it.
  parts.Add(kConcrete, Posed(FrustumY(3.6f, 3.0f, 8.0f, 36.0f, 16), base));
  parts.Add(kMetal, Posed(FrustumY(4.8f, 5.4f, 36.0f, 37.0f, 12), base));
  parts.Add(kGlass, Posed(FrustumY(5.0f, 6.2f, 37.0f, 41.0f, 12), base));
  parts.Add(kMetal, Posed(FrustumY(6.8f, 4.5f, 41.0f, 42.6f, 12), base));
  parts.Add(kMetal, Posed(FrustumY(0.18f, 0.06f, 42.6f, 51.0f, 6), base));
  parts.Add(kRed, Posed(FrustumY(0.35f, 0.35f, 50.6f, 51.2f, 6), base));
  AddSolid(solids, "TowerBase", {base.x, base.z, 0}, {24.0f, 8.0f, 16.0f});
  // A square as wide as the shaft's foot, twice its 3.6 m radius; it starts inside the base's box
  // and ends within the cab's cap.
  AddSolid(solids, "TowerShaft", {base.x, base.z, 0}, {7.2f, 42.0f, 7.2f});
}

void AddFireStation(AreaBatches& parts, engine::Transform* solids) {
  const Area& f = kFireStation;
  parts.Add(kBrick, Block(f, 0.0f, 8.0f));
  parts.Add(kRoof, Block({f.x0 - 0.4f, f.z0 - 0.4f, f.x1 + 0.4f, f.z1 + 0.4f}, 8.0f, 8.5f));
  for (int i = 0; i < 4; ++i) {
    // Doors 8 m wide every 12 m leave 4 m piers: with x0 = 60 the centres are 67, 79, 91 and 103.
    const float x = f.x0 + 7.0f + 12.0f * static_cast<float>(i);
    parts.Add(kRed, BoxMesh({8.0f, 6.0f, 0.3f}, {x, 3.0f, f.z0 - 0.1f}));
  }
  // This corner tower lies half a metre inside the footprint, so the station's solid already
  // covers its lower 8.5 m.
  parts.Add(kBrick, BoxMesh({5.0f, 14.0f, 5.0f}, {f.x1 - 3.0f, 7.0f, f.z1 - 3.0f}));
  AddSolid(solids, "FireStation", {f.cx(), f.cz(), 0}, {f.x1 - f.x0, 8.5f, f.z1 - f.z0});
}

// A hangar open to the south: walls 1.5 m thick on three sides, the door's lintel, a flattened
// barrel roof, the door leaves pushed aside, and a concrete floor inside.
void AddHangar(AreaBatches& parts, engine::Transform* solids, const Area& h, const std::string& name, float height) {
  // Hides the enum's kWall inside this function: here the name is a thickness in metres, not a
  // material slot.
  constexpr float kWall = 1.5f;
  const float width = h.x1 - h.x0;
  const float doorHeight = height - 4.0f;
  const Area back{h.x0, h.z1 - kWall, h.x1, h.z1};
  // The side walls stop where the back wall begins, so the corners are not drawn twice.
  const Area left{h.x0, h.z0, h.x0 + kWall, h.z1 - kWall};
  const Area right{h.x1 - kWall, h.z0, h.x1, h.z1 - kWall};
  for (const Area& wall : {back, left, right}) parts.Add(kCladding, Block(wall, 0.0f, height));
  parts.Add(kCladding, Block({h.x0 + kWall, h.z0, h.x1 - kWall, h.z0 + kWall}, doorHeight, height));
  // The roof: an arch across the span, turned from x to run along z (BarrelRoof runs along x),
  // flattened to under a third of its width.
  MeshData roof = BarrelRoof(0.5f * width, h.z0 - 0.3f, h.z1 + 0.3f, 0.0f, 12);
  // The arch was built with the hangar's world z values as its x, so the turn of -90 degrees maps
  // x onto +z and the pose's own z stays 0. A turn of +90 would land it at negative z. The scale
  // lowers the height only and keeps the span.
  car::TransformMesh(roof, car::Pose({h.cx(), height, 0}, Vector3(0, -90, 0), {1.0f, 0.3f, 1.0f}));
  parts.Add(kRoof, roof);
  // The door leaves, slid to both sides of the opening.
  for (float x : {h.x0 + kWall + 5.0f, h.x1 - kWall - 5.0f}) {
    // Each leaf starts at the side wall's inner face and covers 10 m, which leaves 43 m clear in a
    // hangar 66 m wide.
    parts.Add(kDoor, BoxMesh({10.0f, doorHeight, 0.8f}, {x, 0.5f * doorHeight, h.z0 - 0.6f}));
  }
  // Ceiling lights inside.
  for (float z = h.z0 + 10.0f; z < h.z1 - 6.0f; z += 14.0f) {
    parts.Add(kMetal, BoxMesh({width - 12.0f, 0.3f, 0.6f}, {h.cx(), doorHeight - 0.5f, z}));
  }
  // Separate boxes for the walls keep the interior open to the car; one box over the footprint
  // would fill it.
  for (const auto& [part, label] : {std::pair{back, "Back"}, std::pair{left, "Left"}, std::pair{right, "Right"}}) {
    AddSolid(solids, name + label, {part.cx(), part.cz(), 0}, {part.x1 - part.x0, height, part.z1 - part.z0});
  }
  // Raised to doorHeight, so that the opening below it stays passable.
  AddSolid(solids, name + "Lintel", {h.cx(), h.z0 + 0.5f * kWall, 0}, {width, height - doorHeight, kWall}, doorHeight);
  for (float x : {h.x0 + kWall + 5.0f, h.x1 - kWall - 5.0f}) {
    AddSolid(solids, name + "Door", {x, h.z0 - 0.6f, 0}, {10.0f, doorHeight, 0.8f});
  }
}

void AddCargoShed(AreaBatches& parts, engine::Transform* solids) {
  const Area& c = kCargoShed;
  parts.Add(kCladding, Block(c, 0.0f, 12.0f));
  parts.Add(kRoof, Block({c.x0 - 0.5f, c.z0 - 0.5f, c.x1 + 0.5f, c.z1 + 0.5f}, 12.0f, 12.6f));
  for (float z = c.z0 + 6.0f; z < c.z1 - 3.0f; z += 9.0f) {
    parts.Add(kDoor, BoxMesh({0.3f, 5.0f, 6.0f}, {c.x1 + 0.1f, 2.5f, z}));
    // The loading dock reaches 1.6 m out from the east wall and hides the foot of the door behind
    // it.
    parts.Add(kMetal, BoxMesh({1.6f, 1.2f, 7.0f}, {c.x1 + 0.8f, 0.6f, z}));
  }
  // The box is centred on the shed, so covering the 1.6 m docks in the east takes twice that in
  // width, and it reaches as far out in the west.
  AddSolid(solids, "CargoShed", {c.cx(), c.cz(), 0}, {c.x1 - c.x0 + 3.2f, 12.6f, c.z1 - c.z0});
}

// Six fuel tanks in two rows inside a low bund wall, open to the east for the tankers.
void AddFuelFarm(AreaBatches& parts, engine::Transform* solids) {
  const Area& f = kFuelFarm;
  for (float x : {f.x0 + 20.0f, f.x1 - 20.0f}) {
    for (float z = f.z0 + 20.0f; z < f.z1; z += 40.0f) {
      const Vector3 at(x, 0, z);
      parts.Add(kTank, Posed(FrustumY(9.0f, 9.0f, 0.0f, 10.0f, 18), at));
      parts.Add(kMetal, Posed(FrustumY(9.1f, 1.0f, 10.0f, 11.6f, 18), at));
      // A radius 5 cm larger than the tank's keeps the band in front of the tank's skin.
      parts.Add(kRed, Posed(FrustumY(9.05f, 9.05f, 7.8f, 8.6f, 18), at));
      // Two squares, one turned by 45 degrees, stand in for the round tank: their joint outline
      // lies between about 8.1 and 10.6 m from the centre, around the drawn radius of 9 m.
      AddSolid(solids, "Tank", {x, z, 0}, {15.0f, 11.0f, 15.0f});
      AddSolid(solids, "Tank", {x, z, 45.0f}, {15.0f, 11.0f, 15.0f});
    }
  }
  constexpr float kBund = 1.0f, kThick = 0.8f;
  // The east side is two pieces with a 24 m gap, from z = 218 to 242.
  const Area walls[] = {{f.x0, f.z0, f.x1, f.z0 + kThick},
                        {f.x0, f.z1 - kThick, f.x1, f.z1},
                        {f.x0, f.z0, f.x0 + kThick, f.z1},
                        {f.x1 - kThick, f.z0, f.x1, f.cz() - 12.0f},
                        {f.x1 - kThick, f.cz() + 12.0f, f.x1, f.z1}};
  for (const Area& w : walls) {
    parts.Add(kConcrete, Block(w, 0.0f, kBund));
    AddSolid(solids, "Bund", {w.cx(), w.cz(), 0}, {w.x1 - w.x0, kBund, w.z1 - w.z0});
  }
}

// The radar: a mast with an antenna that turns on top (an object of its own, spinning).
void AddRadar(engine::Transform* parent, AreaBatches& parts, engine::Transform* solids) {
  const AirportMaterials& m = AirportMaterials::Get();
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  const Vector3 base(200.0f, 0, 268.0f);
  parts.Add(kMetal, Posed(FrustumY(1.6f, 0.7f, 0.0f, 16.0f, 6), base));
  parts.Add(kConcrete, BoxMesh({5.0f, 1.0f, 5.0f}, base + Vector3(0, 0.5f, 0)));
  AddSolid(solids, "Radar", {base.x, base.z, 0}, {3.2f, 16.0f, 3.2f});
  engine::GameObject* antenna = engine::GameObject::Create("RadarAntenna", parent);
  antenna->transform()->setLocalPosition(base + Vector3(0, 16.0f, 0));
  // Modelled around its own origin, which sits on the mast's axis at its 16 m top, so that it
  // turns in place. Slots 0 and 1 here follow the two materials passed to Draw, not the Slot enum.
  car::MeshBuilder dish(2);
  dish.Add(0, BoxMesh({9.0f, 2.2f, 0.4f}, {0, 1.6f, 0.6f}));
  dish.Add(1, BoxMesh({0.6f, 0.6f, 1.6f}, {0, 0.6f, 0}));
  dish.Add(1, Posed(FrustumY(0.5f, 0.5f, 0.0f, 0.6f, 8), Vector3(0)));
  parking::Draw(antenna, dish.Build("RadarAntenna"), {m.tankWhite, lot.metal});
  antenna->AddComponent<game::Rotate>();
}

}  // namespace

void BuildAirportBuildings(engine::Transform* parent) {
  const AirportMaterials& m = AirportMaterials::Get();
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  engine::GameObject* buildings = engine::GameObject::Create("Buildings", parent);
  engine::Transform* solids = engine::GameObject::Create("Solids", buildings->transform())->transform();
  // Listed in the order of Slot, from kWall to kBrick.
  AreaBatches parts("BuildingParts",
                    {m.terminalWall, lot.glass, m.roofLight, m.cladding, m.hangarDoor, lot.concrete, m.fireRed,
                     m.tankWhite, lot.metal, lot.wallBrick},
                    kCellSize);
  AddTerminal(parts, solids);
  AddTower(parts, solids);
  AddFireStation(parts, solids);
  int n = 0;
  // The number makes the solids' names distinct, such as Hangar1Back and Hangar2Back. The height
  // also sets the door, 4 m lower: 14 m here and 5 m for the light aircraft hangar.
  for (const Area& hangar : kHangars) AddHangar(parts, solids, hangar, "Hangar" + std::to_string(++n), 18.0f);
  AddHangar(parts, solids, kLightAircraftHangar, "LightAircraftHangar", 9.0f);
  AddCargoShed(parts, solids);
  AddFuelFarm(parts, solids);
  AddRadar(buildings->transform(), parts, solids);
  parts.Build(buildings->transform());
}

}  // namespace content::airport

/*
 * Assembles the scenery round the drift pad from generated meshes. BuildDriftWorld creates one
 * root and passes its transform to a builder for each group; most builders collect their pieces in
 * a MeshBuilder, whose numbered slots are paired by position with the material list given to
 * DrawnChild. Nearly all positions derive from kPadHalfSize, so the surroundings move with the
 * pad's edge. The ground's box collider is the one collider added directly here.
 */
#include "content/drift/drift_world.h"

#include <string>

#include "content/car/mesh_builder.h"
#include "content/drift/drift_arenas.h"
#include "content/parking/parking_materials.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/scenery.h"
#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"

namespace content::drift {

namespace {

using engine::GameObject;
using parking::BoxMesh;
using parking::DrawnChild;
using parking::FrustumY;
using parking::GroundPatch;
using parking::Placed;
using parking::Vector3;

// Full side length of the square of grass and of the collider, while kPadHalfSize is a half size.
constexpr float kGroundSize = 700.0f;
constexpr float kKerbWidth = 1.2f;
constexpr float kKerbBlock = 2.0f;  // length of one red or white block

void BuildGround(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  GameObject* ground = GameObject::Create("Ground", parent);
  ground->tag = std::string(parking::kGroundTag);
  auto* box = ground->AddComponent<engine::BoxCollider>();
  box->setSize({kGroundSize, 1.0f, kGroundSize});
  // With a height of 1, this centre puts the collider's top at y = 0, level with the asphalt.
  box->setCenter({0, -0.5f, 0});
  car::MeshBuilder asphalt(1);
  // GroundPatch takes half sizes, so the pad is 128 m square. The pit lane is centred on z = -80
  // and spans -90 to -70, which leaves 6 m of grass before the pad's edge at -64.
  asphalt.Add(0, GroundPatch({{0, 0}, 0, kPadHalfSize, kPadHalfSize}, 0.0f, 0.25f));
  // The pit lane along the near side.
  asphalt.Add(0, GroundPatch({{0, -(kPadHalfSize + 16.0f)}, 0, 40.0f, 10.0f}, 0.0f, 0.25f));
  DrawnChild(ground->transform(), "Asphalt", asphalt, {m.asphalt});
  car::MeshBuilder grass(1);
  // The grass also runs beneath the asphalt; lying 2 cm lower keeps the two surfaces from
  // flickering through each other.
  grass.Add(0, GroundPatch({{0, 0}, 0, 0.5f * kGroundSize, 0.5f * kGroundSize}, -0.02f, 0.08f));
  DrawnChild(ground->transform(), "Grass", grass, {m.grass});
}

// Red and white kerb blocks all round the pad's edge, just outside its tyre wall.
void BuildKerbs(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder kerbs(2);  // red, white
  // Centre line of the kerb: 64.6, so a kerb 1.2 wide runs from the pad's edge at 64 out to 65.2.
  const float edge = kPadHalfSize + 0.5f * kKerbWidth;
  int n = 0;
  // The 128 m side divides into 64 blocks of 2 m. Each pass adds one block to all four sides in
  // the same colour, red at even counts. A pad size that is no multiple of the block length would
  // let the last block overrun the corner.
  for (float along = -kPadHalfSize; along < kPadHalfSize; along += kKerbBlock) {
    const float middle = along + 0.5f * kKerbBlock;
    const int colour = n++ % 2;
    const Vector3 size(kKerbBlock, 0.06f, kKerbWidth);
    kerbs.Add(colour, BoxMesh(size, {middle, 0.03f, -edge}));
    kerbs.Add(colour, BoxMesh(size, {middle, 0.03f, edge}));
    kerbs.Add(colour, BoxMesh({kKerbWidth, 0.06f, kKerbBlock}, {-edge, 0.03f, middle}));
    kerbs.Add(colour, BoxMesh({kKerbWidth, 0.06f, kKerbBlock}, {edge, 0.03f, middle}));
  }
  DrawnChild(parent, "Kerbs", kerbs, {m.barrierRed, m.reflectiveWhite});
}

// A stepped grandstand `length` long facing the pad, with a roof on posts.
void AddGrandstand(car::MeshBuilder& parts, const parking::GroundPose& at, float length) {
  auto place = [&](parking::MeshData mesh) { return Placed(std::move(mesh), at.Position(), at.heading); };
  // Each step is a solid block from the ground up, centred at half its height: the first is 0.6
  // high, the sixth 3.6. Local +z is the front, and each step lies 1.4 further back.
  for (int step = 0; step < 6; ++step) {
    const float depth = 1.4f * static_cast<float>(step);
    parts.Add(step % 2 == 0 ? 0 : 1,
              place(BoxMesh({length, 0.6f * static_cast<float>(step + 1), 1.4f}, {0, 0.3f * static_cast<float>(step + 1),
                                                                                     -depth})));
  }
  parts.Add(2, place(BoxMesh({length + 1.0f, 0.25f, 9.5f}, {0, 7.2f, -3.6f})));
  // Steps of a quarter length give five posts; for 70 they stand at -35, -17.5, 0, 17.5 and 35.
  // The 0.01 of slack keeps rounding from dropping the last one.
  for (float x = -0.5f * length; x <= 0.5f * length + 0.01f; x += length / 4.0f) {
    parts.Add(3, place(BoxMesh({0.3f, 7.2f, 0.3f}, {x, 3.6f, -7.8f})));
  }
}

void BuildBuildings(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  // These slot numbers are also used inside AddGrandstand, so a change of order has to be made
  // there and in the material list below too.
  car::MeshBuilder parts(6);  // seats blue-grey, seats cream, roof, metal, walls, glass
  // The headings turn each stand's front towards the pad: 180 degrees for the one at z = 76, 90
  // for the one at x = -76.
  AddGrandstand(parts, {0.0f, kPadHalfSize + 12.0f, 180.0f}, 70.0f);
  AddGrandstand(parts, {-(kPadHalfSize + 12.0f), 10.0f, 90.0f}, 60.0f);
  // The pit building beside the pit lane.
  const parking::GroundPose pit{0.0f, -(kPadHalfSize + 34.0f), 0.0f};
  auto place = [&](parking::MeshData mesh) { return Placed(std::move(mesh), pit.Position(), pit.heading); };
  parts.Add(4, place(BoxMesh({60.0f, 6.0f, 12.0f}, {0, 3.0f, 0})));
  // The wall's front face is at z = 6; the glass is centred just beyond it, so the two do not
  // share a plane.
  parts.Add(5, place(BoxMesh({56.0f, 2.0f, 0.1f}, {0, 3.8f, 6.02f})));
  parts.Add(2, place(BoxMesh({62.0f, 0.4f, 14.0f}, {0, 6.2f, 0.5f})));
  DrawnChild(parent, "Buildings", parts, {m.wallGrey, m.wallCream, m.roof, m.metal, m.wallBrick, m.glass});
}

// Floodlight towers at the pad's corners and halfway along its sides.
void BuildFloodlights(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder parts(2);  // metal, glow
  const float out = kPadHalfSize + 6.0f;
  // The four corners, then the middles of the +x and -z sides; the other two sides have the
  // grandstands behind them.
  const Vector3 spots[] = {{-out, 0, -out}, {out, 0, -out}, {out, 0, out}, {-out, 0, out},
                           {out, 0, 0},     {0, 0, -out}};
  for (const Vector3& base : spots) {
    // Heading from the mast to the pad's centre, so the lamp heads look inwards.
    const float facing = parking::HeadingOf({-base.x, -base.z});
    parts.Add(0, Placed(FrustumY(0.35f, 0.2f, 0.0f, 16.0f, 8), base));
    parts.Add(0, Placed(BoxMesh({3.4f, 1.6f, 0.3f}, {0, 16.6f, 0.1f}), base, facing));
    // The head's front is at z = 0.25 and the glowing panel starts at 0.255, just clear of it.
    parts.Add(1, Placed(BoxMesh({3.0f, 1.3f, 0.05f}, {0, 16.6f, 0.28f}), base, facing));
  }
  DrawnChild(parent, "Floodlights", parts, {m.metal, m.lampGlow});
}

// Conifers round the whole circuit, drawn only.
void BuildTrees(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder parts(2);  // trunk, leaves
  auto tree = [&](float x, float z, float scale) { parking::AddConifer(parts, x, z, scale); };
  const float ring = kPadHalfSize + 45.0f;
  for (int i = 0; i < 16; ++i) {
    // Spreads 16 trees from -109 to 109 along each side, about 14.5 m apart. The remainders below
    // vary scale and distance by index alone, so every build gives the same wood; scales are 1,
    // 1.25 or 1.5.
    const float t = -ring + 2.0f * ring * static_cast<float>(i) / 15.0f;
    const float scale = 1.0f + 0.25f * static_cast<float>((i * 7) % 3);
    tree(t, ring + static_cast<float>((i * 5) % 7), scale);
    tree(t + 4.0f, -ring - static_cast<float>((i * 3) % 6), scale);
    tree(ring + static_cast<float>((i * 3) % 5), t, scale);
    tree(-ring - static_cast<float>((i * 5) % 6), t + 3.0f, scale);
  }
  DrawnChild(parent, "Trees", parts, {m.trunk, m.leaves});
}

}  // namespace

GameObject* BuildDriftWorld(engine::Transform* parent) {
  GameObject* world = GameObject::Create("DriftWorld", parent);
  BuildGround(world->transform());
  BuildKerbs(world->transform());
  BuildBuildings(world->transform());
  BuildFloodlights(world->transform());
  BuildTrees(world->transform());
  parking::BuildSun(world->transform(), {50.0f, 35.0f, 0.0f}, {1.0f, 0.95f, 0.86f, 1.0f});
  parking::BuildSkyDome(world->transform(), 300.0f);
  return world;
}

}  // namespace content::drift

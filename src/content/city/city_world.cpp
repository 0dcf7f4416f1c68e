#include "content/city/city_world.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/city/city_materials.h"
#include "content/city/city_parts.h"
#include "content/city/sky_follow.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/scenery.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/mesh_renderer.h"
#include "game/data/const.h"
#include "game/levels/money_pos.h"
#include "game/menu/behaviours/mesh_combiner.h"

namespace content::city {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;

// The trees, lamps and benches of a block draw in full while the block covers this share of
// the view's height or more (within about 100 m of the chase camera), as far trees down to the
// next threshold (about 400 m), and not at all beyond; the buildings and the ground always draw.
constexpr float kNearDetail = 0.5f, kFarDetail = 0.12f;
// Inside the chase camera's far plane (600 m), so that the dome is never cut.
constexpr float kSkyRadius = 560.0f;
constexpr float kLandSize = 3000.0f;
// Blocks along each side of a district.
constexpr int kDistrict = 2;
static_assert(kBlocks % kDistrict == 0);

// A part of the area that a MeshCombiner merges when the scene starts: `name` under `area`, its
// pieces as children. Returns the renderer the merge will fill.
engine::MeshRenderer* Combined(Transform* area, const std::string& name) {
  GameObject* holder = GameObject::Create(name, area);
  auto* renderer = holder->AddComponent<engine::MeshRenderer>();
  holder->AddComponent<game::MeshCombiner>();
  return renderer;
}

// Appends the closed surface of a box turned `heading` degrees about up.
void AddBoxTriangles(const AreaParts::Box& box, std::vector<Vector3>& positions, std::vector<std::uint32_t>& indices) {
  const Quaternion turn = engine::AngleAxis(box.heading, {0, 1, 0});
  const auto first = static_cast<std::uint32_t>(positions.size());
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 sign(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
    positions.push_back(box.center + turn * (sign * box.size));
  }
  // Two triangles per face; a static mesh is hit from either side, so the winding is free.
  static constexpr std::uint32_t kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                                 {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& f : kFaces) {
    for (std::uint32_t k : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(first + k);
  }
}

// The block's colliders: the surfaces the car drives on (the raised blocks, the deck, the
// ramps) as boxes and convex solids, and everything standing up (buildings, trees, lamps,
// benches, pillars, walls) as one static mesh of closed boxes. Few colliders keep the
// broadphase small; a fast car is held at the mesh's faces by the physics world's sweep of fast
// bodies, which a mesh has no inside to do by itself.
void Colliders(const AreaParts& parts, Transform* area) {
  GameObject* obstacles = GameObject::Create("Obstacles", area);
  obstacles->tag = game::Const::OBSTACLE_TAG;
  GameObject* ground = GameObject::Create("Surfaces", area);
  ground->tag = std::string(parking::kGroundTag);
  std::vector<Vector3> positions;
  std::vector<std::uint32_t> indices;
  for (const AreaParts::Box& box : parts.boxes) {
    // Thin wide slabs under the wheels are surfaces; everything standing up is an obstacle.
    const bool surface = box.size.y <= 1.0f && box.size.x > 6.0f && box.size.z > 6.0f;
    if (!surface) {
      AddBoxTriangles(box, positions, indices);
      continue;
    }
    auto* collider = ground->AddComponent<engine::BoxCollider>();
    collider->setSize(box.size);
    collider->setCenter(box.center);
  }
  if (!indices.empty()) obstacles->AddComponent<engine::MeshCollider>()->SetMesh(std::move(positions), std::move(indices));
  for (const std::vector<Vector3>& solid : parts.solids) {
    auto* collider = ground->AddComponent<engine::MeshCollider>();
    collider->setConvex(true);
    collider->SetMesh(solid);
  }
}

// The scenery of one block that always draws (ground, paint, walls, roofs), as pieces under
// `district`'s merged object.
void BuildBlockStatics(const std::string& name, const AreaParts& parts, Transform* district) {
  const parking::ParkingMaterials& p = parking::ParkingMaterials::Get();
  const CityMaterials& c = CityMaterials::Get();
  Transform* block = GameObject::Create(name, district)->transform();
  parking::DrawnChild(block, "Ground", parts.ground,
                      {p.asphalt, p.pavement, p.kerbStone, p.grass, c.water, c.deck, c.stripes, c.fountainStone});
  parking::DrawnChild(block, "Paint", parts.paint, {p.paintWhite, p.paintYellow});
  std::vector<parking::MaterialPtr> walls;
  for (const auto& kind : c.facades) walls.insert(walls.end(), kind.begin(), kind.end());
  parking::DrawnChild(block, "Walls", parts.walls, walls);
  parking::DrawnChild(block, "Roofs", parts.roofs, {c.flatRoof, c.roofTiles});
}

// The block's small props in two levels of detail, and its colliders.
void BuildBlockDetail(const std::string& name, const AreaParts& parts, Transform* district) {
  const parking::ParkingMaterials& p = parking::ParkingMaterials::Get();
  GameObject* block = GameObject::Create(name, district);
  engine::MeshRenderer* nearer = Combined(block->transform(), "Near");
  parking::DrawnChild(nearer->transform(), "Trees", parts.trees, {p.trunk, p.leaves, p.leavesLight, p.hedge});
  parking::DrawnChild(nearer->transform(), "Furniture", parts.furniture, {p.metal, p.lampGlow, p.trunk});
  engine::MeshRenderer* farther = Combined(block->transform(), "Far");
  parking::DrawnChild(farther->transform(), "Trees", parts.farTrees, {p.leaves});
  auto* lod = block->AddComponent<engine::LodGroup>();
  lod->SetLevels({{kNearDetail, {nearer}}, {kFarDetail, {farther}}, {0.0f, {}}});
  Colliders(parts, block->transform());
}

void BuildLand(Transform* parent) {
  const parking::ParkingMaterials& p = parking::ParkingMaterials::Get();
  GameObject* land = GameObject::Create("Land", parent);
  land->tag = std::string(parking::kGroundTag);
  auto* ground = land->AddComponent<engine::BoxCollider>();
  ground->setSize({kLandSize, 1.0f, kLandSize});
  ground->setCenter({0, -0.5f, 0});
  car::MeshBuilder grass(1);
  // Beyond the wall only (the city's cells pave everything inside it): four fields round it.
  const float in = kWallLine, out = 0.5f * kLandSize;
  auto field = [&grass](float x0, float x1, float z0, float z1) {
    grass.Add(0, parking::GroundPatch({{0.5f * (x0 + x1), 0.5f * (z0 + z1)}, 0, 0.5f * (x1 - x0), 0.5f * (z1 - z0)},
                                      -0.03f, 0.05f));
  };
  field(-out, out, -out, -in);
  field(-out, out, in, out);
  field(-out, -in, -in, in);
  field(in, out, -in, in);
  parking::DrawnChild(land->transform(), "Grass", grass, {p.grass});
}

void BuildSun(Transform* parent) {
  GameObject* sun = GameObject::Create("Sun", parent);
  sun->transform()->setLocalEulerAngles({48.0f, 130.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1.0f, 0.96f, 0.88f, 1.0f};
  light->intensity = 1.0f;
  engine::RenderSettings::ambientLight = parking::kAmbientLight;
}

}  // namespace

CityWorld BuildCityWorld(Transform* parent) {
  CityWorld world;
  world.root = GameObject::Create("CityWorld", parent);
  Transform* root = world.root->transform();
  BuildLand(root);
  BuildSun(root);
  GameObject* sky = parking::BuildSkyDome(root, kSkyRadius);
  sky->AddComponent<SkyFollow>();
  // Districts of kDistrict x kDistrict blocks: the scenery that always draws is merged per
  // district, so a view down a street costs one draw per material of each district it sees.
  for (int dx = 0; dx < kBlocks; dx += kDistrict) {
    for (int dz = 0; dz < kBlocks; dz += kDistrict) {
      const std::string district = std::to_string(dx / kDistrict) + "," + std::to_string(dz / kDistrict);
      Transform* area = GameObject::Create("District " + district, root)->transform();
      Transform* statics = Combined(area, "Static")->transform();
      for (int bx = dx; bx < dx + kDistrict; ++bx) {
        for (int bz = dz; bz < dz + kDistrict; ++bz) {
          AreaParts parts;
          AddStreets(bx, bz, parts);
          AddBlock(bx, bz, parts);
          AddVerge(bx, bz, parts);
          const std::string block = "Block " + std::to_string(bx) + "," + std::to_string(bz);
          BuildBlockStatics(block, parts, statics);
          BuildBlockDetail(block, parts, area);
        }
      }
    }
  }
  world.moneySpots = MoneySpots();
  GameObject* markers = GameObject::Create("MoneyPos", root);
  for (std::size_t i = 0; i < world.moneySpots.size(); ++i) {
    GameObject* spot = GameObject::Create("Spot " + std::to_string(i + 1), markers->transform());
    spot->transform()->setPosition(world.moneySpots[i]);
    spot->AddComponent<game::MoneyPos>();
  }
  world.moneyPos = markers;
  return world;
}

}  // namespace content::city

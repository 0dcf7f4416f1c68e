#include "content/city/city_world.h"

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
#include "game/menu/behaviours/mesh_combiner.h"

namespace content::city {
namespace {

using engine::GameObject;
using engine::Transform;

// The trees, lamps and benches of a block draw in full while the block covers this share of
// the view's height or more (within about 100 m of the chase camera), as far trees down to the
// next threshold (about 400 m), and not at all beyond; the buildings and the ground always draw.
constexpr float kNearDetail = 0.5f, kFarDetail = 0.12f;
// Inside the chase camera's far plane (600 m), so that the dome is never cut.
constexpr float kSkyRadius = 560.0f;
constexpr float kLandSize = 3000.0f;

// A part of the area that a MeshCombiner merges when the scene starts: `name` under `area`, its
// pieces as children. Returns the renderer the merge will fill.
engine::MeshRenderer* Combined(Transform* area, const std::string& name) {
  GameObject* holder = GameObject::Create(name, area);
  auto* renderer = holder->AddComponent<engine::MeshRenderer>();
  holder->AddComponent<game::MeshCombiner>();
  return renderer;
}

void Colliders(const AreaParts& parts, Transform* area) {
  // The boxes that stand on their own tagged object; turned ones need their own.
  GameObject* obstacles = GameObject::Create("Obstacles", area);
  obstacles->tag = game::Const::OBSTACLE_TAG;
  GameObject* ground = GameObject::Create("Surfaces", area);
  ground->tag = std::string(parking::kGroundTag);
  for (const AreaParts::Box& box : parts.boxes) {
    // Thin slabs under the wheels are surfaces; everything standing up is an obstacle.
    const bool surface = box.size.y <= 1.0f && box.size.x > 6.0f && box.size.z > 6.0f;
    GameObject* holder = surface ? ground : obstacles;
    if (box.heading != 0.0f) {
      holder = GameObject::Create("Turned", holder->transform());
      holder->tag = surface ? ground->tag : obstacles->tag;
      holder->transform()->SetPositionAndRotation(box.center, engine::EulerToQuaternion({0, box.heading, 0}));
    }
    auto* collider = holder->AddComponent<engine::BoxCollider>();
    collider->setSize(box.size);
    collider->setCenter(box.heading != 0.0f ? Vector3(0) : box.center);
  }
  for (const std::vector<Vector3>& solid : parts.solids) {
    auto* collider = ground->AddComponent<engine::MeshCollider>();
    collider->setConvex(true);
    collider->SetMesh(solid);
  }
}

void BuildArea(const std::string& name, const AreaParts& parts, Transform* parent) {
  const parking::ParkingMaterials& p = parking::ParkingMaterials::Get();
  const CityMaterials& c = CityMaterials::Get();
  GameObject* area = GameObject::Create(name, parent);

  Transform* statics = Combined(area->transform(), "Static")->transform();
  parking::DrawnChild(statics, "Ground", parts.ground,
                      {p.asphalt, p.pavement, p.kerbStone, p.grass, c.water, c.deck, c.stripes, c.fountainStone});
  parking::DrawnChild(statics, "Paint", parts.paint, {p.paintWhite, p.paintYellow});
  std::vector<parking::MaterialPtr> walls;
  for (const auto& kind : c.facades) walls.insert(walls.end(), kind.begin(), kind.end());
  parking::DrawnChild(statics, "Walls", parts.walls, walls);
  parking::DrawnChild(statics, "Roofs", parts.roofs, {c.flatRoof, c.roofTiles});

  engine::MeshRenderer* nearer = Combined(area->transform(), "Near");
  parking::DrawnChild(nearer->transform(), "Trees", parts.trees, {p.trunk, p.leaves, p.leavesLight, p.hedge});
  parking::DrawnChild(nearer->transform(), "Furniture", parts.furniture, {p.metal, p.lampGlow, p.trunk});
  engine::MeshRenderer* farther = Combined(area->transform(), "Far");
  parking::DrawnChild(farther->transform(), "Trees", parts.farTrees, {p.leaves, p.leavesLight});
  auto* lod = area->AddComponent<engine::LodGroup>();
  lod->SetLevels({{kNearDetail, {nearer}}, {kFarDetail, {farther}}, {0.0f, {}}});

  Colliders(parts, area->transform());
}

void BuildLand(Transform* parent) {
  const parking::ParkingMaterials& p = parking::ParkingMaterials::Get();
  GameObject* land = GameObject::Create("Land", parent);
  land->tag = std::string(parking::kGroundTag);
  auto* ground = land->AddComponent<engine::BoxCollider>();
  ground->setSize({kLandSize, 1.0f, kLandSize});
  ground->setCenter({0, -0.5f, 0});
  car::MeshBuilder grass(1);
  // Beyond the wall only; the city's cells pave everything inside it.
  grass.Add(0, parking::GroundPatch({{0, 0}, 0, 0.5f * kLandSize, 0.5f * kLandSize}, -0.03f, 0.05f));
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
  for (int bx = 0; bx < kBlocks; ++bx) {
    for (int bz = 0; bz < kBlocks; ++bz) {
      AreaParts parts;
      AddStreets(bx, bz, parts);
      AddBlock(bx, bz, parts);
      AddVerge(bx, bz, parts);
      BuildArea("Block " + std::to_string(bx) + "," + std::to_string(bz), parts, root);
    }
  }
  world.moneySpots = MoneySpots();
  return world;
}

}  // namespace content::city

#include "content/parking/parking_world.h"

#include <string>

#include "content/parking/markings.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/props.h"
#include "content/parking/scenery.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/scene/light.h"
#include "game/data/const.h"

namespace content::parking {
namespace {

using engine::GameObject;

constexpr float kKerbWidth = 0.3f, kKerbHeight = 0.15f;
constexpr float kPavementWidth = 4.0f, kPavementHeight = 0.12f;
constexpr float kGroundSize = 600.0f;
// Taller than the kerb, so the car's body (its boxes start above the kerb's top) touches it
// before a wheel climbs on.
constexpr float kEdgeColliderHeight = 0.5f;

void AddBox(GameObject* object, const Vector3& size, const Vector3& center) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->setSize(size);
  box->setCenter(center);
}

// The ground: one large collider, the asphalt of the lot and the grass beyond.
void BuildGround(engine::Transform* parent) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  GameObject* ground = GameObject::Create("Ground", parent);
  ground->tag = std::string(kGroundTag);
  AddBox(ground, {kGroundSize, 1.0f, kGroundSize}, {0, -0.5f, 0});
  car::MeshBuilder asphalt(1);
  asphalt.Add(0, GroundPatch({{0, 0}, 0, kLotHalfSize, kLotHalfSize}, 0.0f, 0.25f));
  DrawnChild(ground->transform(), "Asphalt", asphalt, {m.asphalt});
  car::MeshBuilder grass(1);
  grass.Add(0, GroundPatch({{0, 0}, 0, 0.5f * kGroundSize, 0.5f * kGroundSize}, -0.02f, 0.08f));
  DrawnChild(ground->transform(), "Grass", grass, {m.grass});
}

// The kerb and the raised pavement around the lot. Each side is one obstacle collider covering
// both, so leaving the lot counts as touching an obstacle.
void BuildKerbRing(engine::Transform* parent) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  GameObject* ring = GameObject::Create("LotEdge", parent);
  car::MeshBuilder parts(2);  // kerb stone, pavement
  const float inner = kLotHalfSize, outer = kLotHalfSize + kKerbWidth + kPavementWidth;
  for (int side = 0; side < 4; ++side) {
    GroundPose edge{0, 0, 90.0f * static_cast<float>(side)};
    // Along the side, its inner face on the lot's edge; the corners are shared by two sides.
    float along = (side % 2 == 0) ? outer : inner;
    auto place = [&](MeshData mesh, float out) {
      Vector2 c = edge.Local(0.0f, out);
      return Placed(std::move(mesh), {c.x, 0, c.y}, edge.heading);
    };
    float kerbLength = 2 * (side % 2 == 0 ? inner + kKerbWidth : inner);
    parts.Add(0, place(BoxMesh({kerbLength, kKerbHeight, kKerbWidth}, {0, 0.5f * kKerbHeight, 0}),
                       inner + 0.5f * kKerbWidth));
    parts.Add(1, place(BoxMesh({2 * along, kPavementHeight, kPavementWidth}, {0, 0.5f * kPavementHeight, 0}),
                       inner + kKerbWidth + 0.5f * kPavementWidth));
    GameObject* collider = GameObject::Create("Edge" + std::to_string(side + 1), ring->transform());
    collider->tag = game::Const::OBSTACLE_TAG;
    collider->transform()->setLocalRotation(edge.Rotation());
    float width = kKerbWidth + kPavementWidth;
    AddBox(collider, {2 * outer, kEdgeColliderHeight, width}, {0, 0.5f * kEdgeColliderHeight, inner + 0.5f * width});
  }
  DrawnChild(ring->transform(), "Kerb", parts, {m.kerbStone, m.pavement});
}

// Paint along the lot's edge, a zebra crossing towards the shop, and a planted island in each
// corner of the lot (obstacles, well away from every layout).
void BuildLotDressing(engine::Transform* parent) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  car::MeshBuilder paint(2);  // white, yellow
  const float edge = kLotHalfSize - 0.6f;
  const Vector2 corners[4] = {{-edge, -edge}, {edge, -edge}, {edge, edge}, {-edge, edge}};
  for (int i = 0; i < 4; ++i) paint.Add(1, Stripe(corners[i], corners[(i + 1) % 4], 0.15f, kPaintY));
  for (int i = 0; i < 7; ++i) {
    float x = -3.0f + static_cast<float>(i);
    paint.Add(0, Stripe({x, kLotHalfSize - 4.0f}, {x, kLotHalfSize - 1.0f}, 0.5f, kPaintY));
  }
  DrawnChild(parent, "LotPaint", paint, {m.paintWhite, m.paintYellow});
  const float island = kLotHalfSize - 3.4f;
  for (const Vector2& c : {Vector2(-island, -island), Vector2(island, -island), Vector2(island, island),
                           Vector2(-island, island)}) {
    BuildProp({PropKind::Planter, {c.x, c.y, 45.0f}, {2.4f, 4.8f}}, parent);
  }
}

void BuildSun(engine::Transform* parent) {
  GameObject* sun = GameObject::Create("Sun", parent);
  // Late morning, from behind the start's left shoulder: long soft shading on the props.
  sun->transform()->setLocalEulerAngles({52.0f, 35.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1.0f, 0.96f, 0.88f, 1.0f};
  light->intensity = 1.0f;
  engine::RenderSettings::ambientLight = kAmbientLight;
}

}  // namespace

GameObject* BuildParkingWorld(engine::Transform* parent) {
  GameObject* world = GameObject::Create("ParkingWorld", parent);
  BuildGround(world->transform());
  BuildKerbRing(world->transform());
  BuildLotDressing(world->transform());
  BuildSun(world->transform());
  BuildSkyDome(world->transform());
  BuildTrees(world->transform());
  BuildLampPosts(world->transform());
  BuildBuildings(world->transform());
  return world;
}

}  // namespace content::parking

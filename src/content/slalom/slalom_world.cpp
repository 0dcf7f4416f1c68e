#include "content/slalom/slalom_world.h"

#include <string>

#include "content/parking/markings.h"
#include "content/parking/parking_materials.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/scenery.h"
#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"

namespace content::slalom {
namespace {

using engine::GameObject;
using parking::BoxMesh;
using parking::DrawnChild;
using parking::FrustumY;
using parking::GroundPatch;
using parking::GroundPose;
using parking::Placed;
using parking::Stripe;
using parking::Vector2;
using parking::Vector3;

constexpr float kGroundSize = 600.0f;
constexpr float kApronMiddle = 0.5f * (kApronNear + kApronFar);
constexpr float kApronHalfLength = 0.5f * (kApronFar - kApronNear);
constexpr float kPoleRow = kApronHalfWidth + 6.0f;

void AddBox(GameObject* object, const Vector3& size, const Vector3& center) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->setSize(size);
  box->setCenter(center);
}

// An obstacle collider standing upright at `pose`, its footprint `size` (across, along).
void AddObstacle(engine::Transform* parent, std::string name, const GroundPose& pose, const Vector3& size) {
  GameObject* object = GameObject::Create(std::move(name), parent);
  object->tag = game::Const::OBSTACLE_TAG;
  object->transform()->setLocalPosition(pose.Position());
  object->transform()->setLocalRotation(pose.Rotation());
  AddBox(object, size, {0, 0.5f * size.y, 0});
}

void BuildGround(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  GameObject* ground = GameObject::Create("Ground", parent);
  ground->tag = std::string(parking::kGroundTag);
  AddBox(ground, {kGroundSize, 1.0f, kGroundSize}, {0, -0.5f, kApronMiddle});
  car::MeshBuilder asphalt(1);
  asphalt.Add(0, GroundPatch({{0, kApronMiddle}, 0, kApronHalfWidth, kApronHalfLength}, 0.0f, 0.25f));
  // The taxiway to the hangars.
  asphalt.Add(0, GroundPatch({{-(kApronHalfWidth + 14.0f), 40.0f}, 0, 14.0f, 9.0f}, 0.0f, 0.25f));
  DrawnChild(ground->transform(), "Asphalt", asphalt, {m.asphalt});
  car::MeshBuilder grass(1);
  grass.Add(0, GroundPatch({{0, kApronMiddle}, 0, 0.5f * kGroundSize, 0.5f * kGroundSize}, -0.02f, 0.08f));
  DrawnChild(ground->transform(), "Grass", grass, {m.grass});
}

// Edge lines along both sides and across both ends, a dashed centre line, and the threshold
// bars of a runway at the far end.
void BuildPaint(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder paint(2);  // white, yellow
  const float y = parking::kPaintY;
  const float x = kApronHalfWidth - 0.8f, near = kApronNear + 0.8f, far = kApronFar - 0.8f;
  for (float side : {-1.0f, 1.0f}) {
    paint.Add(0, Stripe({side * x, near}, {side * x, far}, 0.45f, y));
    paint.Add(1, Stripe({side * (x - 0.9f), near + 0.9f}, {side * (x - 0.9f), far - 0.9f}, 0.15f, y));
  }
  paint.Add(0, Stripe({-x, near}, {x, near}, 0.45f, y));
  paint.Add(0, Stripe({-x, far}, {x, far}, 0.45f, y));
  for (float z = near + 6.0f; z < far - 16.0f; z += 12.0f) paint.Add(0, Stripe({0, z}, {0, z + 6.0f}, 0.3f, y));
  for (int i = -7; i <= 7; ++i) {
    if (i == 0) continue;
    const float bar = 3.6f * static_cast<float>(i);
    paint.Add(0, Stripe({bar, far - 14.0f}, {bar, far - 3.0f}, 1.6f, y));
  }
  DrawnChild(parent, "ApronPaint", paint, {m.paintWhite, m.paintYellow});
}

// Hangars along the left, open towards the apron; a control tower on the right.
void BuildBuildings(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder parts(5);  // walls, roof, door, glass, concrete
  const float hangarX = -(kApronHalfWidth + 30.0f);
  for (int i = 0; i < 3; ++i) {
    const GroundPose at{hangarX, 10.0f + 34.0f * static_cast<float>(i), 90.0f};
    auto place = [&](parking::MeshData mesh) { return Placed(std::move(mesh), at.Position(), at.heading); };
    parts.Add(0, place(BoxMesh({26.0f, 9.0f, 22.0f}, {0, 4.5f, 0})));
    parts.Add(1, Placed(parking::TaperedBox(27.0f, 6.0f, 23.0f, 4.0f), at.Position(9.0f), at.heading));
    parts.Add(2, place(BoxMesh({20.0f, 7.5f, 0.1f}, {0, 3.75f, 11.02f})));
    parts.Add(3, place(BoxMesh({20.0f, 1.0f, 0.1f}, {0, 8.2f, 11.03f})));
    AddObstacle(parent, "Hangar" + std::to_string(i + 1), at, {26.0f, 9.0f, 22.0f});
  }
  const GroundPose tower{kApronHalfWidth + 34.0f, 80.0f, 270.0f};
  auto place = [&](parking::MeshData mesh) { return Placed(std::move(mesh), tower.Position(), tower.heading); };
  parts.Add(4, place(FrustumY(3.2f, 2.4f, 0.0f, 18.0f, 12)));
  parts.Add(3, place(FrustumY(4.2f, 4.8f, 18.0f, 21.5f, 12)));
  parts.Add(1, place(FrustumY(5.0f, 1.0f, 21.5f, 23.5f, 12)));
  parts.Add(0, place(BoxMesh({14.0f, 4.0f, 10.0f}, {0, 2.0f, -2.0f})));
  AddObstacle(parent, "Tower", tower, {14.0f, 6.0f, 14.0f});
  DrawnChild(parent, "Buildings", parts, {m.wallGrey, m.roof, m.metal, m.glass, m.concrete});
}

// Floodlight poles on both sides of the apron, each with a small obstacle collider at its foot.
void BuildLightPoles(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder parts(2);  // metal, glow
  GameObject* poles = GameObject::Create("LightPoles", parent);
  int n = 0;
  for (float side : {-1.0f, 1.0f}) {
    for (float z = kApronNear + 10.0f; z < kApronFar; z += 30.0f) {
      const Vector3 base(side * kPoleRow, 0, z);
      const float facing = side > 0 ? 270.0f : 90.0f;
      parts.Add(0, Placed(FrustumY(0.16f, 0.09f, 0.0f, 10.0f, 8), base));
      parts.Add(0, Placed(BoxMesh({1.6f, 0.5f, 0.3f}, {0, 10.1f, 0.2f}), base, facing));
      parts.Add(1, Placed(BoxMesh({1.4f, 0.35f, 0.04f}, {0, 10.05f, 0.36f}), base, facing));
      AddObstacle(poles->transform(), "Pole" + std::to_string(++n), {base.x, base.z, 0.0f}, {0.5f, 2.0f, 0.5f});
    }
  }
  DrawnChild(poles->transform(), "Lamps", parts, {m.metal, m.lampGlow});
}

// A belt of conifers far beyond the apron, drawn only.
void BuildTrees(engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder parts(2);  // trunk, leaves
  auto tree = [&](float x, float z, float scale) { parking::AddConifer(parts, x, z, scale); };
  for (int i = 0; i < 18; ++i) {
    const float z = kApronNear - 10.0f + 13.0f * static_cast<float>(i);
    const float scale = 1.0f + 0.25f * static_cast<float>((i * 7) % 3);
    tree(kApronHalfWidth + 60.0f + static_cast<float>((i * 5) % 7), z, scale);
    tree(-(kApronHalfWidth + 62.0f) - static_cast<float>((i * 3) % 6), z + 40.0f, scale);
  }
  for (int i = 0; i < 14; ++i) {
    const float x = -90.0f + 14.0f * static_cast<float>(i);
    tree(x, kApronFar + 28.0f + static_cast<float>((i * 5) % 9), 1.2f);
    tree(x + 6.0f, kApronNear - 34.0f - static_cast<float>((i * 3) % 8), 1.1f);
  }
  DrawnChild(parent, "Trees", parts, {m.trunk, m.leaves});
}

}  // namespace

GameObject* BuildSlalomWorld(engine::Transform* parent) {
  GameObject* world = GameObject::Create("SlalomWorld", parent);
  BuildGround(world->transform());
  BuildPaint(world->transform());
  BuildBuildings(world->transform());
  BuildLightPoles(world->transform());
  BuildTrees(world->transform());
  parking::BuildSun(world->transform(), {48.0f, 25.0f, 0.0f}, {1.0f, 0.96f, 0.88f, 1.0f});
  parking::BuildSkyDome(world->transform());
  return world;
}

}  // namespace content::slalom

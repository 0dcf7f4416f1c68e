#include "content/parking/props.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/parking/parking_meshes.h"
#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"

namespace content::parking {
namespace {

using car::MeshBuilder;

constexpr float kConeBase = 0.42f, kConeHeight = 0.74f;
constexpr float kBollardRadius = 0.12f, kBollardHeight = 0.95f;
constexpr float kPillarSide = 0.6f, kPillarHeight = 3.0f;
constexpr float kBarrierHeight = 0.85f, kWallHeight = 1.0f, kKerbHeight = 0.16f, kPlanterHeight = 0.28f;
constexpr float kLowPropColliderHeight = 0.5f;

const ParkingMaterials& Mat() { return ParkingMaterials::Get(); }

// A band of another material laid just outside a round body whose radius at height y is
// radiusAt(y), from y0 to y1.
template <class Radius>
void AddBand(MeshBuilder& parts, int slot, Radius radiusAt, float y0, float y1, int segments) {
  parts.Add(slot, FrustumY(radiusAt(y0) + 0.006f, radiusAt(y1) + 0.006f, y0, y1, segments));
}

std::shared_ptr<engine::Mesh> ConeMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    MeshBuilder parts(3);  // orange, white, black
    parts.Add(2, BoxMesh({kConeBase, 0.035f, kConeBase}, {0, 0.0175f, 0}));
    const float r0 = 0.165f, r1 = 0.03f, y0 = 0.035f;
    parts.Add(0, FrustumY(r0, r1, y0, kConeHeight, 12));
    auto radius = [&](float y) { return r0 + (r1 - r0) * (y - y0) / (kConeHeight - y0); };
    AddBand(parts, 1, radius, 0.28f, 0.40f, 12);
    AddBand(parts, 1, radius, 0.50f, 0.58f, 12);
    return parts.Build("cone");
  }();
  return mesh;
}

std::shared_ptr<engine::Mesh> BollardMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    MeshBuilder parts(3);  // yellow, black, metal
    parts.Add(0, FrustumY(kBollardRadius, kBollardRadius, 0.0f, kBollardHeight - 0.06f, 10));
    parts.Add(0, BallMesh(kBollardRadius, 4, 10, {0, kBollardHeight - 0.06f, 0}, {1, 0.5f, 1}));
    auto radius = [](float) { return kBollardRadius; };
    AddBand(parts, 1, radius, 0.55f, 0.65f, 10);
    AddBand(parts, 1, radius, 0.73f, 0.80f, 10);
    parts.Add(2, FrustumY(0.17f, 0.15f, 0.0f, 0.04f, 10));
    return parts.Build("bollard");
  }();
  return mesh;
}

std::shared_ptr<engine::Mesh> PillarMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    MeshBuilder parts(3);  // concrete, yellow, black
    parts.Add(0, BoxMesh({kPillarSide, kPillarHeight, kPillarSide}, {0, kPillarHeight * 0.5f, 0}));
    for (int i = 0; i < 5; ++i) {
      float y0 = 0.2f * static_cast<float>(i);
      parts.Add(i % 2 == 0 ? 1 : 2, BoxMesh({kPillarSide + 0.02f, 0.2f, kPillarSide + 0.02f}, {0, y0 + 0.1f, 0}));
    }
    return parts.Build("pillar");
  }();
  return mesh;
}

// Pieces of about `piece` metres filling `length` along x, alternating between two slots.
template <class MakePiece>
void Segments(MeshBuilder& parts, float length, float piece, float gap, MakePiece make) {
  int count = std::max(1, static_cast<int>(std::lround(length / piece)));
  float each = length / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    float x = -0.5f * length + each * (static_cast<float>(i) + 0.5f);
    parts.Add(i % 2, Placed(make(each - gap), {x, 0, 0}, 90.0f));
  }
}

std::shared_ptr<engine::Mesh> BarrierMesh(const Vector2& size) {
  MeshBuilder parts(2);  // red, white
  float depth = std::max(size.y, 0.3f);
  Segments(parts, size.x, 1.4f, 0.05f,
           [&](float each) { return TaperedBox(depth, depth * 0.62f, each, kBarrierHeight); });
  return parts.Build("barrier");
}

std::shared_ptr<engine::Mesh> WallMesh(const Vector2& size) {
  MeshBuilder parts(3);  // concrete, cap, hazard yellow
  parts.Add(0, BoxMesh({size.x, kWallHeight - 0.08f, size.y}, {0, 0.5f * (kWallHeight - 0.08f), 0}));
  parts.Add(1, BoxMesh({size.x + 0.04f, 0.08f, size.y + 0.08f}, {0, kWallHeight - 0.04f, 0}));
  // A yellow band along both faces, where headlights would pick it out.
  for (float side : {-1.0f, 1.0f}) {
    parts.Add(2, BoxMesh({size.x - 0.02f, 0.12f, 0.01f}, {0, 0.62f, side * (0.5f * size.y + 0.004f)}));
  }
  return parts.Build("wall");
}

std::shared_ptr<engine::Mesh> KerbMesh(const Vector2& size) {
  MeshBuilder parts(2);  // yellow, stone
  Segments(parts, size.x, 1.0f, 0.02f,
           [&](float each) { return TaperedBox(size.y, size.y - 0.08f, each, kKerbHeight); });
  return parts.Build("kerb");
}

std::shared_ptr<engine::Mesh> PlanterMesh(const Vector2& size) {
  MeshBuilder parts(5);  // stone, grass, hedge, trunk, leaves
  parts.Add(0, BoxMesh({size.x, kPlanterHeight, size.y}, {0, 0.5f * kPlanterHeight, 0}));
  parts.Add(1, GroundPatch({{0, 0}, 0, 0.5f * size.x - 0.12f, 0.5f * size.y - 0.12f}, kPlanterHeight + 0.005f, 0.5f));
  float shortSide = std::min(size.x, size.y), longSide = std::max(size.x, size.y);
  bool alongZ = size.y >= size.x;
  int shrubs = std::max(1, static_cast<int>(std::lround(longSide / 2.4f)));
  float radius = std::min(0.55f, 0.32f * shortSide);
  for (int i = 0; i < shrubs; ++i) {
    float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(shrubs) - 0.5f;
    Vector3 at = alongZ ? Vector3(0, kPlanterHeight + 0.5f * radius, t * (longSide - 2 * radius))
                        : Vector3(t * (longSide - 2 * radius), kPlanterHeight + 0.5f * radius, 0);
    parts.Add(2, BallMesh(radius, 4, 8, at, {1, 0.85f, 1}));
  }
  if (shortSide >= 1.6f) {
    // A young tree in the middle of larger islands.
    parts.Add(3, FrustumY(0.09f, 0.07f, kPlanterHeight, kPlanterHeight + 2.2f, 6));
    parts.Add(4, BallMesh(1.1f, 5, 9, {0, kPlanterHeight + 2.9f, 0}, {1, 1.15f, 1}));
  }
  return parts.Build("planter");
}

// What a prop covers on the ground (across its heading and along it) and how tall it stands.
struct PropShape {
  Vector2 extent;
  float height;
};

PropShape ShapeOf(const Prop& prop) {
  switch (prop.kind) {
    case PropKind::Cone:
      return {{kConeBase, kConeBase}, kConeHeight};
    case PropKind::Bollard:
      return {Vector2(2 * kBollardRadius + 0.04f), kBollardHeight};
    case PropKind::Pillar:
      return {Vector2(kPillarSide + 0.02f), kPillarHeight};
    case PropKind::Barrier:
      return {{prop.size.x, std::max(prop.size.y, 0.3f)}, kBarrierHeight};
    case PropKind::Wall:
      return {{prop.size.x + 0.04f, prop.size.y + 0.08f}, kWallHeight};
    case PropKind::Kerb:
      return {prop.size, kKerbHeight};
    case PropKind::Planter:
      return {prop.size, kPlanterHeight};
  }
  return {prop.size, 1.0f};
}

}  // namespace

engine::GameObject* BuildProp(const Prop& prop, engine::Transform* parent) {
  const ParkingMaterials& m = Mat();
  std::shared_ptr<engine::Mesh> mesh;
  std::vector<MaterialPtr> materials;
  std::string name;
  switch (prop.kind) {
    case PropKind::Cone:
      name = "Cone", mesh = ConeMesh(), materials = {m.coneOrange, m.reflectiveWhite, m.rubber};
      break;
    case PropKind::Bollard:
      name = "Bollard", mesh = BollardMesh(), materials = {m.hazardYellow, m.hazardBlack, m.metal};
      break;
    case PropKind::Pillar:
      name = "Pillar", mesh = PillarMesh(), materials = {m.concrete, m.hazardYellow, m.hazardBlack};
      break;
    case PropKind::Barrier:
      name = "Barrier", mesh = BarrierMesh(prop.size), materials = {m.barrierRed, m.reflectiveWhite};
      break;
    case PropKind::Wall:
      name = "Wall", mesh = WallMesh(prop.size), materials = {m.concrete, m.kerbStone, m.hazardYellow};
      break;
    case PropKind::Kerb:
      name = "Kerb", mesh = KerbMesh(prop.size), materials = {m.hazardYellow, m.kerbStone};
      break;
    case PropKind::Planter:
      name = "Planter", mesh = PlanterMesh(prop.size),
      materials = {m.kerbStone, m.grass, m.hedge, m.trunk, m.leaves};
      break;
  }
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->tag = game::Const::OBSTACLE_TAG;
  object->transform()->setLocalPosition(prop.pose.Position());
  object->transform()->setLocalRotation(prop.pose.Rotation());
  Draw(object, std::move(mesh), std::move(materials));
  PropShape shape = ShapeOf(prop);
  float height = std::max(shape.height, kLowPropColliderHeight);
  auto* collider = object->AddComponent<engine::BoxCollider>();
  collider->setSize({shape.extent.x, height, shape.extent.y});
  collider->setCenter({0, 0.5f * height, 0});
  return object;
}

}  // namespace content::parking

/*
 * Makes the prefab of a collectable coin with its glow and light beam. MoneyPickupPrefab returns a
 * function that creates a fresh object tree on each call, while the meshes and materials come from
 * Look, which builds them once and shares them between pickups. The trigger and MoneyAdd sit
 * together on the root; the three visible parts are children, so each can be placed or turned
 * alone.
 */
#include "content/free_drive/money_pickup.h"

#include <memory>

#include "content/car/mesh_builder.h"
#include "content/car/mesh_shapes.h"
#include "content/lit_material.h"
#include "content/parking/parking_meshes.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "game/levels/money_add.h"
#include "game/menu/behaviours/rotate.h"

namespace content::free_drive {
namespace {

using engine::Vector3;

constexpr float kCoinRadius = 0.6f;
constexpr float kCoinThickness = 0.14f;
// The trigger reaches from the ground to above the car's roof, around the coin.
constexpr Vector3 kTriggerSize{2.6f, 3.2f, 2.6f};
constexpr float kBeamHeight = 26.0f;

// Shared by every pickup: changing a material here changes the look of them all.
struct PickupLook {
  std::shared_ptr<engine::Mesh> coin, glow, beam;
  std::shared_ptr<engine::Material> gold, rim, glowMaterial, beamMaterial;
};

// A coin standing on its edge, its faces looking along z: the disc with a raised rim and a
// money sign's bars embossed on both faces.
std::shared_ptr<engine::Mesh> CoinMesh() {
  car::MeshBuilder parts(2);  // gold face, rim
  // The cylinder lies along x; a quarter turn about y makes its flat faces look along z. The rim
  // gets the same turn and overlaps the disc's edge, since the disc's radius is 0.516 and the
  // ring's 0.54.
  engine::MeshData disc = car::CylinderX(kCoinRadius * 0.86f, -0.5f * kCoinThickness, 0.5f * kCoinThickness, 20);
  car::TransformMesh(disc, car::Pose(Vector3(0), Vector3(0, 90, 0)));
  parts.Add(0, disc);
  engine::MeshData rim = car::Torus(kCoinRadius * 0.9f, 0.09f, 20, 6);
  car::TransformMesh(rim, car::Pose(Vector3(0), Vector3(0, 90, 0)));
  parts.Add(1, rim);
  for (float side : {-1.0f, 1.0f}) {
    // The bars are centred on the face at z = 0.07 or -0.07 and are 0.06 thick, so 0.03 stands
    // proud and the rest is sunk in the disc.
    const float z = side * 0.5f * kCoinThickness;
    parts.Add(1, parking::BoxMesh({0.12f, 0.62f, 0.06f}, {0, 0, z}));
    for (float y : {-0.2f, 0.0f, 0.2f}) parts.Add(1, parking::BoxMesh({0.38f, 0.08f, 0.06f}, {0, y, z}));
  }
  return parts.Build("MoneyCoin");
}

const PickupLook& Look() {
  // A function-local static: the lambda runs on the first call only, and later calls return the
  // same meshes and materials.
  static const PickupLook look = [] {
    PickupLook l;
    l.coin = CoinMesh();
    car::MeshBuilder glow(1);
    glow.Add(0, parking::FrustumY(1.3f, 1.3f, 0.02f, 0.05f, 16));
    l.glow = glow.Build("MoneyGlow");
    car::MeshBuilder beam(1);
    beam.Add(0, parking::FrustumY(0.45f, 0.25f, 0.0f, kBeamHeight, 8));
    l.beam = beam.Build("MoneyBeam");
    l.gold = LitMaterial("moneyGold", {1.0f, 0.78f, 0.18f}, {0.45f, 0.30f, 0.02f});
    l.rim = LitMaterial("moneyRim", {0.85f, 0.58f, 0.08f}, {0.30f, 0.18f, 0.0f});
    l.glowMaterial = LitMaterial("moneyGlow", {0.2f, 1.0f, 0.3f, 0.45f}, {0.15f, 0.7f, 0.2f});
    l.glowMaterial->SetTransparent(true);
    l.beamMaterial = LitMaterial("moneyBeam", {0.4f, 1.0f, 0.45f, 0.22f}, {0.3f, 0.9f, 0.35f});
    l.beamMaterial->SetTransparent(true);
    // Both sides of the beam's wall are drawn, so it does not vanish when the camera is inside it.
    l.beamMaterial->cull = engine::CullMode::None;
    return l;
  }();
  return look;
}

}  // namespace

engine::Prefab MoneyPickupPrefab() {
  return [](engine::Transform* parent) {
    const PickupLook& look = Look();
    engine::GameObject* pickup = engine::GameObject::Create("Money", parent);
    auto* trigger = pickup->AddComponent<engine::BoxCollider>();
    trigger->setSize(kTriggerSize);
    // The centre lies at y = 0.6, so the box reaches from -1.0 to 2.2 about the root. This assumes
    // a root 1 m above the ground, as do the glow and beam offsets of -1; change them together.
    trigger->setCenter({0, 0.5f * kTriggerSize.y - 1.0f, 0});
    trigger->setIsTrigger(true);
    pickup->AddComponent<game::MoneyAdd>();

    engine::GameObject* coin = engine::GameObject::Create("Coin", pickup->transform());
    parking::Draw(coin, look.coin, {look.gold, look.rim});
    // Only the coin turns; on the root, Rotate would swing the trigger box round as well.
    coin->AddComponent<game::Rotate>();
    // The glow lies on the ground under the coin, the beam rises from it.
    engine::GameObject* glow = engine::GameObject::Create("Glow", pickup->transform());
    glow->transform()->setLocalPosition({0, -1.0f, 0});
    parking::Draw(glow, look.glow, {look.glowMaterial});
    engine::GameObject* beam = engine::GameObject::Create("Beam", pickup->transform());
    beam->transform()->setLocalPosition({0, -1.0f, 0});
    parking::Draw(beam, look.beam, {look.beamMaterial});
    return pickup;
  };
}

}  // namespace content::free_drive

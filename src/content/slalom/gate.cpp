#include "content/slalom/gate.h"

#include <string>

#include "content/lit_material.h"
#include "content/parking/markings.h"
#include "content/parking/parking_materials.h"
#include "content/parking/parking_meshes.h"
#include "engine/physics/primitive_colliders.h"
#include "game/levels/slalom_manager.h"

namespace content::slalom {
namespace {

using parking::BoxMesh;
using parking::FrustumY;
using parking::Placed;
using parking::Vector3;

constexpr float kPostRadius = 0.09f;
constexpr float kPostHeight = 2.8f;
constexpr int kPostBands = 7;
constexpr float kBannerHeight = 0.5f;

const parking::MaterialPtr& GateBlue() {
  static const parking::MaterialPtr material =
      LitMaterial("GateBlue", {0.08f, 0.36f, 0.95f, 1.0f}, {0.02f, 0.08f, 0.22f, 1.0f});
  return material;
}

}  // namespace

engine::GameObject* BuildGate(const Gate& gate, int number, engine::Transform* parent) {
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  engine::GameObject* root = engine::GameObject::Create("Gate" + std::to_string(number), parent);
  root->transform()->setLocalPosition(gate.pose.Position());
  root->transform()->setLocalRotation(gate.pose.Rotation());

  // In the gate's own space: x across the opening, z the way through.
  car::MeshBuilder parts(5);  // red, white, blue, paint, concrete
  const float half = 0.5f * gate.width + kPostRadius;
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 foot(side * half, 0, 0);
    parts.Add(4, Placed(FrustumY(0.28f, 0.22f, 0.0f, 0.12f, 10), foot));
    const float band = kPostHeight / kPostBands;
    for (int i = 0; i < kPostBands; ++i) {
      parts.Add(i % 2 == 0 ? 0 : 1, Placed(FrustumY(kPostRadius, kPostRadius, band * static_cast<float>(i),
                                                    band * static_cast<float>(i + 1), 8),
                                          foot));
    }
    // The flag flies outwards from the post's top.
    parts.Add(2, Placed(BoxMesh({0.8f, 0.55f, 0.03f}, {side * 0.45f, kPostHeight - 0.35f, 0}), foot));
    parts.Add(1, Placed(FrustumY(0.12f, 0.0f, kPostHeight, kPostHeight + 0.15f, 8), foot));
  }
  // The banner between the posts' tops, white edged, and the line across the opening.
  parts.Add(2, BoxMesh({2.0f * half, kBannerHeight, 0.04f}, {0, kPostHeight - 0.75f, 0}));
  parts.Add(1, BoxMesh({2.0f * half, 0.07f, 0.05f}, {0, kPostHeight - 0.75f + 0.5f * kBannerHeight, 0}));
  parts.Add(1, BoxMesh({2.0f * half, 0.07f, 0.05f}, {0, kPostHeight - 0.75f - 0.5f * kBannerHeight, 0}));
  parts.Add(3, parking::Stripe({-half, 0}, {half, 0}, 0.3f, parking::kPaintY));
  parts.Add(3, parking::ArrowMesh({0, 2.5f, 0}, 3.0f, parking::kPaintY));
  parking::DrawnChild(root->transform(), "Look", parts, {m.barrierRed, m.reflectiveWhite, GateBlue(), m.paintWhite,
                                                         m.concrete});

  engine::GameObject* volume = engine::GameObject::Create("Trigger", root->transform());
  auto* box = volume->AddComponent<engine::BoxCollider>();
  box->setSize({gate.width, kGateTriggerHeight, kGateTriggerDepth});
  box->setCenter({0, 0.5f * kGateTriggerHeight, 0});
  box->setIsTrigger(true);
  auto* trigger = volume->AddComponent<game::SlalomTrigger>();
  trigger->thisObj = root;
  return root;
}

}  // namespace content::slalom

#include "content/parking/target_bay.h"

#include <cmath>
#include <memory>

#include "content/car/mesh_builder.h"
#include "content/parking/markings.h"
#include "content/parking/parking_meshes.h"
#include "engine/core/time.h"
#include "engine/physics/primitive_colliders.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/game_manager_parking.h"

namespace content::parking {
namespace {

constexpr float kOutlineWidth = 0.2f;
constexpr const char* kEmission = "_EmissionColor";

// A rectangle of the bay between two depths from its open end, inset from its side lines.
GroundRect DepthRange(const TargetBay& bay, float fromDepth, float toDepth) {
  float openEnd = bay.reverse ? 0.5f * bay.length : -0.5f * bay.length;
  float inwards = bay.reverse ? -1.0f : 1.0f;
  float middle = openEnd + inwards * 0.5f * (fromDepth + toDepth);
  GroundPose at = bay.pose.Moved(0.0f, middle);
  return {at.Point(), bay.pose.heading, 0.5f * bay.width - kTriggerInset, 0.5f * (toDepth - fromDepth)};
}

template <class TTrigger>
void AddTrigger(engine::Transform* parent, const char* name, const GroundRect& rect) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->setLocalPosition({rect.center.x, 0.0f, rect.center.y});
  object->transform()->setLocalRotation(GroundPose{0, 0, rect.heading}.Rotation());
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->setIsTrigger(true);
  box->setSize({2 * rect.halfWidth, kTriggerHeight, 2 * rect.halfLength});
  box->setCenter({0, 0.5f * kTriggerHeight, 0});
  object->AddComponent<TTrigger>();
}

}  // namespace

BayTriggerRects TriggerRects(const TargetBay& bay) {
  GroundRect deep = DepthRange(bay, kDeepTriggerStart, bay.length);
  GroundRect open = DepthRange(bay, 0.0f, bay.length - kOpenTriggerShortOfEnd);
  return bay.reverse ? BayTriggerRects{open, deep} : BayTriggerRects{deep, open};
}

engine::GameObject* BuildTargetBay(const TargetBay& bay, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("TargetBay", parent);
  const ParkingMaterials& m = ParkingMaterials::Get();
  const GroundPose& p = bay.pose;
  float hw = 0.5f * bay.width, hl = 0.5f * bay.length;

  car::MeshBuilder paint(3);  // outline, fill, arrow
  Vector2 corners[4] = {p.Local(-hw, -hl), p.Local(hw, -hl), p.Local(hw, hl), p.Local(-hw, hl)};
  for (int i = 0; i < 4; ++i) {
    Vector2 a = corners[i], b = corners[(i + 1) % 4];
    Vector2 d = glm::normalize(b - a) * (0.5f * kOutlineWidth);
    paint.Add(0, Stripe(a - d, b + d, kOutlineWidth, kPaintY + 0.004f));
  }
  paint.Add(1, GroundPatch(RectAt(p, bay.width - kOutlineWidth, bay.length - kOutlineWidth), kPaintY));
  // The arrow shows which way the parked car faces; a reverse bay's points out of its open end.
  paint.Add(2, ArrowMesh(p, std::min(2.6f, bay.length - 1.6f), kPaintY + 0.008f));

  auto fill = std::make_shared<engine::Material>(*m.targetFill);
  auto outline = std::make_shared<engine::Material>(*m.targetOutline);
  DrawnChild(root->transform(), "Marking", paint, {outline, fill, m.targetArrow});

  game::BayOutline* bayLines = BuildBayVolumes(bay, kOutlineWidth, root->transform());

  auto* glow = root->AddComponent<BayGlow>();
  glow->fill = fill;
  glow->outline = outline;
  glow->lines = bayLines;
  glow->waitingFill = {fill->color(), fill->GetColor(kEmission)};
  glow->waitingOutline = {outline->color(), outline->GetColor(kEmission)};
  return root;
}

game::BayOutline* BuildBayVolumes(const TargetBay& bay, float lineWidth, engine::Transform* parent) {
  // The outline object stands at the bay's middle, turned with it, so its own axes are the bay's.
  engine::GameObject* lines = engine::GameObject::Create("Lines", parent);
  lines->transform()->setLocalPosition(bay.pose.Position());
  lines->transform()->setLocalRotation(bay.pose.Rotation());
  auto* outline = lines->AddComponent<game::BayOutline>();
  outline->halfWidth = 0.5f * bay.width - 0.5f * lineWidth;
  outline->halfLength = 0.5f * bay.length - 0.5f * lineWidth;

  BayTriggerRects rects = TriggerRects(bay);
  AddTrigger<game::TriggerFront>(parent, "TriggerFront", rects.front);
  AddTrigger<game::TriggerBack>(parent, "TriggerBack", rects.back);
  return outline;
}

void BayGlow::Update() {
  const game::GameManagerParking* manager = game::GameManagerParking::instance.get();
  const engine::Rigidbody* car = manager ? manager->carRigidbody.get() : nullptr;
  carInside = car && lines && lines->Holds(*car);
  if (fill) {
    BayPaint paint = carInside ? kInsideFill : waitingFill;
    if (!carInside) paint.color.a *= 0.8f + 0.2f * std::sin(engine::Time::time * 2.4f);
    fill->setColor(paint.color);
    fill->SetColor(kEmission, paint.emission);
  }
  if (outline) {
    const BayPaint& paint = carInside ? kInsideOutline : waitingOutline;
    outline->setColor(paint.color);
    outline->SetColor(kEmission, paint.emission);
  }
}

}  // namespace content::parking

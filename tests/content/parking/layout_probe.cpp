#include "layout_probe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/car/drivable_car.h"
#include "content/parking/parking_world.h"
#include "game/data/const.h"

namespace content::parking {

PlanBox PlanOf(const engine::BoxCollider& box) {
  const engine::Transform* t = box.transform();
  EXPECT_GT(t->up().y, 0.9999f) << box.gameObject()->name << " is tilted";
  Vector3 center = t->TransformPoint(box.center());
  Vector3 scale = t->lossyScale();
  Vector3 forward = t->forward();
  return {{{center.x, center.z},
           HeadingOf({forward.x, forward.z}),
           0.5f * std::abs(box.size().x * scale.x),
           0.5f * std::abs(box.size().z * scale.z)},
          box.gameObject()->name};
}

std::vector<PlanBox> ParkedCarPlans(const Layout& layout) {
  std::vector<PlanBox> plans;
  for (std::size_t i = 0; i < layout.spots.size(); ++i) {
    plans.push_back({CarFootprint(layout.spots[i].pose), "spot " + std::to_string(i + 1)});
  }
  for (std::size_t i = 0; i < layout.parked.size(); ++i) {
    plans.push_back({CarFootprint(layout.parked[i].pose), "parked car " + std::to_string(i + 1)});
  }
  return plans;
}

std::vector<PlanBox> ObstaclePlans(const engine::GameObject* root, std::string_view skip) {
  std::vector<PlanBox> plans;
  for (const engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>()) {
    if (box->isTrigger() || box->gameObject()->CompareTag(kGroundTag)) continue;
    bool skipped = false;
    for (const engine::GameObject* o = box->gameObject(); o && !skip.empty(); o = o->parent()) skipped |= o->name == skip;
    if (skipped) continue;
    plans.push_back(PlanOf(*box));
  }
  return plans;
}

Nearest NearestTo(const GroundRect& rect, const std::vector<PlanBox>& obstacles) {
  Nearest nearest;
  for (const PlanBox& o : obstacles) {
    float gap = Gap(rect, o.rect);
    if (gap < nearest.gap) nearest = {gap, o.owner};
  }
  return nearest;
}

std::vector<GroundRect> CarBodyBoxes() {
  engine::GameObject* car = car::BuildDrivableCar(nullptr);
  std::vector<GroundRect> boxes;
  for (const engine::BoxCollider* box : car->GetComponentsInChildren<engine::BoxCollider>()) {
    if (box->isTrigger() || !box->gameObject()->CompareTag(game::Const::PLAYER_TAG)) continue;
    boxes.push_back(PlanOf(*box).rect);
  }
  engine::DestroyImmediate(car);
  return boxes;
}

std::vector<GroundRect> CarBodyBoxesAt(const std::vector<GroundRect>& local, const GroundPose& pose) {
  std::vector<GroundRect> boxes;
  for (const GroundRect& r : local) {
    boxes.push_back({pose.Local(r.center.x, r.center.y), pose.heading + r.heading, r.halfWidth, r.halfLength});
  }
  return boxes;
}

}  // namespace content::parking

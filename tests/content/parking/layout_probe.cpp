#include "layout_probe.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/car/drivable_car.h"
#include "content/parking/parking_world.h"
#include "game/data/const.h"
#include "game/levels/bay_triggers.h"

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

std::string Describe(const GroundPose& p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.z) + ") heading " + std::to_string(p.heading);
}

RouteSweep SweepRoute(const SampledRoute& route, const std::vector<PlanBox>& obstacles) {
  RouteSweep sweep;
  for (std::size_t i = 0; i < route.samples.size(); ++i) {
    const GroundPose& pose = route.samples[i].car;
    Nearest nearest = NearestTo(CarFootprint(pose), obstacles);
    if (nearest.gap < sweep.worst) {
      sweep.worst = nearest.gap;
      sweep.where = Describe(pose) + " near " + nearest.what;
    }
    if (i == 0 || !sweep.tooTight.empty()) continue;
    const GroundPose& previous = route.samples[i - 1].car;
    float travelled = glm::distance(RearAxleOf(previous), RearAxleOf(pose));
    float turned = std::abs(HeadingDifference(previous.heading, pose.heading)) * engine::mathf::Deg2Rad;
    if (turned > travelled / kMinTurnRadius + 1e-3f) sweep.tooTight = Describe(pose);
  }
  return sweep;
}

TriggerFlags SweepTriggerFlags(const SampledRoute& route, const std::vector<GroundRect>& body,
                               const GroundRect& front, const GroundRect& back) {
  const GroundRect triggers[2] = {front, back};
  bool flags[2] = {false, false};
  std::vector<bool> inside(body.size() * 2, false);
  for (const RouteSample& sample : route.samples) {
    std::vector<GroundRect> boxes = CarBodyBoxesAt(body, sample.car);
    for (std::size_t b = 0; b < boxes.size(); ++b) {
      for (int t = 0; t < 2; ++t) {
        bool now = Overlaps(boxes[b], triggers[t]);
        if (now != inside[b * 2 + t]) flags[t] = now;
        inside[b * 2 + t] = now;
      }
    }
  }
  return {flags[0], flags[1]};
}

void ExpectWithinLines(const std::vector<GroundRect>& boxes, const engine::GameObject& lines) {
  const auto* outline = lines.GetComponent<game::BayOutline>();
  ASSERT_NE(outline, nullptr) << lines.name;
  for (const GroundRect& box : boxes) {
    for (const Vector2& corner : box.Corners()) {
      Vector3 local = lines.transform()->InverseTransformPoint({corner.x, 0.0f, corner.y});
      EXPECT_LE(std::abs(local.x), outline->halfWidth + game::BayOutline::kTolerance) << "across a side line";
      EXPECT_LE(std::abs(local.z), outline->halfLength + game::BayOutline::kTolerance) << "over an end line";
    }
  }
}

}  // namespace content::parking

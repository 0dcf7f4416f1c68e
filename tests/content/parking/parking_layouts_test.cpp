// Every parking layout is checked as built: its parts, a clear start, a bay that holds the car
// between its two triggers, and a drivable way in. The way in is the layout's own route: the
// car's footprint is swept along it and must keep clear of every obstacle and every spot a
// parked car may take, with turns no tighter than the car can drive.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/car/drivable_car.h"
#include "content/parking/layout_builder.h"
#include "content/parking/layout_catalogue.h"
#include "content/parking/parking_world.h"
#include "engine/core/world.h"
#include "game/data/const.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/car_position.h"
#include "game/levels/generate_random_cars.h"
#include "layout_probe.h"

namespace content::parking {
namespace {

using engine::GameObject;

// The room the route keeps around the car's footprint: generous in the first levels, a hand's
// width in the last.
float RouteClearance(int level) {
  if (level <= 5) return 0.5f;
  if (level <= 12) return 0.25f;
  if (level <= 26) return 0.15f;
  return 0.1f;
}

class ParkingLayoutTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    layout = &ParkingLayouts().at(static_cast<std::size_t>(GetParam()));
    world = BuildParkingWorld();
    root = BuildLayout(*layout, car::DefaultParkedCars(), nullptr);
    obstacles = ObstaclePlans(world);
    for (PlanBox& plan : ObstaclePlans(root)) obstacles.push_back(plan);
    for (PlanBox& plan : ParkedCarPlans(*layout)) obstacles.push_back(plan);
  }
  void TearDown() override { engine::World::Get().Reset(); }

  int Level() const { return GetParam() + 1; }

  template <class T>
  GameObject* Single() {
    auto found = root->GetComponentsInChildren<T>(true);
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? nullptr : found.front()->gameObject();
  }
  GroundRect TriggerPlan(GameObject* trigger) {
    auto* box = trigger ? trigger->GetComponent<engine::BoxCollider>() : nullptr;
    EXPECT_TRUE(box && box->isTrigger());
    return box ? PlanOf(*box).rect : GroundRect{};
  }

  const Layout* layout = nullptr;
  GameObject* world = nullptr;
  GameObject* root = nullptr;
  std::vector<PlanBox> obstacles;  // world, layout and every parked-car footprint
};

TEST_P(ParkingLayoutTest, HoldsOneOfEachPartAndOnlyObstacleColliders) {
  EXPECT_EQ(root->name, layout->name);
  GameObject* start = Single<game::CarPosition>();
  ASSERT_NE(start, nullptr);
  EXPECT_NEAR(glm::distance(start->transform()->position(), layout->start.Position()), 0.0f, 1e-4f);
  Vector3 forward = start->transform()->forward();
  EXPECT_NEAR(glm::distance(Vector2(forward.x, forward.z), layout->start.Forward()), 0.0f, 1e-4f)
      << "the car faces +z of its start object";
  Single<game::TriggerFront>();
  Single<game::TriggerBack>();
  GameObject* filler = Single<game::GenerateRandomCars>();
  ASSERT_NE(filler, nullptr);
  auto* generator = filler->GetComponent<game::GenerateRandomCars>();
  EXPECT_GE(generator->carPositions.size(), static_cast<std::size_t>(game::GenerateRandomCars::kMinimumSpots));
  ASSERT_TRUE(generator->carData);
  EXPECT_FALSE(generator->carData->cars.empty());
  for (std::size_t i = 0; i < generator->carPositions.size(); ++i) {
    ASSERT_TRUE(generator->carPositions[i]);
    Vector3 at = generator->carPositions[i]->position();
    EXPECT_NEAR(glm::distance(at, layout->spots[i].pose.Position()), 0.0f, 1e-4f) << "spot " << i + 1;
  }
  // Everything stands on the lot, inside its kerb.
  std::vector<PlanBox> inLayout = ObstaclePlans(root);
  for (PlanBox& plan : ParkedCarPlans(*layout)) inLayout.push_back(plan);
  inLayout.push_back({RectAt(layout->target.pose, layout->target.width, layout->target.length), "target bay"});
  for (const PlanBox& plan : inLayout) {
    for (const Vector2& corner : plan.rect.Corners()) {
      EXPECT_LT(std::max(std::abs(corner.x), std::abs(corner.y)), kLotHalfSize) << plan.owner << " leaves the lot";
    }
  }
  for (const engine::Collider* c : root->GetComponentsInChildren<engine::Collider>(true)) {
    if (!c->isTrigger()) {
      EXPECT_EQ(c->gameObject()->tag, game::Const::OBSTACLE_TAG) << c->gameObject()->name;
    }
  }
  int grounds = 0;
  for (const engine::Collider* c : world->GetComponentsInChildren<engine::Collider>(true)) {
    ASSERT_FALSE(c->isTrigger()) << c->gameObject()->name;
    if (c->gameObject()->CompareTag(kGroundTag)) {
      ++grounds;
    } else {
      EXPECT_EQ(c->gameObject()->tag, game::Const::OBSTACLE_TAG) << c->gameObject()->name;
    }
  }
  EXPECT_EQ(grounds, 1) << "one ground collider, not an obstacle";
}

TEST_P(ParkingLayoutTest, StartsClearOfEverything) {
  Nearest nearest = NearestTo(CarFootprint(layout->start), obstacles);
  EXPECT_GE(nearest.gap, kStartClearance) << "nearest: " << nearest.what;
}

TEST_P(ParkingLayoutTest, ParkedCarsStandClearOfEachOtherAndTheBay) {
  // The always-parked cars are built; their own colliders stand for them as footprints here.
  std::vector<PlanBox> solid = ObstaclePlans(world);
  for (PlanBox& plan : ObstaclePlans(root, "SceneryCars")) solid.push_back(plan);
  std::vector<PlanBox> cars = ParkedCarPlans(*layout);
  GroundRect bay = RectAt(layout->target.pose, layout->target.width, layout->target.length);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(cars[i].owner);
    std::vector<PlanBox> others = solid;
    for (std::size_t j = 0; j < cars.size(); ++j) {
      if (j != i) others.push_back(cars[j]);
    }
    Nearest nearest = NearestTo(cars[i].rect, others);
    EXPECT_GT(nearest.gap, 0.05f) << "touches " << nearest.what;
    EXPECT_FALSE(Overlaps(cars[i].rect, bay)) << "stands in the target bay";
  }
}

TEST_P(ParkingLayoutTest, BayHoldsTheCarBetweenItsTriggers) {
  const TargetBay& bay = layout->target;
  Nearest nearest = NearestTo(CarFootprint(bay.pose), obstacles);
  EXPECT_GE(nearest.gap, kBayClearance) << "the parked car is near " << nearest.what;

  GroundRect front = TriggerPlan(Single<game::TriggerFront>());
  GroundRect back = TriggerPlan(Single<game::TriggerBack>());
  // The front trigger lies towards the parked car's front.
  Vector2 forward = bay.pose.Forward();
  EXPECT_GT(glm::dot(front.center - back.center, forward), 0.5f);

  // Anywhere inside the lines, a little askew, the car's plan touches both.
  const float car = car::dims::kLength, wide = 1.8f;
  float slackAlong = 0.5f * (bay.length - car) - 0.05f, slackAcross = 0.5f * (bay.width - wide) - 0.05f;
  for (float along : {-slackAlong, 0.0f, slackAlong}) {
    for (float across : {-slackAcross, 0.0f, slackAcross}) {
      for (float turn : {-2.0f, 0.0f, 2.0f}) {
        GroundRect plan = RectAt(bay.pose.Moved(across, along, turn), wide, car);
        EXPECT_TRUE(Overlaps(plan, front) && Overlaps(plan, back)) << along << ", " << across << ", " << turn;
      }
    }
  }
  // Only half in, from the open end: not both.
  float out = (bay.reverse ? 1.0f : -1.0f) * (0.5f * bay.length);
  GroundRect half = RectAt(bay.pose.Moved(0.0f, out), wide, car);
  EXPECT_FALSE(Overlaps(half, front) && Overlaps(half, back));
}

TEST_P(ParkingLayoutTest, RouteIsDrivable) {
  SampledRoute route = SampleRoute(layout->start, layout->route, layout->target.pose, kRouteStep);
  ASSERT_TRUE(route.error.empty()) << route.error;
  ASSERT_GE(route.samples.size(), 2u);
  const RouteSweep sweep = SweepRoute(route, obstacles);
  EXPECT_EQ(sweep.tooTight, "") << "too tight a turn";
  EXPECT_GE(sweep.worst, RouteClearance(Level())) << "closest at " << sweep.where;
}

TEST_P(ParkingLayoutTest, DrivingInLeavesBothTriggerFlagsSet) {
  std::vector<GroundRect> body = CarBodyBoxes();
  ASSERT_FALSE(body.empty());
  SampledRoute route = SampleRoute(layout->start, layout->route, layout->target.pose, kRouteStep);
  ASSERT_TRUE(route.error.empty()) << route.error;
  const TriggerFlags flags = SweepTriggerFlags(route, body, TriggerPlan(Single<game::TriggerFront>()),
                                               TriggerPlan(Single<game::TriggerBack>()));
  EXPECT_TRUE(flags.front) << "front";
  EXPECT_TRUE(flags.back) << "back";
  // And where the route ends, the car's body is within the painted lines.
  ExpectWithinLines(CarBodyBoxesAt(body, route.samples.back().car), *Single<game::BayOutline>());
}

std::string LevelName(const testing::TestParamInfo<int>& info) {
  return ParkingLayouts().at(static_cast<std::size_t>(info.param)).name;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, ParkingLayoutTest,
                         testing::Range(0, static_cast<int>(ParkingLayouts().size())), LevelName);

}  // namespace
}  // namespace content::parking

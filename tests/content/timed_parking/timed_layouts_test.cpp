// Every timed parking layout is checked as built: its parts, a clear start, bays that hold the
// car between their own triggers, and a drivable way through them in order. Each leg is the
// layout's own route: the car's footprint is swept along it and must keep clear of every
// obstacle and every spot a parked car may take, with turns no tighter than the car can drive,
// and must end with both of the bay's trigger flags set and the car within its lines. The level
// list's clock must leave a careful driver seconds to spare over the whole tour.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/asset_paths.h"
#include "content/car/drivable_car.h"
#include "content/parking/parking_world.h"
#include "content/timed_parking/timed_layout_builder.h"
#include "content/timed_parking/timed_layouts.h"
#include "content/timed_parking/timed_pace.h"
#include "content/parking/layout_probe.h"
#include "engine/core/world.h"
#include "game/data/const.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/car_position.h"
#include "game/levels/finish_position.h"
#include "game/levels/generate_random_cars.h"
#include "game/levels/level_data.h"

namespace content::timed_parking {
namespace {

using engine::GameObject;
using parking::CarBodyBoxes;
using parking::CarBodyBoxesAt;
using parking::CarFootprint;
using parking::Describe;
using parking::ExpectWithinLines;
using parking::GroundRect;
using parking::Nearest;
using parking::NearestTo;
using parking::PlanBox;
using parking::PlanOf;
using parking::Vector2;
using parking::Vector3;
using parking::kBayClearance;
using parking::kRouteStep;
using parking::kStartClearance;

// The room each route keeps around the car's footprint: generous in the first levels, a hand's
// width in the last.
float RouteClearance(int level) {
  if (level <= 3) return 0.5f;
  if (level <= 7) return 0.25f;
  if (level <= 10) return 0.15f;
  return 0.1f;
}

// The parked cars a lot can hold: every spot (all filled) and every always-parked bay.
std::vector<PlanBox> ParkedCars(const TimedLayout& layout) { return parking::ParkedCarPlans(layout.lot); }

class TimedLayoutTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    layout = &TimedLayouts().at(static_cast<std::size_t>(GetParam()));
    world = parking::BuildParkingWorld();
    root = BuildTimedLayout(*layout, car::DefaultParkedCars(), nullptr);
    obstacles = parking::ObstaclePlans(world);
    for (PlanBox& plan : parking::ObstaclePlans(root)) obstacles.push_back(plan);
    for (PlanBox& plan : ParkedCars(*layout)) obstacles.push_back(plan);
  }
  void TearDown() override { engine::World::Get().Reset(); }

  int Level() const { return GetParam() + 1; }

  // The objects of bay i: its FinishPosition holder, and the triggers and outline under it.
  GameObject* Bay(std::size_t i) {
    auto markers = root->GetComponentsInChildren<game::FinishPosition>();
    return i < markers.size() ? markers[i]->gameObject() : nullptr;
  }
  template <class T>
  GameObject* SingleUnder(GameObject* holder) {
    auto found = holder->GetComponentsInChildren<T>(true);
    EXPECT_EQ(found.size(), 1u) << holder->name;
    return found.empty() ? nullptr : found.front()->gameObject();
  }
  GroundRect TriggerPlan(GameObject* trigger) {
    auto* box = trigger ? trigger->GetComponent<engine::BoxCollider>() : nullptr;
    EXPECT_TRUE(box && box->isTrigger());
    return box ? PlanOf(*box).rect : GroundRect{};
  }
  // Where route i starts: the start pose, or where the car stands parked in the bay before.
  GroundPose RouteStart(std::size_t i) const { return i == 0 ? layout->start : layout->bays[i - 1].pose; }

  const TimedLayout* layout = nullptr;
  GameObject* world = nullptr;
  GameObject* root = nullptr;
  std::vector<PlanBox> obstacles;  // world, layout and every parked-car footprint
};

TEST_P(TimedLayoutTest, HoldsItsBaysInOrderAndOnlyObstacleColliders) {
  EXPECT_EQ(root->name, layout->name);
  ASSERT_GE(layout->bays.size(), 2u);
  ASSERT_LE(layout->bays.size(), 4u);
  ASSERT_EQ(layout->routes.size(), layout->bays.size()) << "one route into each bay";
  auto starts = root->GetComponentsInChildren<game::CarPosition>(true);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(glm::distance(starts[0]->transform()->position(), layout->start.Position()), 0.0f, 1e-4f);
  auto markers = root->GetComponentsInChildren<game::FinishPosition>();
  ASSERT_EQ(markers.size(), layout->bays.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    EXPECT_NEAR(glm::distance(markers[i]->transform()->position(), layout->bays[i].pose.Position()), 0.0f, 1e-4f)
        << "bay " << i + 1 << " in visiting order";
    SingleUnder<game::TriggerFront>(markers[i]->gameObject());
    SingleUnder<game::TriggerBack>(markers[i]->gameObject());
    SingleUnder<game::BayOutline>(markers[i]->gameObject());
  }
  auto fillers = root->GetComponentsInChildren<game::GenerateRandomCars>(true);
  ASSERT_EQ(fillers.size(), 1u);
  EXPECT_GE(fillers[0]->carPositions.size(), static_cast<std::size_t>(game::GenerateRandomCars::kMinimumSpots));
  // Everything stands on the lot, inside its kerb.
  std::vector<PlanBox> inLayout = parking::ObstaclePlans(root);
  for (PlanBox& plan : ParkedCars(*layout)) inLayout.push_back(plan);
  for (const TimedBay& bay : layout->bays) inLayout.push_back({parking::RectAt(bay.pose, kBayWidth, kBayLength), "bay"});
  for (const PlanBox& plan : inLayout) {
    for (const Vector2& corner : plan.rect.Corners()) {
      EXPECT_LT(std::max(std::abs(corner.x), std::abs(corner.y)), parking::kLotHalfSize) << plan.owner << " leaves the lot";
    }
  }
  for (const engine::Collider* c : root->GetComponentsInChildren<engine::Collider>(true)) {
    if (!c->isTrigger()) {
      EXPECT_EQ(c->gameObject()->tag, game::Const::OBSTACLE_TAG) << c->gameObject()->name;
    }
  }
}

TEST_P(TimedLayoutTest, StartsClearOfEverything) {
  Nearest nearest = NearestTo(CarFootprint(layout->start), obstacles);
  EXPECT_GE(nearest.gap, kStartClearance) << "nearest: " << nearest.what;
}

TEST_P(TimedLayoutTest, ParkedCarsStandClearOfEachOtherAndTheBays) {
  std::vector<PlanBox> solid = parking::ObstaclePlans(world);
  for (PlanBox& plan : parking::ObstaclePlans(root, "SceneryCars")) solid.push_back(plan);
  std::vector<PlanBox> cars = ParkedCars(*layout);
  for (std::size_t i = 0; i < cars.size(); ++i) {
    SCOPED_TRACE(cars[i].owner);
    std::vector<PlanBox> others = solid;
    for (std::size_t j = 0; j < cars.size(); ++j) {
      if (j != i) others.push_back(cars[j]);
    }
    Nearest nearest = NearestTo(cars[i].rect, others);
    EXPECT_GT(nearest.gap, 0.05f) << "touches " << nearest.what;
    for (const TimedBay& bay : layout->bays) {
      EXPECT_FALSE(parking::Overlaps(cars[i].rect, parking::RectAt(bay.pose, kBayWidth, kBayLength)))
          << "stands in the bay at " << Describe(bay.pose);
    }
  }
}

TEST_P(TimedLayoutTest, EachBayHoldsTheCarBetweenItsOwnTriggers) {
  for (std::size_t b = 0; b < layout->bays.size(); ++b) {
    SCOPED_TRACE("bay " + std::to_string(b + 1));
    const TimedBay& bay = layout->bays[b];
    Nearest nearest = NearestTo(CarFootprint(bay.pose), obstacles);
    EXPECT_GE(nearest.gap, kBayClearance) << "the parked car is near " << nearest.what;
    GroundRect front = TriggerPlan(SingleUnder<game::TriggerFront>(Bay(b)));
    GroundRect back = TriggerPlan(SingleUnder<game::TriggerBack>(Bay(b)));
    EXPECT_GT(glm::dot(front.center - back.center, bay.pose.Forward()), 0.5f) << "the front trigger lies ahead";
    const float car = car::dims::kLength, wide = 1.8f;
    float slackAlong = 0.5f * (kBayLength - car) - 0.05f, slackAcross = 0.5f * (kBayWidth - wide) - 0.05f;
    for (float along : {-slackAlong, 0.0f, slackAlong}) {
      for (float across : {-slackAcross, 0.0f, slackAcross}) {
        GroundRect plan = parking::RectAt(bay.pose.Moved(across, along), wide, car);
        EXPECT_TRUE(parking::Overlaps(plan, front) && parking::Overlaps(plan, back)) << along << ", " << across;
      }
    }
    // No other bay's triggers lie under this bay: a car parked here is in no other bay.
    for (std::size_t o = 0; o < layout->bays.size(); ++o) {
      if (o == b) continue;
      GroundRect otherFront = TriggerPlan(SingleUnder<game::TriggerFront>(Bay(o)));
      GroundRect otherBack = TriggerPlan(SingleUnder<game::TriggerBack>(Bay(o)));
      GroundRect plan = CarFootprint(bay.pose);
      EXPECT_FALSE(parking::Overlaps(plan, otherFront) && parking::Overlaps(plan, otherBack)) << "also in bay " << o + 1;
    }
  }
}

TEST_P(TimedLayoutTest, EveryRouteIsDrivableAndEndsWithinItsBay) {
  const float clearance = RouteClearance(Level());
  const std::vector<GroundRect> body = CarBodyBoxes();
  ASSERT_FALSE(body.empty());
  for (std::size_t r = 0; r < layout->routes.size(); ++r) {
    SCOPED_TRACE("route into bay " + std::to_string(r + 1));
    parking::SampledRoute route = parking::SampleRoute(RouteStart(r), layout->routes[r], layout->bays[r].pose, kRouteStep);
    ASSERT_TRUE(route.error.empty()) << route.error;
    ASSERT_GE(route.samples.size(), 2u);
    const parking::RouteSweep sweep = parking::SweepRoute(route, obstacles);
    EXPECT_EQ(sweep.tooTight, "") << "too tight a turn";
    EXPECT_GE(sweep.worst, clearance) << "closest at " << sweep.where;
    const parking::TriggerFlags flags =
        parking::SweepTriggerFlags(route, body, TriggerPlan(SingleUnder<game::TriggerFront>(Bay(r))),
                                   TriggerPlan(SingleUnder<game::TriggerBack>(Bay(r))));
    EXPECT_TRUE(flags.front && flags.back) << "front " << flags.front << ", back " << flags.back;
    ExpectWithinLines(CarBodyBoxesAt(body, route.samples.back().car), *SingleUnder<game::BayOutline>(Bay(r)));
  }
}

// The shipped list: entry n mod count plays level n, so entry 0 is the last level.
const game::LevelDataTimed& ShippedList() {
  static const game::LevelDataTimed list = [] {
    game::LayoutRegistry layouts;
    RegisterTimedLayouts(layouts, car::DefaultParkedCars());
    auto loaded = game::LevelDataTimed::Load(AssetDirectory() / game::LevelDataTimed::kAssetFile, layouts);
    return loaded ? *loaded : game::LevelDataTimed{};
  }();
  return list;
}

TEST_P(TimedLayoutTest, TheClockLeavesACarefulDriverSecondsToSpare) {
  const game::LevelDataTimed& list = ShippedList();
  ASSERT_EQ(list.levels.size(), TimedLayouts().size());
  const game::LevelsTimed& entry = list.levels[static_cast<std::size_t>(Level()) % list.levels.size()];
  const float needed = CarefulSeconds(*layout);
  const float spare = entry.levelTime - needed;
  RecordProperty("careful_seconds", std::to_string(needed));
  RecordProperty("spare_seconds", std::to_string(spare));
  EXPECT_GE(spare, MinimumSpare(needed)) << "a careful driver needs " << needed << " s of " << entry.levelTime;
  EXPECT_LE(spare, 0.6f * needed + 10.0f) << "the clock is no challenge";
}

TEST(TimedLayouts, DifficultyRisesThroughTheList) {
  const std::vector<TimedLayout>& layouts = TimedLayouts();
  ASSERT_GE(layouts.size(), 12u);
  const game::LevelDataTimed& list = ShippedList();
  ASSERT_EQ(list.levels.size(), layouts.size());
  // More bays and more driving as the levels go on; the reward grows with them.
  for (std::size_t i = 1; i < layouts.size(); ++i) {
    EXPECT_GE(layouts[i].bays.size() + 1, layouts[i - 1].bays.size()) << layouts[i].name;
    const auto& now = list.levels[(i + 1) % list.levels.size()];
    const auto& before = list.levels[i % list.levels.size()];
    EXPECT_GE(now.levelReward, before.levelReward) << layouts[i].name;
  }
  for (std::size_t level = 1; level <= layouts.size(); ++level) {
    const auto& entry = list.levels[level % list.levels.size()];
    EXPECT_EQ(entry.levelName, "Level " + std::to_string(level));
  }
}

std::string LevelName(const testing::TestParamInfo<int>& info) {
  return TimedLayouts().at(static_cast<std::size_t>(info.param)).name;
}

INSTANTIATE_TEST_SUITE_P(AllLevels, TimedLayoutTest, testing::Range(0, static_cast<int>(TimedLayouts().size())),
                         LevelName);

}  // namespace
}  // namespace content::timed_parking

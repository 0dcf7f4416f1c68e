// Every slalom course is checked as built and as driven: its parts, a clear start, and its own
// route, along which the car's footprint must keep clear of every obstacle and stay on the
// apron, pass through each gate's opening in the course's order, and take well under the level's
// time at a steady pace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/asset_paths.h"
#include "content/slalom/course_builder.h"
#include "content/slalom/gate.h"
#include "content/slalom/slalom_courses.h"
#include "content/slalom/slalom_world.h"
#include "engine/core/world.h"
#include "game/data/const.h"
#include "game/levels/car_position.h"
#include "game/levels/level_data.h"
#include "game/levels/level_resolution.h"
#include "game/levels/slalom_manager.h"
#include "content/parking/layout_probe.h"

namespace content::slalom {
namespace {

using engine::GameObject;
using parking::CarFootprint;
using parking::HeadingDifference;
using parking::GroundRect;
using parking::Nearest;
using parking::PlanBox;

constexpr float kRouteStep = 0.05f;
constexpr float kStartClearance = 0.5f;
// The room the route keeps between the car's footprint (mirrors included) and any obstacle, and
// between its sides and a gate's posts as it passes.
constexpr float kRouteClearance = 0.3f;
constexpr float kPostClearance = 0.25f;
// A pace anyone keeps on these courses; the clock must leave a fifth of the level's time over.
constexpr float kSteadyPace = 8.0f;  // m/s
constexpr float kTimeShare = 0.8f;

using parking::Describe;

// Where the car's middle is relative to a gate: `along` its heading (positive past it) and
// `across` it (positive to its right).
struct GateOffset {
  float along = 0.0f;
  float across = 0.0f;
};
GateOffset OffsetFrom(const Gate& gate, const Vector2& point) {
  const Vector2 d = point - gate.pose.Point();
  return {glm::dot(d, gate.pose.Forward()), glm::dot(d, gate.pose.Right())};
}

class SlalomCourseTest : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    course = &SlalomCourses().at(static_cast<std::size_t>(GetParam()));
    world = BuildSlalomWorld();
    root = BuildCourse(*course, nullptr);
    obstacles = parking::ObstaclePlans(world);
    for (PlanBox& plan : parking::ObstaclePlans(root)) obstacles.push_back(plan);
    route = parking::SampleRoute(course->start, course->route, course->finish, kRouteStep);
  }
  void TearDown() override { engine::World::Get().Reset(); }

  const Course* course = nullptr;
  GameObject* world = nullptr;
  GameObject* root = nullptr;
  std::vector<PlanBox> obstacles;
  parking::SampledRoute route;
};

TEST_P(SlalomCourseTest, HoldsItsStartAndItsGatesInOrderWithTriggersAcrossTheOpenings) {
  EXPECT_EQ(root->name, course->name);
  auto starts = root->GetComponentsInChildren<game::CarPosition>(true);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_NEAR(glm::distance(starts[0]->transform()->position(), course->start.Position()), 0.0f, 1e-4f);
  auto managers = root->GetComponentsInChildren<game::SlalomManager>(true);
  ASSERT_EQ(managers.size(), 1u);
  const auto& flags = managers[0]->flags;
  ASSERT_EQ(flags.size(), course->gates.size());
  for (std::size_t i = 0; i < flags.size(); ++i) {
    SCOPED_TRACE("gate " + std::to_string(i + 1));
    ASSERT_TRUE(flags[i]);
    EXPECT_NEAR(glm::distance(flags[i]->transform()->position(), course->gates[i].pose.Position()), 0.0f, 1e-4f);
    auto triggers = flags[i]->GetComponentsInChildren<game::SlalomTrigger>(true);
    ASSERT_EQ(triggers.size(), 1u);
    EXPECT_EQ(triggers[0]->thisObj.get(), flags[i].get()) << "passing the gate hides the whole gate";
    auto* box = triggers[0]->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box && box->isTrigger());
    const GroundRect plan = parking::PlanOf(*box).rect;
    EXPECT_NEAR(2.0f * plan.halfWidth, course->gates[i].width, 1e-3f) << "the trigger fills the opening";
    EXPECT_NEAR(HeadingDifference(plan.heading, course->gates[i].pose.heading), 0.0f, 1e-2f);
  }
  for (const engine::Collider* c : root->GetComponentsInChildren<engine::Collider>(true)) {
    if (!c->isTrigger()) {
      EXPECT_EQ(c->gameObject()->tag, game::Const::OBSTACLE_TAG) << c->gameObject()->name;
    }
  }
}

TEST_P(SlalomCourseTest, StartsClearOfEverything) {
  const Nearest nearest = parking::NearestTo(CarFootprint(course->start), obstacles);
  EXPECT_GE(nearest.gap, kStartClearance) << "nearest: " << nearest.what;
}

TEST_P(SlalomCourseTest, RouteKeepsClearOfEveryObstacleOnTheApron) {
  ASSERT_TRUE(route.error.empty()) << route.error;
  ASSERT_FALSE(route.samples.empty());
  for (const parking::Waypoint& corner : course->route.legs.front().points) {
    EXPECT_GE(corner.radius, parking::kMinTurnRadius) << "corner at (" << corner.x << ", " << corner.z << ")";
  }
  float closest = 1e9f;
  std::string where;
  for (const parking::RouteSample& sample : route.samples) {
    EXPECT_FALSE(sample.reverse);
    const GroundRect car = CarFootprint(sample.car);
    const Nearest nearest = parking::NearestTo(car, obstacles);
    if (nearest.gap < closest) {
      closest = nearest.gap;
      where = nearest.what + " at " + Describe(sample.car);
    }
    for (const Vector2& corner : car.Corners()) {
      ASSERT_LT(std::abs(corner.x), kApronHalfWidth) << "off the apron at " << Describe(sample.car);
      ASSERT_GT(corner.y, kApronNear) << "off the apron at " << Describe(sample.car);
      ASSERT_LT(corner.y, kApronFar) << "off the apron at " << Describe(sample.car);
    }
  }
  EXPECT_GE(closest, kRouteClearance) << "closest: " << where;
}

TEST_P(SlalomCourseTest, RoutePassesThroughEveryGateInOrder) {
  ASSERT_TRUE(route.error.empty()) << route.error;
  const auto& gates = course->gates;
  std::size_t next = 0;
  for (std::size_t i = 1; i < route.samples.size() && next < gates.size(); ++i) {
    const GroundPose& before = route.samples[i - 1].car;
    const GroundPose& after = route.samples[i].car;
    const Gate& gate = gates[next];
    const GateOffset a = OffsetFrom(gate, before.Point()), b = OffsetFrom(gate, after.Point());
    if (!(a.along < 0.0f && b.along >= 0.0f)) continue;
    // Only a crossing within the opening counts; beside it the gate is still waiting.
    if (std::abs(b.across) > 0.5f * gate.width) continue;
    SCOPED_TRACE("gate " + std::to_string(next + 1) + " at " + Describe(gate.pose));
    EXPECT_LE(std::abs(b.across) + 0.5f * parking::kFootprintWidth, 0.5f * gate.width - kPostClearance)
        << "the car's side passes too near a post";
    EXPECT_LT(std::abs(HeadingDifference(after.heading, gate.pose.heading)), 30.0f)
        << "the gate is driven through at a slant";
    ++next;
  }
  EXPECT_EQ(next, gates.size()) << "the route misses gate " << next + 1;
}

INSTANTIATE_TEST_SUITE_P(EveryCourse, SlalomCourseTest,
                         testing::Range(0, static_cast<int>(SlalomCourses().size())),
                         [](const testing::TestParamInfo<int>& info) { return SlalomCourses()[info.param].name; });

float RouteLength(const Course& course) {
  const parking::SampledRoute route = parking::SampleRoute(course.start, course.route, course.finish, kRouteStep);
  float length = 0.0f;
  for (std::size_t i = 1; i < route.samples.size(); ++i) {
    length += glm::distance(route.samples[i - 1].car.Point(), route.samples[i].car.Point());
  }
  return length;
}

class SlalomLevelListTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    RegisterSlalomCourses(layouts);
    levels = game::LevelDataSlalom::Load(AssetDirectory() / game::LevelDataSlalom::kAssetFile, layouts);
  }
  void TearDown() override { engine::World::Get().Reset(); }

  game::LayoutRegistry layouts;
  std::optional<game::LevelDataSlalom> levels;
};

TEST_F(SlalomLevelListTest, ListsEveryCourseInOrderWithRisingPay) {
  ASSERT_TRUE(levels);
  const auto& courses = SlalomCourses();
  ASSERT_GE(courses.size(), 12u);
  ASSERT_EQ(levels->levels.size(), courses.size());
  for (std::size_t i = 0; i < courses.size(); ++i) {
    SCOPED_TRACE(courses[i].name);
    // The template builds the course of the same place in the list.
    engine::World::Get().Reset();
    GameObject* built = engine::Instantiate(levels->levels[i].levelPrefab, nullptr);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name, courses[i].name);
    if (i > 0) {
      EXPECT_GT(levels->levels[i].levelBonus, levels->levels[i - 1].levelBonus);
    }
  }
  EXPECT_EQ(levels->levels.front().levelBonus, 150);
  EXPECT_EQ(levels->levels.back().levelBonus, 1200);
}

TEST_F(SlalomLevelListTest, EveryClockLeavesTimeToSpareAtASteadyPaceOnEveryRepeat) {
  ASSERT_TRUE(levels);
  const auto& courses = SlalomCourses();
  ASSERT_EQ(levels->levels.size(), courses.size());
  for (std::size_t i = 0; i < courses.size(); ++i) {
    SCOPED_TRACE(courses[i].name);
    const game::LevelsSlalom& level = levels->levels[i];
    const float driving = RouteLength(courses[i]) / kSteadyPace;
    EXPECT_GT(driving, 5.0f) << "the route is measured";
    EXPECT_LE(driving, kTimeShare * level.levelTime) << "first time through";
    // The list's third and later passes shorten the clock the most.
    const float tightest = game::SlalomTimeLimit(level.levelTime, level.maxMargin, 3);
    EXPECT_LE(driving, kTimeShare * tightest) << "on a repeat of the list";
  }
}

}  // namespace
}  // namespace content::slalom

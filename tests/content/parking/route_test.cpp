#include "content/parking/route.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"

namespace content::parking {
namespace {

float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }

TEST(GroundGeometry, HeadingsMatchTheEngineRotation) {
  for (float heading : {0.0f, 45.0f, 90.0f, 200.0f, -60.0f}) {
    GroundPose pose{1.0f, 2.0f, heading};
    Vector3 forward = pose.Rotation() * Vector3(0, 0, 1);
    Vector3 right = pose.Rotation() * Vector3(1, 0, 0);
    EXPECT_NEAR(Distance({forward.x, forward.z}, pose.Forward()), 0.0f, 1e-5f) << heading;
    EXPECT_NEAR(Distance({right.x, right.z}, pose.Right()), 0.0f, 1e-5f) << heading;
    EXPECT_NEAR(HeadingDifference(HeadingOf(pose.Forward()), heading), 0.0f, 1e-3f);
  }
  EXPECT_NEAR(Distance(GroundPose{0, 0, 90}.Local(1.0f, 2.0f), {2.0f, -1.0f}), 0.0f, 1e-5f);
}

TEST(GroundGeometry, OverlapAndGapOfTurnedRectangles) {
  struct Case {
    GroundRect b;
    bool overlaps;
    float gap;
  };
  const GroundRect a{{0, 0}, 0, 1.0f, 2.0f};  // 2 wide, 4 long
  const Case cases[] = {
      {{{3.5f, 0}, 0, 1.0f, 1.0f}, false, 1.5f},              // beside, 1.5 apart
      {{{0, 3.0f}, 0, 1.0f, 1.0f}, false, 0.0f},              // end to end, touching
      {{{1.5f, 0}, 0, 1.0f, 1.0f}, true, 0.0f},               // sharing a strip
      {{{2.0f, 3.0f}, 45, 0.5f, 0.5f}, false, 0.9142f},       // a diamond off the corner
      {{{1.3f, 2.3f}, 45, 0.5f, 0.5f}, true, 0.0f},           // the corner inside the diamond
      {{{0, 0}, 90, 0.2f, 5.0f}, true, 0.0f},                 // a long bar across the middle
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Overlaps(a, c.b), c.overlaps) << c.b.center.x << ", " << c.b.center.y;
    EXPECT_EQ(Overlaps(c.b, a), c.overlaps);
    EXPECT_NEAR(Gap(a, c.b), c.gap, 1e-3f) << c.b.center.x << ", " << c.b.center.y;
  }
}

TEST(Route, AStraightLegRunsFromStartToEnd) {
  GroundPose start{0, 0, 0}, end{0, 10, 0};
  SampledRoute route = SampleRoute(start, {{{false, {}}}}, end, 0.5f);
  ASSERT_TRUE(route.error.empty()) << route.error;
  EXPECT_NEAR(Distance(route.samples.front().car.Point(), start.Point()), 0.0f, 1e-5f);
  EXPECT_NEAR(Distance(route.samples.back().car.Point(), end.Point()), 0.0f, 1e-5f);
  for (const RouteSample& s : route.samples) {
    EXPECT_NEAR(s.car.x, 0.0f, 1e-5f);
    EXPECT_NEAR(s.car.heading, 0.0f, 1e-3f);
  }
  EXPECT_GE(route.samples.size(), 21u);
}

TEST(Route, ACornerIsAnArcOfItsRadiusAboutTheRearAxle) {
  // Up x = 0, round a right-hand corner at (0, 10) of radius 6, out along +x.
  const float r = 6.0f;
  GroundPose start{0, -5, 0}, end{20, 10, 90};
  Route route{{{false, {{0.0f, 10.0f, r}}}}};
  SampledRoute sampled = SampleRoute(start, route, end, 0.05f);
  ASSERT_TRUE(sampled.error.empty()) << sampled.error;
  const Vector2 centre(r, 10.0f - r);
  int onArc = 0;
  for (std::size_t i = 1; i < sampled.samples.size(); ++i) {
    const GroundPose& p = sampled.samples[i].car;
    const GroundPose& q = sampled.samples[i - 1].car;
    Vector2 axle = RearAxleOf(p);
    float turned = std::abs(HeadingDifference(q.heading, p.heading)) * engine::mathf::Deg2Rad;
    float travelled = Distance(RearAxleOf(q), axle);
    EXPECT_LE(turned, travelled / r + 1e-4f);
    if (p.heading > 0.5f && p.heading < 89.5f) {
      ++onArc;
      EXPECT_NEAR(Distance(axle, centre), r, 1e-3f);
    }
  }
  EXPECT_GT(onArc, 150);  // a quarter of a 6 m circle at 5 cm steps
  EXPECT_NEAR(sampled.samples.back().car.heading, 90.0f, 1e-3f);
}

TEST(Route, ReversingFacesAgainstTheTravelAndCuspsKeepTheHeading) {
  // Forwards up x = 0, then back round a corner into a bay on the left, facing +x.
  GroundPose start{0, -10, 0}, bay{-8, 0, 90};
  Route route{{{false, {{0.0f, 8.0f}}}, {true, {{0.0f, 0.0f, 6.0f}}}}};
  SampledRoute sampled = SampleRoute(start, route, bay, 0.1f);
  ASSERT_TRUE(sampled.error.empty()) << sampled.error;
  bool reversed = false;
  for (std::size_t i = 1; i < sampled.samples.size(); ++i) {
    const RouteSample& s = sampled.samples[i];
    const RouteSample& prev = sampled.samples[i - 1];
    EXPECT_LT(std::abs(HeadingDifference(prev.car.heading, s.car.heading)), 1.5f) << "no jump at " << i;
    Vector2 moved = RearAxleOf(s.car) - RearAxleOf(prev.car);
    if (s.reverse && prev.reverse && glm::length(moved) > 1e-4f) {
      reversed = true;
      // Going back, the car moves against the way it faces.
      EXPECT_LT(glm::dot(moved, s.car.Forward()), 0.0f);
    }
  }
  EXPECT_TRUE(reversed);
  EXPECT_NEAR(sampled.samples.back().car.heading, 90.0f, 1e-3f);
}

TEST(Route, CornersThatDoNotFitAreRefused) {
  GroundPose start{0, 0, 0};
  // Two corners 4 m apart cannot both take 7 m arcs.
  Route crowded{{{false, {{0.0f, 10.0f, 7.0f}, {4.0f, 10.0f, 7.0f}}}}};
  EXPECT_NE(SampleRoute(start, crowded, {4, 20, 0}, 0.1f).error, "");
  Route uTurn{{{false, {{0.0f, 10.0f}}}}};
  EXPECT_NE(SampleRoute(start, uTurn, {0, 5, 180}, 0.1f).error, "");
  EXPECT_NE(SampleRoute(start, Route{}, {0, 5, 0}, 0.1f).error, "");
}

}  // namespace
}  // namespace content::parking

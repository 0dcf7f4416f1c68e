// The driver's geometry: where the rear axle stands against a leg's path, the speed a leg can be
// driven at, and the wheel angle that holds the path, forwards and in reverse.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/autopilot/path_tracker.h"
#include "game/autopilot/steering_law.h"

namespace game::autopilot {
namespace {

constexpr float kStep = 0.05f;

// A straight run of `length` metres from `from` along `heading`, the car facing along it
// (or against it, in reverse).
PlanLeg Straight(Vector2 from, float heading, float length, bool reverse = false) {
  PlanLeg leg;
  leg.reverse = reverse;
  const Vector2 travel = HeadingDirection(heading) * (reverse ? -1.0f : 1.0f);
  for (float s = 0.0f; s <= length + 1e-4f; s += kStep) leg.path.push_back({from + travel * s, heading});
  return leg;
}

// A quarter circle of `radius` turning right (clockwise seen from above) from the origin,
// forwards along +z.
PlanLeg RightArc(float radius) {
  PlanLeg leg;
  const Vector2 centre(radius, 0.0f);
  for (float a = 0.0f; a <= 90.0f + 1e-3f; a += kStep / radius * engine::mathf::Rad2Deg) {
    const float r = a * engine::mathf::Deg2Rad;
    leg.path.push_back({centre + Vector2(-std::cos(r), std::sin(r)) * radius, a});
  }
  return leg;
}

TEST(PathTracker, MeasuresOffsetAndAngleAgainstTheTravel) {
  struct Case {
    bool reverse;
    Vector2 axle;
    float heading;
    float lateral;       // positive: right of the travel
    float headingError;  // positive: turned clockwise
    float s;
  };
  // Along +z from the origin, 10 m; in reverse the car faces +z while it backs along -z.
  const Case cases[] = {
      {false, {0.3f, 2.4f}, 0.0f, 0.3f, 0.0f, 2.4f},      // right of the way forwards
      {false, {-0.2f, 2.0f}, 10.0f, -0.2f, 10.0f, 2.0f},  // left, turned right
      {true, {0.3f, -1.5f}, 0.0f, -0.3f, 0.0f, 1.5f},     // +x is the left of a car backing down -z
      {true, {0.0f, -1.0f}, -5.0f, 0.0f, -5.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.reverse ? "reverse " : "forward ") << c.axle.x << ", " << c.axle.y);
    PlanLeg leg = Straight({0, 0}, 0.0f, 10.0f, c.reverse);
    PathTracker path(leg, 0.0f, 2.0f, 1.0f);
    PathFix fix = path.Locate(c.axle, c.heading);
    EXPECT_NEAR(fix.lateral, c.lateral, 1e-3f);
    EXPECT_NEAR(fix.headingError, c.headingError, 1e-3f);
    EXPECT_NEAR(fix.s, c.s, 1e-3f);
    EXPECT_NEAR(fix.remaining, 10.0f - c.s, 1e-3f);
  }
}

TEST(PathTracker, RunsOnPastTheEndOfThePath) {
  PathTracker path(Straight({0, 0}, 90.0f, 5.0f), 0.0f, 2.0f, 1.0f);
  for (float x = 0.5f; x <= 5.5f; x += 0.5f) path.Locate({x, 0.0f}, 90.0f);
  EXPECT_NEAR(path.Locate({5.5f, 0.0f}, 90.0f).remaining, -0.5f, 1e-3f);
}

TEST(PathTracker, KeepsToThePartOfAPathItHasReached) {
  // Out along +z for 8 m, round a tight right-hand hairpin and back down 1.5 m to the side: a
  // car at the start must not be taken for one near the end of the return run.
  PlanLeg leg = Straight({0, 0}, 0.0f, 8.0f);
  const float r = 0.75f;
  for (float a = 0.0f; a <= 180.0f; a += 2.0f) {
    const float rad = a * engine::mathf::Deg2Rad;
    leg.path.push_back({Vector2(r, 8.0f) + Vector2(-std::cos(rad), std::sin(rad)) * r, a});
  }
  for (float z = 8.0f - kStep; z >= 0.0f; z -= kStep) leg.path.push_back({{1.5f, z}, 180.0f});
  PathTracker path(leg, 0.0f, 2.0f, 1.0f);
  PathFix fix = path.Locate({0.8f, 1.0f}, 0.0f);  // nearer the return run, but at the start
  EXPECT_NEAR(fix.s, 1.0f, 1e-2f);
  EXPECT_NEAR(fix.lateral, 0.8f, 1e-3f);
}

TEST(PathTracker, CurvatureIsTheTurnPerMetreAndItsSignTheWayItTurns) {
  PathTracker right(RightArc(6.0f), 0.0f, 2.0f, 1.0f);
  EXPECT_NEAR(right.CurvatureAt(0.5f * right.length()), 1.0f / 6.0f, 2e-3f);
  EXPECT_NEAR(right.length(), 0.5f * engine::mathf::Pi * 6.0f, 0.05f);
  PathTracker straight(Straight({0, 0}, 30.0f, 6.0f), 0.0f, 2.0f, 1.0f);
  EXPECT_NEAR(straight.CurvatureAt(3.0f), 0.0f, 1e-5f);
}

TEST(PathTracker, SpeedSlowsEvenlyToTheEndAndForBends) {
  PlanLeg leg = Straight({0, 0}, 0.0f, 30.0f);
  leg.topSpeed = 4.0f;
  const float decel = 1.0f;
  PathTracker path(leg, 0.0f, 2.0f, decel);
  EXPECT_FLOAT_EQ(path.SpeedAt(0.0f), 4.0f);
  EXPECT_NEAR(path.SpeedAt(30.0f), 0.0f, 1e-4f);
  for (float left : {0.5f, 2.0f, 6.0f}) EXPECT_NEAR(path.SpeedAt(30.0f - left), std::sqrt(2.0f * decel * left), 0.02f);

  PlanLeg bend = RightArc(5.0f);
  bend.topSpeed = 10.0f;
  PathTracker arc(bend, 10.0f, 2.0f, decel);
  EXPECT_NEAR(arc.SpeedAt(0.5f * arc.length()), std::sqrt(2.0f * 5.0f), 0.05f);  // sqrt(a * r)
}

TEST(SteeringLaw, SteersBackTowardsThePathAndWithTheBend) {
  CarGeometry car;
  PathTracker forward(Straight({0, 0}, 0.0f, 10.0f), 0.0f, 2.0f, 1.0f);
  PathTracker backward(Straight({0, 0}, 0.0f, 10.0f, true), 0.0f, 2.0f, 1.0f);
  // Left of the way (lateral negative): forwards the wheels turn right, backing up they turn
  // left, as the tail then swings right.
  const PathFix leftOfIt{2.0f, 8.0f, -0.4f, 0.0f};
  EXPECT_GT(WheelAngleFor(forward, leftOfIt, 2.0f, car), 1.0f);
  EXPECT_LT(WheelAngleFor(backward, leftOfIt, 1.5f, car), -1.0f);
  // Pointing right of the way, on it: turn back left forwards, right backwards.
  const PathFix turnedRight{2.0f, 8.0f, 0.0f, 8.0f};
  EXPECT_LT(WheelAngleFor(forward, turnedRight, 2.0f, car), -1.0f);
  EXPECT_GT(WheelAngleFor(backward, turnedRight, 1.5f, car), 1.0f);

  // On a right-hand bend of 6 m, on the line: the wheels at the bend's own angle.
  PathTracker bend(RightArc(6.0f), 0.0f, 2.0f, 1.0f);
  const PathFix onIt{3.0f, bend.length() - 3.0f, 0.0f, 0.0f};
  EXPECT_NEAR(WheelAngleFor(bend, onIt, 1.0f, car), std::atan(car.wheelbase / 6.0f) * engine::mathf::Rad2Deg, 0.5f);
}

TEST(SteeringLaw, FullLockShrinksWithSpeedAsTheCarsDoes) {
  CarGeometry car;
  EXPECT_FLOAT_EQ(SteerInputFor(17.5f, 0.0f, car), 0.5f);
  EXPECT_FLOAT_EQ(SteerInputFor(-70.0f, 0.0f, car), -1.0f);
  // At 30 m/s only 30 % of the lock is left: 10.5 degrees is all of it.
  EXPECT_NEAR(SteerInputFor(10.5f, 30.0f, car), 1.0f, 1e-5f);
  EXPECT_NEAR(SteerInputFor(10.5f, 15.0f, car), 10.5f / (35.0f * 0.65f), 1e-5f);
}

}  // namespace
}  // namespace game::autopilot

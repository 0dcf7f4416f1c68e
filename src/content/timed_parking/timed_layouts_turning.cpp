// Levels 6-12: loops round an island, zig-zags from row to row, bays backed into from the aisle
// on either side, and a grand tour of four bays.

#include "content/timed_parking/timed_authoring.h"
#include "content/timed_parking/timed_layouts.h"

namespace content::timed_parking {

using namespace authoring;
using parking::authoring::Add;
using parking::authoring::Cone;
using parking::authoring::ConeLine;
using parking::authoring::KerbBehind;
using parking::authoring::Planter;
using parking::authoring::Wall;

namespace {

// Up the left of a planted island into a bay, round its top and down the right into a bay
// facing the other way.
TimedLayout RoundTheIsland() {
  TimedLayout l;
  l.idea = "Up the left of the island, round its top and down the right into a bay facing back.";
  std::vector<Bay> left = RowX(-13.0f, -6.0f, 3, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> right = RowX(7.0f, -6.0f, 3, 3.0f, 180.0f);
  std::vector<Bay> top = RowX(-9.0f, 27.0f, 7, 3.0f, 180.0f);
  l.start = {-7.0f, -26.0f, 0.0f};
  l.bays = {Take(left, 2, false, BayLines::Sides), Take(right, 0)};
  l.routes = {Straight(), Forward({{-7.0f, 18.0f, 6.8f}, {7.0f, 18.0f, 6.8f}})};
  l.lot.spots = {left[1], right[1], top[2], top[4], left[0], right[2]};
  l.lot.parked = {top[0], top[1], top[5], top[6]};
  l.lot.empty = {top[3]};
  l.lot.props = {Planter({0.0f, -2.0f, 0.0f}, 7.0f, 24.0f), KerbBehind(top)};
  l.lot.arrows = {{-7.0f, -18.0f, 0.0f}, {0.0f, 18.0f, 90.0f}, {7.0f, 8.0f, 180.0f}};
  return l;
}

// A bay in each of three rows, the rows' bays staggered so each leg is an S to the other side.
TimedLayout ZigZag() {
  TimedLayout l;
  l.idea = "Three bays from row to row, each an S to the other side of the lot.";
  std::vector<Bay> a = RowX(-9.0f, -16.0f, 3, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> b = RowX(3.0f, 2.0f, 3, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> c = RowX(-9.0f, 20.0f, 3, 3.0f, 0.0f);
  l.start = {-6.0f, -31.0f, 0.0f};
  l.bays = {Take(a, 1, false, BayLines::Sides), Take(b, 1, false, BayLines::Sides), Take(c, 1)};
  l.routes = {Straight(), Forward({{-6.0f, -7.8f, 5.8f}, {6.0f, -7.8f, 5.8f}}),
              Forward({{6.0f, 10.2f, 5.8f}, {-6.0f, 10.2f, 5.8f}})};
  l.lot.spots = {a[0], a[2], b[0], b[2], c[0], c[2]};
  std::vector<Bay> east = RowZ(22.0f, -24.0f, 7, 3.0f, 270.0f);
  std::vector<Bay> west = RowZ(-22.0f, -8.0f, 7, 3.0f, 90.0f);
  l.lot.parked = {east[0], east[2], east[3], east[6], west[1], west[4], west[5]};
  l.lot.empty = {east[1], east[4], east[5], west[0], west[2], west[3], west[6]};
  l.lot.props = {KerbBehind(c), KerbBehind(east), KerbBehind(west)};
  l.lot.arrows = {{-6.0f, -24.0f, 0.0f}, {0.0f, -7.8f, 90.0f}, {0.0f, 10.2f, 270.0f}};
  return l;
}

// The aisle runs up the lot at x = 1.5: bays on its left face +x and are backed into, bays on
// its right face -x.
constexpr float kLane = 1.5f;
constexpr float kLeftRow = kLane - 8.5f;
constexpr float kRightRow = kLane + 9.0f;
constexpr float kPast = 9.0f;
constexpr float kBackRadius = 7.0f;

// Up the aisle past a bay at z, then back round a corner into it.
Route PastAndBackInto(float bayZ) { return ForwardThenBack({}, {kLane, bayZ + kPast}, {{kLane, bayZ, kBackRadius}}); }

// Out of a bay on either side of the aisle, round a corner up the aisle, past the next bay at z
// and back into it.
Route OutUpAndBackInto(float fromZ, float bayZ) {
  return ForwardThenBack({{kLane, fromZ, kBackRadius}}, {kLane, bayZ + kPast}, {{kLane, bayZ, kBackRadius}});
}

TimedLayout BackIntoTheRows() {
  TimedLayout l;
  l.idea = "Past a bay on the left and back into it; out, up the aisle and back into one on the right.";
  std::vector<Bay> left = RowZ(kLeftRow, -12.8f, 7, 3.2f, 90.0f, BayLines::Back);
  std::vector<Bay> right = RowZ(kRightRow, 0.4f, 7, 3.2f, 270.0f, BayLines::Back);
  l.start = {kLane, -28.0f, 0.0f};
  l.bays = {Take(left, 3, true, BayLines::Back), Take(right, 4, true, BayLines::Back)};  // z -3.2, 13.2
  l.routes = {PastAndBackInto(-3.2f), OutUpAndBackInto(-3.2f, 13.2f)};
  l.lot.spots = {left[2], left[4], right[3], right[5], left[1], right[2]};
  l.lot.parked = {left[0], left[6], right[0], right[6]};
  l.lot.empty = {left[5], right[1]};
  l.lot.props = {KerbBehind(left), KerbBehind(right)};
  l.lot.arrows = {{kLane, -20.0f, 0.0f}, {kLane, 4.0f, 0.0f}};
  return l;
}

TimedLayout BackIntoBothSides() {
  TimedLayout l;
  l.idea = "Three bays backed into from the aisle: left, right, then left again further up.";
  std::vector<Bay> left = RowZ(kLeftRow, -18.4f, 12, 3.2f, 90.0f, BayLines::Back);
  std::vector<Bay> right = RowZ(kRightRow, -8.4f, 6, 3.2f, 270.0f, BayLines::Back);
  l.start = {kLane, -30.0f, 0.0f};
  // z -12.0, 1.2 and 13.6
  l.bays = {Take(left, 2, true, BayLines::Back), Take(right, 3, true, BayLines::Back), Take(left, 10, true, BayLines::Back)};
  l.routes = {PastAndBackInto(-12.0f), OutUpAndBackInto(-12.0f, 1.2f), OutUpAndBackInto(1.2f, 13.6f)};
  l.lot.spots = {left[1], left[3], right[2], right[4], left[9], left[11]};
  l.lot.parked = {left[0], left[5], left[6], left[8], right[0], right[5]};
  l.lot.empty = {left[4], left[7], right[1]};
  l.lot.props = {KerbBehind(left), KerbBehind(right)};
  l.lot.arrows = {{kLane, -22.0f, 0.0f}, {kLane, 8.0f, 0.0f}};
  return l;
}

// Four rows staggered left and right; cones line the way.
TimedLayout LongZigZag() {
  TimedLayout l;
  l.idea = "Four bays zig-zagging up the lot between parked cars, cones along the way.";
  std::vector<Bay> a = RowX(-9.0f, -22.0f, 3, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> b = RowX(3.0f, -5.0f, 3, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> c = RowX(-9.0f, 12.0f, 3, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> d = RowX(3.0f, 29.0f, 3, 3.0f, 0.0f);
  l.start = {-6.0f, -31.0f, 0.0f};
  l.bays = {Take(a, 1, false, BayLines::Sides), Take(b, 1, false, BayLines::Sides), Take(c, 1, false, BayLines::Sides),
            Take(d, 1)};
  l.routes = {Straight(), Forward({{-6.0f, -14.0f, 5.8f}, {6.0f, -14.0f, 5.8f}}),
              Forward({{6.0f, 3.0f, 5.8f}, {-6.0f, 3.0f, 5.8f}}), Forward({{-6.0f, 20.0f, 5.8f}, {6.0f, 20.0f, 5.8f}})};
  l.lot.spots = {a[0], a[2], b[0], b[2], c[0], c[2]};
  l.lot.parked = {d[0], d[2]};
  Add(l.lot.props, ConeLine({-13.0f, -16.0f}, {-13.0f, 8.0f}, 7));
  Add(l.lot.props, ConeLine({13.0f, -12.0f}, {13.0f, 24.0f}, 9));
  l.lot.arrows = {{-6.0f, -28.0f, 0.0f}};
  return l;
}

// Four bays round a long island: two up its left side, two down its right.
TimedLayout IslandCircuit() {
  TimedLayout l;
  l.idea = "Two bays up the left of a long island, round the top, two bays down the right.";
  std::vector<Bay> left1 = RowX(-10.0f, -14.0f, 2, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> left2 = RowX(-10.0f, 6.0f, 2, 3.0f, 0.0f, BayLines::Sides);
  std::vector<Bay> right1 = RowX(7.0f, 6.0f, 2, 3.0f, 180.0f, BayLines::Sides);
  std::vector<Bay> right2 = RowX(7.0f, -14.0f, 2, 3.0f, 180.0f);
  l.start = {-7.0f, -30.0f, 0.0f};
  l.bays = {Take(left1, 1, false, BayLines::Sides), Take(left2, 1, false, BayLines::Sides),
            Take(right1, 0, false, BayLines::Sides), Take(right2, 0)};
  l.routes = {Straight(), Straight(), Forward({{-7.0f, 23.0f, 6.8f}, {7.0f, 23.0f, 6.8f}}), Straight()};
  std::vector<Bay> top = RowX(-9.0f, 30.4f, 7, 3.0f, 180.0f);
  l.lot.spots = {left1[0], left2[0], right1[1], right2[1], top[2], top[4]};
  l.lot.parked = {top[0], top[1], top[5], top[6]};
  l.lot.empty = {top[3]};
  l.lot.props = {Planter({0.0f, -4.0f, 0.0f}, 7.0f, 34.0f), KerbBehind(top)};
  Add(l.lot.props, ConeLine({-14.0f, -20.0f}, {-14.0f, 14.0f}, 8));
  Add(l.lot.props, ConeLine({14.0f, -20.0f}, {14.0f, 14.0f}, 8));
  l.lot.arrows = {{-7.0f, -22.0f, 0.0f}, {0.0f, 23.0f, 90.0f}, {7.0f, -4.0f, 180.0f}};
  return l;
}

// Backed into the left, the right and the left again, then out and forwards into a walled bay
// at the top of the aisle.
TimedLayout GrandTour() {
  TimedLayout l;
  l.idea = "Three bays backed into on alternate sides of a walled aisle, then forwards into the end bay.";
  std::vector<Bay> left = RowZ(kLeftRow, -18.4f, 12, 3.0f, 90.0f, BayLines::Back);
  std::vector<Bay> right = RowZ(kRightRow, -8.4f, 6, 3.0f, 270.0f, BayLines::Back);
  std::vector<Bay> end = RowX(kLane - 3.0f, 27.2f, 3, 3.0f, 0.0f);
  l.start = {kLane, -30.0f, 0.0f};
  // z -12.4, -2.4 and 11.6, then the end bay at z 27.2
  l.bays = {Take(left, 2, true, BayLines::Back), Take(right, 2, true, BayLines::Back),
            Take(left, 10, true, BayLines::Back), Take(end, 1)};
  l.routes = {PastAndBackInto(-12.4f), OutUpAndBackInto(-12.4f, -2.4f), OutUpAndBackInto(-2.4f, 11.6f),
              Forward({{kLane, 11.6f, kBackRadius}})};
  l.lot.spots = {left[1], left[3], right[1], right[3], left[9], left[11]};
  l.lot.parked = {left[0], left[5], left[7], right[0], right[5], end[0], end[2]};
  l.lot.empty = {left[4], left[6], left[8], right[4]};
  l.lot.props = {KerbBehind(left), KerbBehind(right), KerbBehind(end)};
  l.lot.arrows = {{kLane, -22.0f, 0.0f}};
  return l;
}

}  // namespace

std::vector<TimedLayout> TurningTimedLayouts() {
  return {RoundTheIsland(), ZigZag(), BackIntoTheRows(), BackIntoBothSides(), LongZigZag(), IslandCircuit(),
          GrandTour()};
}

}  // namespace content::timed_parking

// Levels 1-5: bays down the lot driven into forwards and backed into, two and then three of
// them, one lane change, between parked cars that close in as the levels go on.

#include "content/timed_parking/timed_authoring.h"
#include "content/timed_parking/timed_layouts.h"

namespace content::timed_parking {

using namespace authoring;
using parking::authoring::KerbBehind;

namespace {

// Two bays straight ahead: the first a drive-through bay in a row across the lot, the second
// in the next row, its kerb behind.
TimedLayout TwoAhead() {
  TimedLayout l;
  l.idea = "Two wide-spaced bays straight ahead: stop in each, select P, wait for the ring.";
  std::vector<Bay> near = RowX(-9.6f, -10.0f, 7, 3.2f, 0.0f);
  std::vector<Bay> far = RowX(-9.6f, 8.0f, 7, 3.2f, 0.0f);
  l.start = {0.0f, -26.0f, 0.0f};
  l.bays = {Take(near, 3, false, BayLines::Sides), Take(far, 3)};
  l.routes = {Straight(), Straight()};
  l.lot.spots = {near[1], near[5], far[1], far[5], near[0], far[6]};
  l.lot.parked = {near[6], far[0]};
  l.lot.empty = {near[2], near[4], far[2], far[4]};
  l.lot.props = {KerbBehind(far)};
  l.lot.arrows = {{0.0f, -19.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
  return l;
}

// Forwards into the far bay, then straight back into the near one, which the car drove through
// on the way.
TimedLayout ForwardThenBackLayout() {
  TimedLayout l;
  l.idea = "Forwards into the far bay, then back in a straight line into the bay behind.";
  std::vector<Bay> near = RowX(-9.6f, -8.0f, 7, 3.2f, 0.0f, BayLines::Back);
  std::vector<Bay> far = RowX(-9.6f, 10.0f, 7, 3.2f, 0.0f);
  l.start = {0.0f, -26.0f, 0.0f};
  l.bays = {Take(far, 3), Take(near, 3, true, BayLines::Back)};
  l.routes = {Straight(), StraightBack()};
  l.lot.spots = {far[2], far[4], near[2], near[4], far[1], near[5]};
  l.lot.parked = {far[6], near[0], near[6]};
  l.lot.empty = {far[0], far[5], near[1]};
  l.lot.props = {KerbBehind(far)};
  l.lot.arrows = {{0.0f, -19.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
  return l;
}

// Three rows across the lot, a bay in each on one line; the last with its kerb.
TimedLayout ThreeAhead() {
  TimedLayout l;
  l.idea = "Three bays straight ahead, one in each row, with parked cars close on both sides.";
  std::vector<Bay> a = RowX(-9.0f, -16.0f, 7, 3.0f, 0.0f);
  std::vector<Bay> b = RowX(-9.0f, 0.0f, 7, 3.0f, 0.0f);
  std::vector<Bay> c = RowX(-9.0f, 16.0f, 7, 3.0f, 0.0f);
  l.start = {0.0f, -30.0f, 0.0f};
  l.bays = {Take(a, 3, false, BayLines::Sides), Take(b, 3, false, BayLines::Sides), Take(c, 3)};
  l.routes = {Straight(), Straight(), Straight()};
  l.lot.spots = {a[2], b[4], c[2], a[4], b[2], c[4]};
  l.lot.parked = {a[0], a[6], b[1], b[5], c[0], c[1], c[6]};
  l.lot.empty = {a[1], a[5], b[0], b[6], c[5]};
  l.lot.props = {KerbBehind(c)};
  l.lot.arrows = {{0.0f, -24.0f, 0.0f}, {0.0f, -8.0f, 0.0f}, {0.0f, 8.0f, 0.0f}};
  return l;
}

// Through the middle row to the far bay, then back into the middle row's bay.
TimedLayout ThroughAndBack() {
  TimedLayout l;
  l.idea = "Near bay, then through the middle row to the far bay, then back into the middle one.";
  std::vector<Bay> a = RowX(-9.0f, -12.0f, 7, 3.0f, 0.0f);
  std::vector<Bay> b = RowX(-9.0f, 0.0f, 7, 3.0f, 0.0f);
  std::vector<Bay> c = RowX(-9.0f, 12.0f, 7, 3.0f, 0.0f);
  l.start = {0.0f, -28.0f, 0.0f};
  l.bays = {Take(a, 3, false, BayLines::Sides), Take(c, 3), Take(b, 3, true, BayLines::Sides)};
  l.routes = {Straight(), Straight(), StraightBack()};
  l.lot.spots = {b[2], b[4], a[2], a[4], c[2], c[4]};
  l.lot.parked = {a[0], a[5], b[0], b[6], c[1], c[6]};
  l.lot.empty = {a[1], a[6], b[1], b[5], c[0], c[5]};
  l.lot.props = {KerbBehind(c)};
  l.lot.arrows = {{0.0f, -21.0f, 0.0f}, {0.0f, -6.0f, 0.0f}};
  return l;
}

// The next lane over: out of the first bay, across the aisle in an S and into a bay of the next
// row two lanes to the right.
TimedLayout NextLane() {
  TimedLayout l;
  l.idea = "A bay ahead, then an S across the aisle into a bay four bays to the right.";
  std::vector<Bay> a = RowX(-15.0f, -10.0f, 7, 3.0f, 0.0f);
  std::vector<Bay> b = RowX(-3.0f, 12.0f, 7, 3.0f, 0.0f);
  l.start = {-6.0f, -27.0f, 0.0f};
  l.bays = {Take(a, 3, false, BayLines::Sides), Take(b, 3)};
  l.routes = {Straight(), Forward({{-6.0f, 0.5f, 5.8f}, {6.0f, 0.5f, 5.8f}})};
  l.lot.spots = {a[2], a[4], b[2], b[4], a[1], b[5]};
  l.lot.parked = {a[0], a[6], b[0], b[6]};
  l.lot.empty = {a[5], b[1]};
  l.lot.props = {KerbBehind(b)};
  l.lot.arrows = {{-6.0f, -20.0f, 0.0f}, {0.0f, 0.5f, 90.0f}};
  return l;
}

}  // namespace

std::vector<TimedLayout> StraightTimedLayouts() {
  return {TwoAhead(), ForwardThenBackLayout(), NextLane(), ThreeAhead(), ThroughAndBack()};
}

}  // namespace content::timed_parking

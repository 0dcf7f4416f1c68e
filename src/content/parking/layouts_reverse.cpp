// Levels 21-26: bays to back into. The car drives past the bay, stops, and reverses in, so its
// front ends at the bay's open end.

#include "content/parking/layout_authoring.h"
#include "content/parking/layout_catalogue.h"

namespace content::parking {

using namespace authoring;

namespace {

// Forwards up the lane at x to a stop `past` metres beyond the bay's line, then back round a
// corner of `radius` onto the bay's line.
Route PastAndBack(float laneX, float bayZ, float past, float radius) {
  // The first leg's point is the stop where the car changes direction, and the second leg's is the
  // corner it backs round. A right-angled arc starts one radius before its corner, so `past` must
  // be at least `radius`. With laneX 1.5, bayZ 3.6, past 9 and radius 7 the car stops at z = 12.6,
  // backs straight to 10.6 and meets the bay's line at x = -5.5.
  return {{{false, {{laneX, bayZ + past, radius}}}, {true, {{laneX, bayZ, radius}}}}};
}

Layout ReverseWide() {
  Layout l;
  l.idea = "Drive past a wide bay on the left, stop, and back into it.";
  // Heading 90 points these bays at the lane, the way the car faces once it has backed in. Their
  // back is therefore the deep end, and BayLines::Back paints that end and leaves the mouth open.
  std::vector<Bay> left = RowAlongZ(-7.0f, -6.0f, 7, 3.2f, 90.0f, 3.2f, 6.0f, BayLines::Back);
  std::vector<Bay> right = RowAlongZ(9.0f, -6.0f, 6, 2.8f, 90.0f, 2.8f, 5.4f);
  l.target = {left[3].pose, 3.2f, 6.0f, true};  // z = 3.6
  l.start = {1.5f, -18.0f, 0.0f};
  l.spots = {left[1], left[5], left[0], left[6], right[1], right[4]};
  l.parked = {right[0], right[3], right[5]};
  l.empty = {left[2], left[4], right[2]};
  l.props = {KerbBehind(left), KerbBehind(right)};
  l.arrows = {{1.5f, -10.0f, 0.0f}};
  // The bay's z is typed in by hand and has to match left[3], -6 + 3 * 3.2 = 3.6; changing the
  // row's start or pitch means changing it here too.
  l.route = PastAndBack(1.5f, 3.6f, 9.0f, 7.0f);
  return l;
}

Layout ReverseRight() {
  Layout l;
  l.idea = "Back into a bay on the right, with a parked car on one side.";
  // The mirror image of a left-hand row: heading 270 faces the lane from the right, so the painted
  // back line is again at the deep end, here x = 7.5 + 2.75 = 10.25.
  std::vector<Bay> right = RowAlongZ(7.5f, -6.0f, 7, 3.0f, 270.0f, 3.0f, 5.5f, BayLines::Back);
  std::vector<Bay> left = RowAlongZ(-9.0f, -6.0f, 6, 2.8f, 270.0f, 2.8f, 5.4f);
  l.target = {right[3].pose, 3.0f, 5.5f, true};  // z = 3.0
  l.start = {-1.5f, -18.0f, 0.0f};
  l.spots = {right[2], right[5], right[0], right[6], left[2], left[3]};
  l.parked = {left[0], left[5]};
  l.empty = {right[1], right[4], left[1], left[4]};
  l.props = {KerbBehind(right), KerbBehind(left)};
  l.arrows = {{-1.5f, -10.0f, 0.0f}};
  l.route = PastAndBack(-1.5f, 3.0f, 9.0f, 7.0f);
  return l;
}

Layout ReverseBetweenCars() {
  Layout l;
  l.idea = "Back into a bay between two cars, with cars across the aisle.";
  std::vector<Bay> left = RowAlongZ(-6.4f, -6.2f, 7, 2.8f, 90.0f, 2.8f, 5.4f, BayLines::Back);
  std::vector<Bay> right = RowAlongZ(6.4f, -6.2f, 7, 2.8f, 90.0f, 2.8f, 5.4f);
  l.target = {left[3].pose, 2.8f, 5.4f, true};  // z = 2.2
  l.start = {1.0f, -18.0f, 0.0f};
  // left[2] and left[4] touch the target on either side and come first, followed by the bays
  // further out in pairs.
  l.spots = {left[2], left[4], left[1], left[5], left[0], left[6]};
  l.parked = {right[2], right[3], right[4], right[6]};
  l.empty = {right[0], right[1], right[5]};
  l.props = {KerbBehind(left), KerbBehind(right)};
  l.route = PastAndBack(1.0f, 2.2f, 9.5f, 6.5f);
  return l;
}

Layout ReverseGarage() {
  Layout l;
  l.idea = "Back into a walled garage bay; cars are parked across the lane.";
  // Three garages side by side on the left, 4 m wide inside, open towards the lane (+x).
  const float deepX = -9.6f, openX = -3.8f, middle = 0.5f * (deepX + openX), depth = openX - deepX;
  // These are the walls' centre lines, 4.3 apart: 4 m of clear width plus a 0.3 thick wall. Each
  // garage's bay is centred between two of them, for example (-0.15 + 4.15) / 2 = 2 for the
  // target.
  for (float z : {-4.45f, -0.15f, 4.15f, 8.45f}) l.props.push_back(Wall({deepX, z}, {openX, z}));
  // Half a wall's thickness behind deepX, so that the inner face is at deepX and the full `depth`
  // stays clear. It also runs 0.15 past the outer side walls' centre lines, which closes the
  // corners.
  l.props.push_back(Wall({deepX - 0.15f, -4.6f}, {deepX - 0.15f, 8.6f}));
  l.target = {{middle, 2.0f, 90.0f}, 3.0f, depth, true};
  Bay garageA{{middle, -2.3f, 90.0f}, 3.0f, depth, BayLines::Sides};
  Bay garageB{{middle, 6.3f, 90.0f}, 3.0f, depth, BayLines::Sides};
  std::vector<Bay> across = RowAlongZ(8.2f, -8.0f, 7, 2.8f, 90.0f, 2.8f, 5.4f);
  l.start = {1.4f, -18.0f, 0.0f};
  l.spots = {across[3], across[4], across[2], garageA, garageB, across[5]};
  l.parked = {across[0], across[6]};
  l.empty = {across[1]};
  l.props.push_back(KerbBehind(across));
  l.route = PastAndBack(1.4f, 2.0f, 9.5f, 6.5f);
  return l;
}

Layout ReverseConeAisle() {
  Layout l;
  l.idea = "Back between two cars while a line of cones narrows the aisle behind you.";
  std::vector<Bay> left = RowAlongZ(-6.3f, -6.0f, 7, 2.7f, 90.0f, 2.7f, 5.2f, BayLines::Back);
  l.target = {left[3].pose, 2.7f, 5.2f, true};  // z = 2.1
  l.start = {0.6f, -18.0f, 0.0f};
  l.spots = {left[2], left[4], left[1], left[5], left[0], left[6]};
  // The cones, not the right-hand row, set the aisle's width: the bays open at x = -6.3 + 2.6 =
  // -3.7, which leaves 6.9 m up to the cones at 3.2.
  Add(l.props, ConeLine({3.2f, -10.0f}, {3.2f, 16.0f}, 14));
  l.props.push_back(KerbBehind(left));
  std::vector<Bay> right = RowAlongZ(8.0f, -6.0f, 7, 2.8f, 90.0f, 2.8f, 5.4f);
  l.parked = {right[1], right[3], right[5], right[6]};
  l.empty = {right[0], right[2], right[4]};
  l.props.push_back(KerbBehind(right));
  l.route = PastAndBack(0.6f, 2.1f, 8.5f, 6.0f);
  return l;
}

Layout ReversePillars() {
  Layout l;
  l.idea = "Back into a narrow bay between a parked car and a pillar, down a barrier-lined lane.";
  // Bays in threes with a pillar in a narrow strip between each three.
  auto bay = [](float z) { return Bay{{-6.4f, z, 90.0f}, 2.7f, 5.2f, BayLines::Back}; };
  // Within a group the pitch equals the 2.7 bay width; between groups it is 3.6, which leaves a
  // 0.9 strip. From 0.4 to 4 the strip runs from 1.75 to 2.65, and its middle, 2.2, is where a
  // pillar stands, right beside the target. Moving a bay means moving its pillar as well.
  std::vector<Bay> left = {bay(-5.0f), bay(-2.3f), bay(0.4f), bay(4.0f), bay(6.7f), bay(9.4f), bay(13.0f)};
  l.target = {left[3].pose, 2.7f, 5.2f, true};
  l.start = {0.8f, -20.0f, 0.0f};
  l.spots = {left[4], left[2], left[5], left[1], left[0], left[6]};
  for (float z : {-6.8f, 2.2f, 11.2f}) l.props.push_back(Pillar(-4.4f, z));
  l.props.push_back(WallBehind(left));
  l.props.push_back(Barrier({3.6f, -16.0f}, {3.6f, 18.0f}));
  // The left barrier stops at z = -9, short of the first pillar at -6.8, so that it does not close
  // off the bays' mouths.
  l.props.push_back(Barrier({-2.4f, -16.0f}, {-2.4f, -9.0f}));
  l.route = PastAndBack(0.8f, 4.0f, 8.5f, 6.0f);
  return l;
}

}  // namespace

std::vector<Layout> ReverseLayouts() {
  return {ReverseWide(), ReverseRight(), ReverseBetweenCars(), ReverseGarage(), ReverseConeAisle(), ReversePillars()};
}

}  // namespace content::parking

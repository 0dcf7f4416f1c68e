// Levels 27-30: tight turns and combinations: parallel parking, a U-turn, a zig-zag lane and a
// final run that asks for everything.

#include <cmath>

#include "content/parking/layout_authoring.h"
#include "content/parking/layout_catalogue.h"

namespace content::parking {

using namespace authoring;

namespace {

// The S works because its arcs fit between the route's points. From (2.45, 6.25) to (4.9, 2.25)
// the path slants about 31.5 degrees, so each 5.6 radius arc takes about 1.58 on either side of
// its corner. The two use 3.16 of the 4.69 between the corners; the first starts at z = 7.83, just
// after the stop at 8.05, and the second ends at 0.67, just before the stop at 0.25. A larger
// radius soon runs out of room.
Layout ParallelPark() {
  Layout l;
  l.idea = "Parallel park: back into a gap between two cars along a kerb.";
  // Bays along the kerb on the right, cars facing +z.
  const float x = 4.9f;
  auto along = [&](float z, float length) { return Bay{{x, z, 0.0f}, 2.3f, length, BayLines::Both}; };
  // The gap spans z = -0.6 to 6.6, and the neighbours' bays, 5.5 long and centred at -3.35 and
  // 9.35, end exactly there. Changing the gap's length means shifting the kerbside bays with it.
  l.target = {{x, 3.0f, 0.0f}, 2.3f, 7.2f, true};
  // The gap's neighbours first, then further along the kerb both ways.
  std::vector<Bay> kerbside = {along(-3.35f, 5.5f),  along(9.35f, 5.5f), along(-8.85f, 5.5f),
                               along(14.85f, 5.5f), along(-14.35f, 5.5f), along(20.35f, 5.5f)};
  l.start = {2.45f, -20.0f, 0.0f};
  l.spots = kerbside;
  std::vector<Bay> west = RowAlongZ(-7.0f, -14.0f, 9, 2.8f, 270.0f, 2.8f, 5.4f);
  l.parked = {west[1], west[3], west[5], west[7]};
  l.empty = {west[0], west[2], west[4], west[6], west[8]};
  l.props = {Kerb({6.35f, -17.0f}, {6.35f, 26.0f}), KerbBehind(west)};
  l.arrows = {{2.45f, -12.0f, 0.0f}};
  // Back in on an S that ends near the car behind, then pull forward to the middle of the gap.
  l.route.legs = {{false, {{2.45f, 8.05f, 5.6f}}},
                  {true, {{2.45f, 6.25f, 5.6f}, {4.9f, 2.25f, 5.6f}, {4.9f, 0.25f, 5.6f}}},
                  {false, {}}};
  return l;
}

Layout UTurn() {
  Layout l;
  l.idea = "Up one side of an island, round a U-turn of cones, and into a narrow bay between cars.";
  std::vector<Bay> west = RowAlongZ(-15.0f, -12.0f, 7, 2.7f, 270.0f, 2.7f, 5.4f);
  std::vector<Bay> east = RowAlongZ(12.5f, -14.0f, 8, 2.8f, 90.0f, 2.8f, 5.4f);
  l.target = {west[3].pose, 2.7f, 5.4f, false};  // z = -3.9
  l.start = {6.5f, -22.0f, 0.0f};
  l.spots = {west[2], west[4], west[1], west[5], west[0], west[6]};
  l.parked = {east[1], east[3], east[4], east[6]};
  l.empty = {east[0], east[2], east[5], east[7]};
  l.props = {Planter({0.0f, -7.0f, 0.0f}, 2.0f, 26.0f), KerbBehind(west), KerbBehind(east)};
  // The U-turn's outer edge, a ring of cones round the middle of the turn.
  for (int i = 0; i <= 6; ++i) {
    // Steps of 30 degrees take the ring from (9.4, 9.5) over (0, 18.9) to (-9.4, 9.5). Its centre
    // is the turn's own, (0, 9.5), so the cones stand 2.9 m outside the path's 6.5 radius all the
    // way round.
    float a = engine::mathf::Pi * static_cast<float>(i) / 6.0f;
    l.props.push_back(Cone(9.4f * std::cos(a), 9.5f + 9.4f * std::sin(a)));
  }
  l.arrows = {{6.5f, -12.0f, 0.0f}, {-6.5f, 6.0f, 180.0f}};
  // The first two corners are 13 apart, exactly twice their radius, so their arcs join into one
  // half circle with no straight between. The last corner turns right onto the target's line at z
  // = -3.9.
  l.route.legs = {{false, {{6.5f, 16.0f, 6.5f}, {-6.5f, 16.0f, 6.5f}, {-6.5f, -3.9f, 7.0f}}}};
  return l;
}

// The walls form two roughly parallel lines that shift the lane to the right. The route keeps to
// the middle: x = -3 between walls at -6 and 0, then x = 1.5 between -1.7 and 4.7. The left wall
// ends at z = 0, before the first bay's edge at 1.25, so that the bays stay open to the lane.
Layout ZigZagReverse() {
  Layout l;
  l.idea = "Through a walled zig-zag, past a narrow bay, and back into it between two cars.";
  std::vector<Bay> left = RowAlongZ(-6.4f, 2.6f, 5, 2.7f, 90.0f, 2.7f, 5.2f, BayLines::Back);
  l.target = {left[2].pose, 2.7f, 5.2f, true};  // z = 8.0
  l.start = {-3.0f, -22.0f, 0.0f};
  l.spots = {left[1], left[3], left[0], left[4]};
  std::vector<Bay> west = RowAlongZ(-12.0f, -20.0f, 5, 2.8f, 270.0f, 2.8f, 5.4f);
  l.spots.push_back(west[1]);
  l.spots.push_back(west[3]);
  l.parked = {west[0], west[4]};
  l.empty = {west[2]};
  l.props = {
      Wall({-6.0f, -24.0f}, {-6.0f, -11.0f}), Wall({-6.0f, -11.0f}, {-1.7f, -4.5f}), Wall({-1.7f, -4.5f}, {-1.7f, 0.0f}),
      Wall({0.0f, -24.0f}, {0.0f, -13.5f}),   Wall({0.0f, -13.5f}, {4.7f, -6.5f}),   Wall({4.7f, -6.5f}, {4.7f, 20.0f}),
      WallBehind(left),
  };
  l.arrows = {{-3.0f, -16.0f, 0.0f}, {1.5f, 3.0f, 0.0f}};
  // The first leg's last point is the stop, 8.5 past the target's line at z = 8, which leaves 2.5
  // of straight before the 6 m arc back into the bay.
  l.route.legs = {{false, {{-3.0f, -10.0f, 7.0f}, {1.5f, -3.0f, 7.0f}, {1.5f, 16.5f, 6.0f}}},
                  {true, {{1.5f, 8.0f, 6.0f}}}};
  return l;
}

Layout Finale() {
  Layout l;
  l.idea = "Slalom up one side, U-turn round the island, then back into a narrow bay beside a pillar.";
  auto bay = [](float z) { return Bay{{-14.0f, z, 90.0f}, 2.6f, 5.2f, BayLines::Back}; };
  // The pitch is 2.6 except between -6 and -2.5, where a 0.9 strip is left for the pillar at z =
  // -4.25, its middle. That puts the pillar against one side of the target, left[3].
  std::vector<Bay> left = {bay(-13.8f), bay(-11.2f), bay(-8.6f), bay(-6.0f), bay(-2.5f), bay(0.1f), bay(2.7f)};
  l.target = {left[3].pose, 2.6f, 5.2f, true};
  l.start = {6.5f, -24.0f, 0.0f};
  l.spots = {left[2], left[4], left[1], left[5], left[0], left[6]};
  std::vector<Bay> east = RowAlongZ(14.0f, -16.0f, 9, 2.8f, 90.0f, 2.8f, 5.4f);
  l.parked = {east[2], east[3], east[5], east[8]};
  l.empty = {east[0], east[1], east[4], east[6], east[7]};
  l.props = {Planter({0.0f, -6.0f, 0.0f}, 2.0f, 28.0f), Pillar(-12.0f, -4.25f), WallBehind(left), KerbBehind(east)};
  // The slalom's cones pair with the route's first three corners at the same z: the path passes
  // the first at x = 6.5, right of 4.8, the second at 4, left of 6.1, and the third on the right
  // again. Move a cone and its corner together.
  l.props.push_back(Cone(4.8f, -14.0f));
  l.props.push_back(Cone(6.1f, -8.0f));
  l.props.push_back(Cone(4.8f, -2.0f));
  Add(l.props, ConeLine({9.8f, -18.0f}, {9.8f, 4.0f}, 9));
  for (int i = 0; i <= 6; ++i) {
    float a = engine::mathf::Pi * static_cast<float>(i) / 6.0f;
    l.props.push_back(Cone(9.4f * std::cos(a), 9.5f + 9.4f * std::sin(a)));
  }
  l.arrows = {{6.5f, 8.0f, 0.0f}, {-6.5f, 8.0f, 180.0f}};
  // The car comes back down the left side towards -z, so the stop past the bay has the smaller z:
  // -14.5 is 8.5 beyond the target's -6. PastAndBack adds its distance and so does not fit here.
  l.route.legs = {{false,
                   {{6.5f, -14.0f, 7.0f},
                    {4.0f, -8.0f, 7.0f},
                    {6.5f, -2.0f, 7.0f},
                    {6.5f, 16.0f, 6.5f},
                    {-6.5f, 16.0f, 6.5f},
                    {-6.5f, -14.5f, 6.0f}}},
                  {true, {{-6.5f, -6.0f, 6.0f}}}};
  return l;
}

}  // namespace

// Listed in the order of the levels this file covers, from 27 to 30.
std::vector<Layout> TightLayouts() { return {ParallelPark(), UTurn(), ZigZagReverse(), Finale()}; }

}  // namespace content::parking

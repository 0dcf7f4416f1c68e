// Levels 13-20: cones, barriers, walls and pillars narrow the way to the bay.

#include "content/parking/layout_authoring.h"
#include "content/parking/layout_catalogue.h"

namespace content::parking {

using namespace authoring;

namespace {

Layout ConeLane() {
  Layout l;
  l.idea = "Keep between two lines of cones all the way into a bay between cars.";
  std::vector<Bay> row = RowAlongX(-8.7f, 12.0f, 7, 2.9f, 0.0f, 2.9f, 5.5f);
  std::vector<Bay> west = RowAlongZ(-10.0f, -16.0f, 7, 2.8f, 270.0f, 2.8f, 5.4f);
  l.target = {row[3].pose, 2.9f, 5.5f, false};
  l.start = {0.0f, -20.0f, 0.0f};
  l.spots = {row[2], row[4], row[1], row[5], row[0], row[6]};
  l.parked = {west[0], west[1], west[3], west[4], west[6]};
  l.empty = {west[2], west[5]};
  Add(l.props, ConeLine({-1.9f, -13.0f}, {-1.9f, 8.0f}, 11));
  Add(l.props, ConeLine({1.9f, -13.0f}, {1.9f, 8.0f}, 11));
  l.props.push_back(KerbBehind(row));
  l.props.push_back(KerbBehind(west));
  l.route.legs = {{false, {}}};
  return l;
}

Layout ConeSlalom() {
  Layout l;
  l.idea = "Weave through a slalom of cones, then straight into a bay between cars.";
  std::vector<Bay> row = RowAlongX(-10.2f, 17.0f, 7, 2.9f, 0.0f, 2.9f, 5.5f);
  l.target = {row[3].pose, 2.9f, 5.5f, false};  // x = -1.5
  l.start = {-1.5f, -22.0f, 0.0f};
  l.spots = {row[2], row[4], row[1], row[5], row[0], row[6]};
  // The way weaves from x -1.5 to 1.5 and back; a cone stands inside each bend.
  l.props = {Cone(1.3f, -12.0f), Cone(-1.4f, -4.0f), Cone(1.4f, 4.0f), Cone(-3.6f, -4.0f), Cone(3.6f, 4.0f)};
  Add(l.props, ConeLine({-5.6f, -16.0f}, {-5.6f, 10.0f}, 8));
  Add(l.props, ConeLine({5.6f, -16.0f}, {5.6f, 10.0f}, 8));
  l.props.push_back(KerbBehind(row));
  l.route.legs = {{false, {{-1.5f, -12.0f, 7.0f}, {1.5f, -4.0f, 7.0f}, {-1.5f, 4.0f, 7.0f}}}};
  return l;
}

Layout WalledCorner() {
  Layout l;
  l.idea = "Follow a walled lane round a left-hand corner to a bay at its dead end.";
  l.target = {{-17.0f, 5.1f, 270.0f}, 3.0f, 5.5f, false};
  l.start = {0.0f, -18.0f, 0.0f};
  l.props = {
      Wall({-3.0f, -24.0f}, {-3.0f, 1.8f}),  Wall({-3.0f, 1.8f}, {-14.0f, 1.8f}),
      Wall({3.0f, -24.0f}, {3.0f, 8.4f}),    Wall({3.0f, 8.4f}, {-14.0f, 8.4f}),
      Wall({-14.0f, 1.8f}, {-14.0f, 3.4f}),  Wall({-14.0f, 8.4f}, {-14.0f, 6.8f}),
      Wall({-14.0f, 3.4f}, {-20.3f, 3.4f}),  Wall({-14.0f, 6.8f}, {-20.3f, 6.8f}),
      Wall({-20.3f, 3.25f}, {-20.3f, 6.95f}),
  };
  // Cars parked outside the lane's walls.
  std::vector<Bay> outside = RowAlongZ(-7.0f, -16.0f, 6, 2.8f, 90.0f, 2.8f, 5.4f);
  std::vector<Bay> east = RowAlongZ(7.0f, -16.0f, 8, 2.8f, 270.0f, 2.8f, 5.4f);
  l.spots = {outside[2], outside[3], outside[1], east[2], east[4], east[6]};
  l.parked = {outside[0], outside[4], east[1], east[5]};
  l.empty = {outside[5], east[0], east[3], east[7]};
  l.arrows = {{0.0f, -8.0f, 0.0f}, {-8.0f, 5.1f, 270.0f}};
  l.route.legs = {{false, {{0.0f, 5.1f, 7.0f}}}};
  return l;
}

Layout BarrierLane() {
  Layout l;
  l.idea = "Through a narrow lane of barriers, then right into a bay between cars.";
  std::vector<Bay> right = RowAlongZ(8.0f, -3.4f, 7, 2.8f, 90.0f, 2.8f, 5.5f);
  l.target = {right[3].pose, 2.8f, 5.5f, false};  // z = 5.0
  l.start = {-0.4f, -22.0f, 0.0f};
  l.spots = {right[2], right[4], right[1], right[5], right[0], right[6]};
  l.props = {Barrier({-2.1f, -14.0f}, {-2.1f, -3.0f}), Barrier({1.3f, -14.0f}, {1.3f, -3.0f}), KerbBehind(right)};
  Add(l.props, ConeLine({-6.0f, -1.0f}, {-6.0f, 14.0f}, 6));
  l.route.legs = {{false, {{-0.4f, 5.0f, 7.0f}}}};
  return l;
}

Layout Chicane() {
  Layout l;
  l.idea = "A chicane of barriers, then on into a bay between cars.";
  std::vector<Bay> row = RowAlongX(-11.3f, 14.0f, 7, 2.9f, 0.0f, 2.9f, 5.5f);
  l.target = {row[3].pose, 2.9f, 5.5f, false};  // x = -2.6
  l.start = {2.6f, -20.0f, 0.0f};
  l.spots = {row[2], row[4], row[1], row[5], row[0], row[6]};
  l.props = {Barrier({-5.6f, -6.5f}, {0.2f, -6.5f}), Barrier({-0.2f, 3.0f}, {5.6f, 3.0f}), KerbBehind(row)};
  Add(l.props, ConeLine({-6.0f, -14.0f}, {-6.0f, 8.0f}, 8));
  Add(l.props, ConeLine({6.0f, -14.0f}, {6.0f, 8.0f}, 8));
  l.route.legs = {{false, {{2.6f, -4.0f, 7.0f}, {-2.6f, 2.0f, 7.0f}}}};
  return l;
}

Layout PillaredDeck() {
  Layout l;
  l.idea = "A covered-deck row: pillars stand at the aisle end of the bay lines.";
  std::vector<Bay> left = RowAlongZ(-6.6f, -6.2f, 8, 2.8f, 270.0f, 2.8f, 5.4f);
  std::vector<Bay> right = RowAlongZ(6.8f, -6.2f, 8, 2.8f, 90.0f, 2.8f, 5.4f);
  l.target = {left[4].pose, 2.8f, 5.4f, false};  // z = 5.0
  l.start = {3.0f, -20.0f, 0.0f};
  l.spots = {left[3], left[5], left[2], left[6], left[1], left[7]};
  l.parked = {right[1], right[3], right[4], left[0]};
  l.empty = {right[0], right[2], right[5], right[6], right[7]};
  // Pillars every three bays, on the lines, a little inside the bays' open ends.
  for (float z : {-7.6f, 0.8f, 9.2f}) {
    l.props.push_back(Pillar(-4.6f, z));
    l.props.push_back(Pillar(4.8f, z));
  }
  l.props.push_back(WallBehind(left));
  l.props.push_back(WallBehind(right));
  l.route.legs = {{false, {{3.0f, 5.0f, 6.0f}}}};
  return l;
}

Layout SCorridor() {
  Layout l;
  l.idea = "An S-shaped walled corridor: right, then left, then into a bay beside a parked car.";
  l.target = {{14.0f, 13.5f, 0.0f}, 2.8f, 5.4f, false};
  l.start = {0.0f, -18.0f, 0.0f};
  l.props = {
      Wall({-3.4f, -24.0f}, {-3.4f, 5.6f}), Wall({-3.4f, 5.6f}, {9.4f, 5.6f}),    Wall({9.4f, 5.6f}, {9.4f, 17.2f}),
      Wall({3.4f, -24.0f}, {3.4f, -1.4f}),  Wall({3.4f, -1.4f}, {17.4f, -1.4f}), Wall({17.4f, -1.4f}, {17.4f, 17.2f}),
      Wall({9.4f, 17.2f}, {17.4f, 17.2f}),
  };
  Bay beside{{11.2f, 13.5f, 0.0f}, 2.8f, 5.4f};
  std::vector<Bay> west = RowAlongZ(-7.2f, -16.0f, 6, 2.8f, 90.0f, 2.8f, 5.4f);
  std::vector<Bay> north = RowAlongX(-6.0f, 11.6f, 5, 2.8f, 180.0f, 2.8f, 5.4f);
  l.spots = {beside, west[2], west[3], west[4], north[1], north[2]};
  l.parked = {west[0], west[5], north[0], north[4]};
  l.empty = {west[1], north[3]};
  l.arrows = {{0.0f, -8.0f, 0.0f}, {7.0f, 2.1f, 90.0f}, {14.0f, 7.0f, 0.0f}};
  l.route.legs = {{false, {{0.0f, 2.1f, 6.5f}, {14.0f, 2.1f, 6.5f}}}};
  return l;
}

Layout Narrowing() {
  Layout l;
  l.idea = "Barriers squeeze the aisle; turn left into a narrow bay between cars.";
  std::vector<Bay> left = RowAlongZ(-6.5f, -5.4f, 7, 2.7f, 270.0f, 2.7f, 5.2f);
  l.target = {left[3].pose, 2.7f, 5.2f, false};  // z = 2.7
  l.start = {3.4f, -20.0f, 0.0f};
  l.spots = {left[2], left[4], left[1], left[5], left[0], left[6]};
  l.props = {Barrier({5.0f, -14.0f}, {5.0f, 10.0f}), Barrier({1.6f, -16.0f}, {1.6f, -10.0f}), KerbBehind(left)};
  Add(l.props, ConeLine({-3.2f, -16.0f}, {-3.2f, -9.0f}, 4));
  l.route.legs = {{false, {{3.4f, -9.0f, 7.0f}, {3.4f, 2.7f, 5.5f}}}};
  return l;
}

}  // namespace

std::vector<Layout> LaneLayouts() {
  return {ConeLane(), ConeSlalom(), WalledCorner(), BarrierLane(), Chicane(), PillaredDeck(), SCorridor(), Narrowing()};
}

}  // namespace content::parking

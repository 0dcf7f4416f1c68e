// Levels 6-12: bays between parked cars, with the aisles and bays growing narrower.

#include "content/parking/layout_authoring.h"
#include "content/parking/layout_catalogue.h"

namespace content::parking {

using namespace authoring;

namespace {

Layout BetweenTwo() {
  Layout l;
  l.idea = "Straight into a bay with a parked car on each side.";
  std::vector<Bay> row = RowAlongX(-8.7f, 4.0f, 7, 2.9f, 0.0f, 2.9f, 5.5f);
  std::vector<Bay> across = RowAlongX(8.4f, 11.4f, 7, -2.8f, 180.0f, 2.8f, 5.5f);
  l.target = {row[3].pose, 2.9f, 5.5f, false};
  l.start = {0.0f, -14.0f, 0.0f};
  l.spots = {row[2], row[4], row[1], row[5], row[0], row[6]};
  l.parked = {across[0], across[2], across[3], across[5], across[6]};
  l.empty = {across[1], across[4]};
  l.props = {KerbBehind(row)};
  l.arrows = {{0.0f, -6.0f, 0.0f}};
  l.route.legs = {{false, {}}};
  return l;
}

Layout LeftBetweenCars() {
  Layout l;
  l.idea = "Turn left into a bay between two cars, with cars parked across the aisle.";
  std::vector<Bay> left = RowAlongZ(-6.5f, -5.7f, 7, 2.9f, 270.0f, 2.9f, 5.5f);
  std::vector<Bay> right = RowAlongZ(6.6f, -6.0f, 7, 2.8f, 90.0f, 2.8f, 5.5f);
  l.target = {left[3].pose, 2.9f, 5.5f, false};
  l.start = {1.8f, -18.0f, 0.0f};
  l.spots = {left[2], left[4], left[1], left[5], left[0], left[6]};
  l.parked = {right[0], right[2], right[3], right[5]};
  l.empty = {right[1], right[4], right[6]};
  l.props = {KerbBehind(left), KerbBehind(right)};
  l.arrows = {{1.8f, -10.0f, 0.0f}};
  l.route.legs = {{false, {{1.8f, 3.0f, 6.5f}}}};
  return l;
}

Layout RightBetweenCars() {
  Layout l;
  l.idea = "Turn right into a bay between cars; the aisle has cars on both sides.";
  std::vector<Bay> right = RowAlongZ(6.3f, -6.4f, 7, 2.8f, 90.0f, 2.8f, 5.4f);
  std::vector<Bay> left = RowAlongZ(-6.3f, -6.0f, 7, 2.8f, 270.0f, 2.8f, 5.4f);
  l.target = {right[3].pose, 2.8f, 5.4f, false};
  l.start = {-2.8f, -18.0f, 0.0f};
  l.spots = {right[2], right[4], right[1], right[5], right[0], right[6]};
  l.parked = {left[0], left[2], left[3], left[4], left[6]};
  l.empty = {left[1], left[5]};
  l.props = {KerbBehind(left), KerbBehind(right)};
  l.arrows = {{-2.8f, -10.0f, 0.0f}};
  l.route.legs = {{false, {{-2.8f, 2.0f, 7.75f}}}};
  return l;
}

Layout AngledBetweenCars() {
  Layout l;
  l.idea = "An angled bay between two parked cars.";
  std::vector<Bay> right = AngledRow(6.0f, -8.0f, 7, 45.0f, 2.8f, 5.6f);
  std::vector<Bay> left = AngledRow(-6.0f, -8.0f, 7, -45.0f, 2.8f, 5.6f);
  l.target = {right[3].pose, 2.8f, 5.6f, false};
  l.start = {0.5f, -18.0f, 0.0f};
  l.spots = {right[2], right[4], right[1], right[5], right[0], right[6]};
  l.parked = {left[1], left[2], left[4], left[6]};
  l.empty = {left[0], left[3], left[5]};
  l.props = {Kerb({9.6f, -12.0f}, {9.6f, 20.0f}), Kerb({-9.6f, -12.0f}, {-9.6f, 20.0f})};
  l.arrows = {{0.5f, -10.0f, 0.0f}};
  l.route.legs = {{false, {{0.5f, -1.62f, 7.0f}}}};
  return l;
}

Layout LongAisle() {
  Layout l;
  l.idea = "Down a long aisle between two full rows, then left into a bay near its end.";
  std::vector<Bay> left = RowAlongZ(-6.4f, -12.0f, 11, 2.8f, 270.0f, 2.8f, 5.4f);
  std::vector<Bay> right = RowAlongZ(6.4f, -12.0f, 11, 2.8f, 90.0f, 2.8f, 5.4f);
  l.target = {left[9].pose, 2.8f, 5.4f, false};
  l.start = {2.8f, -24.0f, 0.0f};
  l.spots = {left[8], left[10], right[9], right[10], left[7], right[8]};
  l.parked = {left[2], left[5], left[6], right[3], right[6]};
  l.empty = {left[0], left[1], left[3], left[4], right[0], right[1], right[2], right[4], right[5], right[7]};
  l.props = {KerbBehind(left), KerbBehind(right)};
  l.arrows = {{2.8f, -14.0f, 0.0f}, {2.8f, 2.0f, 0.0f}};
  l.route.legs = {{false, {{2.8f, 13.2f, 8.0f}}}};
  return l;
}

Layout AroundTheIsland() {
  Layout l;
  l.idea = "Swing round a planted island, then straight into a bay between cars.";
  std::vector<Bay> row = RowAlongX(-8.4f, 13.0f, 7, 2.8f, 0.0f, 2.8f, 5.4f);
  std::vector<Bay> west = RowAlongZ(-12.0f, -14.0f, 6, 2.8f, 270.0f, 2.8f, 5.4f);
  std::vector<Bay> east = RowAlongZ(12.0f, -14.0f, 6, 2.8f, 90.0f, 2.8f, 5.4f);
  l.target = {row[3].pose, 2.8f, 5.4f, false};
  l.start = {0.0f, -20.0f, 0.0f};
  l.spots = {row[2], row[4], row[1], row[5], row[0], row[6]};
  l.parked = {west[2], west[3], east[1], east[4]};
  l.empty = {west[0], west[1], west[4], west[5], east[0], east[2], east[3], east[5]};
  l.props = {Planter({0.0f, -2.0f, 0.0f}, 3.0f, 8.0f), KerbBehind(row), KerbBehind(west), KerbBehind(east)};
  l.arrows = {{0.0f, -13.0f, 0.0f}};
  l.route.legs = {{false, {{0.0f, -13.0f, 7.0f}, {3.6f, -8.0f, 7.0f}, {3.6f, 2.5f, 7.0f}, {0.0f, 7.5f, 7.0f}}}};
  return l;
}

Layout TightAisle() {
  Layout l;
  l.idea = "Narrow bays off a narrow aisle: turn left between two cars with cars opposite.";
  std::vector<Bay> left = RowAlongZ(-6.5f, -5.4f, 7, 2.7f, 270.0f, 2.7f, 5.2f);
  std::vector<Bay> right = RowAlongZ(6.8f, -5.2f, 7, 2.6f, 90.0f, 2.6f, 5.2f);
  l.target = {left[3].pose, 2.7f, 5.2f, false};
  l.start = {3.3f, -18.0f, 0.0f};
  l.spots = {left[2], left[4], left[1], left[5], left[0], left[6]};
  l.parked = {right[0], right[1], right[3], right[4], right[6]};
  l.empty = {right[2], right[5]};
  l.props = {KerbBehind(left), KerbBehind(right)};
  l.arrows = {{3.3f, -10.0f, 0.0f}};
  l.route.legs = {{false, {{3.3f, 2.7f, 5.5f}}}};
  return l;
}

}  // namespace

std::vector<Layout> BetweenCarsLayouts() {
  return {BetweenTwo(), LeftBetweenCars(), RightBetweenCars(), AngledBetweenCars(),
          LongAisle(),  AroundTheIsland(), TightAisle()};
}

}  // namespace content::parking

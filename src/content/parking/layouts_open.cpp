// Levels 1-5: wide bays in an open lot, straight ahead or after one gentle turn.

#include "content/parking/layout_authoring.h"
#include "content/parking/layout_catalogue.h"

namespace content::parking {

using namespace authoring;

namespace {

// A row of bays facing +z across the lot with a kerb behind it and a row of parked cars facing
// it from the other side of the kerb.
struct FacingRows {
  std::vector<Bay> front;  // along x at z = frontZ, facing +z
  std::vector<Bay> back;   // behind the kerb, facing -z
  Prop kerb;
};

// The kerb and back row are derived from the front row, so they follow when firstX, count or pitch
// changes. firstX is the centre of the first bay, so the row's outer edges lie half a pitch beyond
// the end centres.
FacingRows Rows(float firstX, int count, float pitch, float width, float length, float frontZ) {
  FacingRows rows;
  rows.front = RowAlongX(firstX, frontZ, count, pitch, 0.0f, width, length);
  // Half a bay length reaches the bays' far end and 0.35 more clears it: frontZ 4 and length 6 put
  // the kerb at z = 7.35. The back row adds the same gap and 2.75, half its own 5.5 m length,
  // giving 10.45.
  float kerbZ = frontZ + 0.5f * length + 0.35f;
  rows.kerb = Kerb({firstX - 0.5f * pitch - 0.5f, kerbZ}, {firstX + (count - 0.5f) * pitch + 0.5f, kerbZ});
  float backZ = kerbZ + 0.35f + 2.75f;
  float backPitch = 2.8f;
  // Truncation keeps the back row within the front row's span: 7 bays at 3.4 cover 23.8, and 23.8
  // / 2.8 = 8.5 gives 8 bays. The 1.4 left over is split between the two ends, so with firstX
  // -10.2 the centres lie between -9.8 and 9.8.
  int backCount = static_cast<int>((count * pitch) / backPitch);
  float backFirst = firstX - 0.5f * pitch + 0.5f * backPitch + 0.5f * (count * pitch - backCount * backPitch);
  // Seen from the front row, the back row's bays run right to left.
  rows.back = RowAlongX(backFirst + (backCount - 1) * backPitch, backZ, backCount, -backPitch, 180.0f, 2.8f, 5.5f);
  return rows;
}

Layout StraightIn() {
  Layout l;
  l.idea = "Drive straight ahead into a wide bay; the cars are parked well away from it.";
  FacingRows rows = Rows(-10.2f, 7, 3.4f, 3.4f, 6.0f, 4.0f);
  l.target = {{0.0f, 4.0f, 0.0f}, 3.4f, 6.0f, false};
  l.start = {0.0f, -16.0f, 0.0f};
  // front[3] is the target and stays out of all three lists, because BuildMarkings would paint it
  // as an ordinary bay.
  l.spots = {rows.front[1], rows.front[5], rows.front[0], rows.front[6], rows.back[3], rows.back[4]};
  l.empty = {rows.front[2], rows.front[4]};
  l.parked = {rows.back[0], rows.back[1], rows.back[6], rows.back[7]};
  l.props = {rows.kerb};
  l.arrows = {{0.0f, -7.0f, 0.0f}};
  // A leg is a reverse flag and a list of corners given as x, z and radius; without corners the
  // car runs straight to the target.
  l.route.legs = {{false, {}}};
  return l;
}

Layout LaneChange() {
  Layout l;
  l.idea = "Ease over to the right and into a wide bay two bays from the line you start on.";
  FacingRows rows = Rows(-6.8f, 7, 3.4f, 3.2f, 6.0f, 4.0f);
  l.target = {{6.8f, 4.0f, 0.0f}, 3.2f, 6.0f, false};
  l.start = {-2.0f, -16.0f, 0.0f};
  l.spots = {rows.front[2], rows.front[6], rows.front[1], rows.front[0], rows.back[2], rows.back[5]};
  l.empty = {rows.front[3], rows.front[5]};
  l.parked = {rows.back[0], rows.back[3], rows.back[7]};
  l.props = {rows.kerb};
  l.arrows = {{-2.0f, -8.0f, 0.0f}};
  l.route.legs = {{false, {{-2.0f, -8.0f, 8.0f}, {6.8f, -2.0f, 8.0f}}}};
  return l;
}

Layout AngledBay() {
  Layout l;
  l.idea = "A gentle right turn of 45 degrees into an angled bay.";
  // A bay 3.2 wide at 45 degrees takes 3.2 / sin 45 = 4.525 along the aisle, so starting two of
  // those below z = 2 puts right[2] at (6, 2). The route's corner at (0.5, -3.5) is 5.5 short of
  // that in both x and z, which puts it on the bay's line; move one and the other must follow.
  std::vector<Bay> right = AngledRow(6.0f, 2.0f - 2 * 4.525f, 6, 45.0f, 3.2f, 5.8f);
  std::vector<Bay> left = AngledRow(-6.5f, -6.0f, 5, -45.0f, 3.0f, 5.8f);
  l.target = {right[2].pose, 3.2f, 5.8f, false};
  l.start = {0.5f, -18.0f, 0.0f};
  l.spots = {right[0], right[4], right[5], left[1], left[2], left[3]};
  l.empty = {right[1], right[3]};
  l.parked = {left[0], left[4]};
  l.props = {Kerb({9.8f, -12.0f}, {9.8f, 22.0f}), Kerb({-10.3f, -12.0f}, {-10.3f, 20.0f})};
  l.arrows = {{0.5f, -9.0f, 0.0f}};
  // The rear axle runs up x = 0.5 and turns onto the bay's line.
  l.route.legs = {{false, {{0.5f, -3.5f, 7.0f}}}};
  return l;
}

Layout TurnLeft() {
  Layout l;
  l.idea = "Turn left through 90 degrees into a wide bay off a broad aisle.";
  std::vector<Bay> left = RowAlongZ(-7.0f, -6.8f, 7, 3.2f, 270.0f, 3.2f, 6.0f);
  std::vector<Bay> right = RowAlongZ(11.0f, -8.0f, 6, 2.8f, 90.0f, 2.8f, 5.5f);
  l.target = {left[4].pose, 3.2f, 6.0f, false};
  l.start = {2.0f, -18.0f, 0.0f};
  l.spots = {left[2], left[6], left[1], left[0], right[2], right[3]};
  l.empty = {left[3], left[5]};
  l.parked = {right[0], right[5]};
  l.props = {Kerb({-10.35f, -9.0f}, {-10.35f, 16.0f}), Kerb({14.1f, -10.0f}, {14.1f, 8.5f})};
  l.arrows = {{2.0f, -9.0f, 0.0f}};
  // left[4] is at z = -6.8 + 4 * 3.2 = 6, so the corner lies where the lane meets the bay's line.
  // Its arc leaves x = 2 at z = -1 and joins z = 6 at x = -5.
  l.route.legs = {{false, {{2.0f, 6.0f, 7.0f}}}};
  return l;
}

Layout TurnRight() {
  Layout l;
  l.idea = "Turn right into a bay with a parked car on one side.";
  std::vector<Bay> right = RowAlongZ(8.0f, -7.0f, 7, 3.0f, 90.0f, 3.0f, 5.5f);
  std::vector<Bay> left = RowAlongZ(-9.5f, -6.0f, 6, 2.8f, 270.0f, 2.8f, 5.5f);
  l.target = {right[3].pose, 3.0f, 5.5f, false};
  l.start = {-3.0f, -18.0f, 0.0f};
  l.spots = {right[4], right[1], right[6], right[0], left[1], left[4]};
  l.empty = {right[2], right[5]};
  l.parked = {left[0], left[2], left[5]};
  l.props = {Kerb({11.1f, -9.0f}, {11.1f, 13.5f}), Kerb({-12.6f, -8.0f}, {-12.6f, 9.5f})};
  l.arrows = {{-3.0f, -9.0f, 0.0f}};
  l.route.legs = {{false, {{-3.0f, 2.0f, 8.0f}}}};
  return l;
}

}  // namespace

std::vector<Layout> OpenLotLayouts() { return {StraightIn(), LaneChange(), AngledBay(), TurnLeft(), TurnRight()}; }

}  // namespace content::parking

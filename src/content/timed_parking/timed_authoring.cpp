#include "content/timed_parking/timed_authoring.h"

#include <utility>

namespace content::timed_parking::authoring {

std::vector<Bay> RowX(float firstX, float z, int count, float pitch, float heading, BayLines lines) {
  return parking::authoring::RowAlongX(firstX, z, count, pitch, heading, kBayWidth, kBayLength, lines);
}

std::vector<Bay> RowZ(float x, float firstZ, int count, float pitch, float heading, BayLines lines) {
  return parking::authoring::RowAlongZ(x, firstZ, count, pitch, heading, kBayWidth, kBayLength, lines);
}

TimedBay Take(const std::vector<Bay>& row, std::size_t index, bool reverse, BayLines lines) {
  return {row.at(index).pose, reverse, lines};
}

Route Straight() { return {{{false, {}}}}; }

Route StraightBack() { return {{{true, {}}}}; }

Route Forward(std::vector<Waypoint> corners) { return {{{false, std::move(corners)}}}; }

Route ForwardThenBack(std::vector<Waypoint> forward, Waypoint stop, std::vector<Waypoint> back) {
  forward.push_back(stop);
  return {{{false, std::move(forward)}, {true, std::move(back)}}};
}

}  // namespace content::timed_parking::authoring

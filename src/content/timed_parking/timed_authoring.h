#pragma once

#include <vector>

#include "content/parking/layout_authoring.h"
#include "content/timed_parking/timed_layout_def.h"

// Shorthands for writing timed layouts, beside the parking ones (content/parking/layout_authoring.h).
namespace content::timed_parking::authoring {

using parking::Bay;
using parking::BayLines;
using parking::Waypoint;

// A row of `count` painted bays of the timed size, whose cars face `heading`, along x from
// (firstX, z) or along z from (x, firstZ), `pitch` metres apart.
std::vector<Bay> RowX(float firstX, float z, int count, float pitch, float heading, BayLines lines = BayLines::Front);
std::vector<Bay> RowZ(float x, float firstZ, int count, float pitch, float heading, BayLines lines = BayLines::Front);

// Bay `index` of a row as a timed bay.
TimedBay Take(const std::vector<Bay>& row, std::size_t index, bool reverse = false, BayLines lines = BayLines::Front);

// Routes: straight on, straight back, forwards through corners, and forwards to a stop `past`
// then back round a corner of `radius` onto a bay's line at (laneX, bayZ).
Route Straight();
Route StraightBack();
Route Forward(std::vector<Waypoint> corners);
Route ForwardThenBack(std::vector<Waypoint> forward, Waypoint stop, std::vector<Waypoint> back);

}  // namespace content::timed_parking::authoring

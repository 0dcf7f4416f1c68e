#pragma once

#include <vector>

#include "content/parking/layout_def.h"

// Shorthands for writing layouts: rows of bays and obstacles by their ends.
namespace content::parking::authoring {

// Rows of `count` bays whose cars face `heading`: along x from (firstX, z), or along z from
// (x, firstZ), `pitch` metres apart.
std::vector<Bay> RowAlongX(float firstX, float z, int count, float pitch, float heading, float width, float length,
                           BayLines lines = BayLines::Front);
std::vector<Bay> RowAlongZ(float x, float firstZ, int count, float pitch, float heading, float width, float length,
                           BayLines lines = BayLines::Front);
// Bays at 45 degrees to a lane along z (heading 45 or -45 for bays on the right or left of a
// car driving +z, 135 or -135 driving -z), their open ends in line: each next bay is the width
// over sin 45 further along z.
std::vector<Bay> AngledRow(float x, float firstZ, int count, float heading, float width, float length);

Prop Cone(float x, float z);
Prop Bollard(float x, float z);
Prop Pillar(float x, float z);
// A kerb (or wall) along the closed ends of a row of bays, `gap` metres behind their lines and
// reaching half a bay past each end of the row.
Prop KerbBehind(const std::vector<Bay>& row, float gap = 0.35f);
Prop WallBehind(const std::vector<Bay>& row, float gap = 0.5f);

// `count` cones evenly from a to b, both ends included.
std::vector<Prop> ConeLine(Vector2 a, Vector2 b, int count);
// Obstacles laid from a to b, their thickness centred on the line.
Prop Wall(Vector2 a, Vector2 b, float thickness = 0.3f);
Prop Barrier(Vector2 a, Vector2 b);
Prop Kerb(Vector2 a, Vector2 b);
// A kerbed island; `pose` is its middle, `width` across its heading, `length` along it.
Prop Planter(const GroundPose& pose, float width, float length);

PaintLine Line(Vector2 a, Vector2 b, bool yellow = false, float width = 0.12f);

template <class T>
void Add(std::vector<T>& into, const std::vector<T>& more) {
  into.insert(into.end(), more.begin(), more.end());
}

}  // namespace content::parking::authoring

#include "content/parking/layout_authoring.h"

#include <utility>

namespace content::parking::authoring {
namespace {

// A prop lying along a to b: its right axis runs from a to b.
Prop Along(PropKind kind, Vector2 a, Vector2 b, float thickness) {
  Vector2 d = b - a;
  Vector2 middle = (a + b) * 0.5f;
  // The right axis of heading h is (cos h, -sin h); the forward axis is that turned left.
  return {kind, {middle.x, middle.y, HeadingOf({-d.y, d.x})}, {glm::length(d), thickness}};
}

// The line behind a row's closed ends, from half a bay before its first bay to half a bay past
// its last, `gap` behind the lines (plus half the prop's thickness).
std::pair<Vector2, Vector2> BehindRow(const std::vector<Bay>& row, float gap) {
  const Bay& first = row.front();
  const Bay& last = row.back();
  // Behind the end the bay's lines close: the front for bays entered forwards.
  float side = first.lines == BayLines::Back ? -1.0f : 1.0f;
  float out = side * (0.5f * first.length + gap);
  Vector2 a = first.pose.Local(0.0f, out), b = last.pose.Local(0.0f, out);
  Vector2 along = row.size() > 1 ? glm::normalize(b - a) : first.pose.Right();
  float reach = 0.5f * first.width + 0.3f;
  return {a - along * reach, b + along * reach};
}

}  // namespace

Prop KerbBehind(const std::vector<Bay>& row, float gap) {
  auto [a, b] = BehindRow(row, gap + 0.15f);
  return Kerb(a, b);
}

Prop WallBehind(const std::vector<Bay>& row, float gap) {
  auto [a, b] = BehindRow(row, gap + 0.15f);
  return Wall(a, b);
}

std::vector<Bay> RowAlongX(float firstX, float z, int count, float pitch, float heading, float width, float length,
                           BayLines lines) {
  std::vector<Bay> bays;
  for (int i = 0; i < count; ++i) bays.push_back({{firstX + pitch * static_cast<float>(i), z, heading}, width, length, lines});
  return bays;
}

std::vector<Bay> RowAlongZ(float x, float firstZ, int count, float pitch, float heading, float width, float length,
                           BayLines lines) {
  std::vector<Bay> bays;
  for (int i = 0; i < count; ++i) bays.push_back({{x, firstZ + pitch * static_cast<float>(i), heading}, width, length, lines});
  return bays;
}

std::vector<Bay> AngledRow(float x, float firstZ, int count, float heading, float width, float length) {
  return RowAlongZ(x, firstZ, count, width / 0.70710678f, heading, width, length);
}

Prop Cone(float x, float z) { return {PropKind::Cone, {x, z, 0.0f}, {}}; }
Prop Bollard(float x, float z) { return {PropKind::Bollard, {x, z, 0.0f}, {}}; }
Prop Pillar(float x, float z) { return {PropKind::Pillar, {x, z, 0.0f}, {}}; }

std::vector<Prop> ConeLine(Vector2 a, Vector2 b, int count) {
  std::vector<Prop> cones;
  for (int i = 0; i < count; ++i) {
    Vector2 p = count > 1 ? a + (b - a) * (static_cast<float>(i) / static_cast<float>(count - 1)) : a;
    cones.push_back(Cone(p.x, p.y));
  }
  return cones;
}

Prop Wall(Vector2 a, Vector2 b, float thickness) { return Along(PropKind::Wall, a, b, thickness); }
Prop Barrier(Vector2 a, Vector2 b) { return Along(PropKind::Barrier, a, b, 0.5f); }
Prop Kerb(Vector2 a, Vector2 b) { return Along(PropKind::Kerb, a, b, 0.3f); }

Prop Planter(const GroundPose& pose, float width, float length) { return {PropKind::Planter, pose, {width, length}}; }

PaintLine Line(Vector2 a, Vector2 b, bool yellow, float width) { return {a, b, width, yellow}; }

}  // namespace content::parking::authoring

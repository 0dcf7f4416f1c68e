#include "content/drift/drift_arenas.h"

#include <cmath>
#include <functional>

#include "content/drift/arena_builder.h"

namespace content::drift {

namespace {

using game::DriftCircle;

constexpr float kRunUp = 42.0f;  // m of straight before the first circle
constexpr float kEdge = kPadHalfSize - 1.5f;
constexpr float kDegToRad = 0.017453293f;

BarrierRun Run(BarrierKind kind, Vector2 a, Vector2 b) { return {kind, a, b}; }

// The tyre wall round the pad.
void PadEdge(std::vector<BarrierRun>& runs) {
  const Vector2 corners[4] = {{-kEdge, -kEdge}, {kEdge, -kEdge}, {kEdge, kEdge}, {-kEdge, kEdge}};
  for (int i = 0; i < 4; ++i) runs.push_back(Run(BarrierKind::Tyres, corners[i], corners[(i + 1) % 4]));
}

// A ring of `sides` straight runs of radius `r` round `centre`, leaving out the arc from
// `gapFrom` to `gapTo` degrees (measured from +x towards +z) when they differ.
void Ring(std::vector<BarrierRun>& runs, BarrierKind kind, Vector2 centre, float r, int sides, float gapFrom = 0.0f,
          float gapTo = 0.0f) {
  auto at = [&](float degrees) {
    return centre + Vector2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) * r;
  };
  const float step = 360.0f / static_cast<float>(sides);
  for (int i = 0; i < sides; ++i) {
    float a = -180.0f + step * static_cast<float>(i), b = a + step;
    if (gapTo > gapFrom && b > gapFrom && a < gapTo) continue;
    runs.push_back(Run(kind, at(a), at(b)));
  }
}

// Walls round the two loops of a figure eight `radius` wide: across both ends `end` outside the
// loops and along both sides `side` outside them, open in the middle of both sides (`opening`
// either way from the meeting point), where the slide swings over and carries the car on a
// little, and where the run-up comes in.
void EightEnclosure(std::vector<BarrierRun>& runs, BarrierKind kind, float radius, float side, float end,
                    float opening = 12.0f) {
  const float z = radius + side, x = 2.0f * radius + end;
  for (float s : {-1.0f, 1.0f}) {
    runs.push_back(Run(kind, {-x, s * z}, {-opening, s * z}));
    runs.push_back(Run(kind, {opening, s * z}, {x, s * z}));
    runs.push_back(Run(kind, {s * x, -z}, {s * x, z}));
  }
}

BarrierMap Map(std::string name, const std::function<void(std::vector<BarrierRun>&)>& add) {
  BarrierMap map{std::move(name), {}};
  PadEdge(map.runs);
  if (add) add(map.runs);
  return map;
}

// One circle round the middle of the pad, entered from a straight run-up along +z onto its
// right-hand (turning left) or left-hand (turning right) edge.
Arena CircleArena(std::string name, std::string idea, float radius, bool left, int map) {
  const float x = left ? radius : -radius;
  return {std::move(name), std::move(idea), {x, -kRunUp, 0.0f}, {DriftCircle{{0, 0, 0}, radius, left}}, map};
}

// Two touching circles, the left-hand one turned left, the other right, meeting at the middle
// of the pad; the run-up comes up the middle onto the meeting point.
Arena EightArena(std::string name, std::string idea, float radius, int map) {
  return {std::move(name),
          std::move(idea),
          {0.0f, -kRunUp, 0.0f},
          {DriftCircle{{-radius, 0, 0}, radius, true}, DriftCircle{{radius, 0, 0}, radius, false}},
          map};
}

}  // namespace

const std::vector<BarrierMap>& DriftBarrierMaps() {
  static const std::vector<BarrierMap> maps = {
      Map("drift_barriers_01", nullptr),
      Map("drift_barriers_02", [](auto& r) { Ring(r, BarrierKind::Tyres, {0, 0}, 5.0f, 10); }),
      Map("drift_barriers_03",
          [](auto& r) {
            Ring(r, BarrierKind::Concrete, {0, 0}, 6.0f, 10);
            Ring(r, BarrierKind::Tyres, {0, 0}, 26.0f, 24, -150.0f, -100.0f);  // open for the run-up
          }),
      Map("drift_barriers_04",
          [](auto& r) {
            Ring(r, BarrierKind::Tyres, {-17, 0}, 2.0f, 6);
            Ring(r, BarrierKind::Tyres, {17, 0}, 2.0f, 6);
          }),
      Map("drift_barriers_05",
          [](auto& r) {
            EightEnclosure(r, BarrierKind::Tyres, 16.0f, 12.0f, 14.0f);
          }),
      Map("drift_barriers_06",
          [](auto& r) {
            EightEnclosure(r, BarrierKind::Concrete, 15.0f, 13.0f, 14.0f);
          }),
      Map("drift_barriers_07",
          [](auto& r) {
            Ring(r, BarrierKind::Tyres, {0, 0}, 6.0f, 10);
            Ring(r, BarrierKind::Tyres, {0, 0}, 23.0f, 22, -75.0f, -30.0f);  // open for the run-up
          }),
      Map("drift_barriers_08",
          [](auto& r) {
            EightEnclosure(r, BarrierKind::Concrete, 16.0f, 12.0f, 13.0f, 10.0f);
          }),
  };
  return maps;
}

const std::vector<Arena>& DriftArenas() {
  static const std::vector<Arena> arenas = {
      CircleArena("drift_01", "an open pad: one wide circle to the left", 18.0f, true, 0),
      CircleArena("drift_02", "an open pad: one wide circle to the right", 17.0f, false, 0),
      CircleArena("drift_03", "a circle to the left round a stack of tyres", 16.0f, true, 1),
      CircleArena("drift_04", "a circle to the right round a concrete island, a tyre wall outside", 15.0f, false, 2),
      EightArena("drift_05", "an open figure eight: the slide swings over where the loops meet", 18.0f, 0),
      EightArena("drift_06", "a figure eight round two stacks of tyres", 17.0f, 3),
      EightArena("drift_07", "a figure eight inside a tyre wall", 16.0f, 4),
      EightArena("drift_08", "a tighter figure eight walled in concrete", 15.0f, 5),
      CircleArena("drift_09", "a tight circle to the left in a walled bowl", 14.0f, true, 6),
      EightArena("drift_10", "the tyre-walled figure eight, longer and for more points", 16.0f, 4),
      EightArena("drift_11", "the concrete figure eight, longer and for more points", 15.0f, 5),
      EightArena("drift_12", "the long figure eight walled in concrete, its sides open least", 16.0f, 7),
  };
  return arenas;
}

void RegisterDriftArenas(game::LayoutRegistry& registry) {
  for (const Arena& arena : DriftArenas()) {
    registry.Register(arena.name, [&arena](engine::Transform* parent) { return BuildArena(arena, parent); });
  }
  for (const BarrierMap& map : DriftBarrierMaps()) {
    registry.Register(map.name, [&map](engine::Transform* parent) { return BuildBarrierMap(map, parent); });
  }
}

}  // namespace content::drift

#include <vector>

#include "content/airport/airfield_ground.h"
#include "content/airport/airport_plan.h"
#include "content/airport/airport_shapes.h"
#include "content/airport/area_batches.h"

namespace content::airport {
namespace {

// Paint lies this far above the paving, and the grass below it, so that the depth buffer still tells
// them apart a few hundred metres away.
constexpr float kPaintY = 0.03f;
constexpr float kCellSize = 200.0f;
// Paint farther than this is a line a pixel wide at most.
constexpr float kDrawDistance = 320.0f;
enum Slot { kWhite, kYellow };

// A runway's paint, laid out along its own axis: `from` is the middle of one threshold, `to` the
// other's; `halfWidth` its half width; `digits` the designations read from each end.
struct RunwayPaint {
  Vector2 from, to;
  float halfWidth;
  int designation[2][2];  // the two digits at `from`, then at `to`
  float digitHeight;
};

void PaintRunway(AreaBatches& paint, const RunwayPaint& r) {
  const Vector2 axis = glm::normalize(r.to - r.from);
  const Vector2 across(axis.y, -axis.x);  // right of the axis, looking from `from` to `to`
  const float length = glm::distance(r.from, r.to);
  auto at = [&](float along, float side) { return r.from + axis * along + across * side; };
  // Edge lines.
  for (float side : {-1.0f, 1.0f}) {
    const float s = side * (r.halfWidth - 1.2f);
    paint.Add(kWhite, Stripe(at(2.0f, s), at(length - 2.0f, s), 0.9f, kPaintY));
  }
  // Centre line: 30 m dashes with 20 m gaps between the designations.
  for (float d = 70.0f; d + 30.0f < length - 70.0f; d += 50.0f) {
    paint.Add(kWhite, Stripe(at(d, 0), at(d + 30.0f, 0), 0.9f, kPaintY));
  }
  // Both ends: threshold bars, designation, aiming point and touchdown zone bars, each seen from
  // its own end.
  for (int end = 0; end < 2; ++end) {
    auto fromEnd = [&](float along, float side) {
      return end == 0 ? at(along, side) : at(length - along, -side);
    };
    const Vector2 inwards = end == 0 ? axis : -axis;
    for (float s = 3.0f; s < r.halfWidth - 4.0f; s += 3.4f) {
      for (float side : {-s, s}) paint.Add(kWhite, Stripe(fromEnd(6.0f, side), fromEnd(36.0f, side), 1.8f, kPaintY));
    }
    paint.Add(kWhite, Stripe(fromEnd(1.0f, -r.halfWidth + 1.0f), fromEnd(1.0f, r.halfWidth - 1.0f), 1.2f, kPaintY));
    const float digitWidth = 0.36f * r.digitHeight;
    for (int i = 0; i < 2; ++i) {
      const float side = (i == 0 ? -1.0f : 1.0f) * (0.5f * digitWidth + 1.6f);
      std::vector<MeshData> strokes;
      AddDigit(strokes, r.designation[end][i], fromEnd(44.0f, side), inwards, r.digitHeight, digitWidth,
               0.08f * r.digitHeight + 0.3f, kPaintY);
      for (const MeshData& stroke : strokes) paint.Add(kWhite, stroke);
    }
    const float aim = 0.3f * r.halfWidth;
    for (float side : {-aim - 3.0f, aim + 3.0f}) {
      paint.Add(kWhite, Stripe(fromEnd(150.0f, side), fromEnd(190.0f, side), 0.2f * r.halfWidth, kPaintY));
    }
    for (float along : {105.0f, 240.0f}) {
      for (float side : {-1.0f, 1.0f}) {
        for (float k : {0.0f, 3.2f}) {
          const float s = side * (aim + 1.0f + k);
          paint.Add(kWhite, Stripe(fromEnd(along, s), fromEnd(along + 20.0f, s), 1.6f, kPaintY));
        }
      }
    }
  }
}

// A taxiway's yellow centre line from a to b, and edge lines `halfWidth` to either side.
void PaintTaxiway(AreaBatches& paint, const Vector2& a, const Vector2& b, float halfWidth, bool edges) {
  paint.Add(kYellow, Stripe(a, b, 0.3f, kPaintY));
  if (!edges) return;
  const Vector2 axis = glm::normalize(b - a), across(axis.y, -axis.x);
  for (float side : {-1.0f, 1.0f}) {
    const Vector2 offset = across * (side * (halfWidth - 0.5f));
    paint.Add(kYellow, Stripe(a + offset, b + offset, 0.25f, kPaintY));
  }
}

// A runway holding point across a link: two solid lines on the taxiway's side and two dashed
// ones on the runway's; `at` is its middle, `towardsRunway` the direction to the runway.
void PaintHoldingPoint(AreaBatches& paint, const Vector2& at, const Vector2& towardsRunway, float halfWidth) {
  const Vector2 across(towardsRunway.y, -towardsRunway.x);
  for (int line = 0; line < 4; ++line) {
    const Vector2 middle = at + towardsRunway * (0.9f * static_cast<float>(line));
    if (line < 2) {
      paint.Add(kYellow, Stripe(middle - across * halfWidth, middle + across * halfWidth, 0.3f, kPaintY));
      continue;
    }
    for (float s = -halfWidth; s < halfWidth; s += 2.0f) {
      paint.Add(kYellow, Stripe(middle + across * s, middle + across * (s + 1.0f), 0.3f, kPaintY));
    }
  }
}

// A stand's lead-in line from the taxilane to the nose wheel's stop, the stop bar across it and
// the stand's number beside the stop bar.
void PaintStand(AreaBatches& paint, const Stand& stand, float leadIn, int number) {
  const Vector2 nose(stand.x, stand.z);
  const Vector2 forward = parking::HeadingDirection(stand.heading), across(forward.y, -forward.x);
  const Vector2 stop = nose + forward * 19.0f;
  paint.Add(kYellow, Stripe(stop - forward * leadIn, stop, 0.3f, kPaintY));
  paint.Add(kYellow, Stripe(stop - across * 3.0f, stop + across * 3.0f, 0.6f, kPaintY));
  std::vector<MeshData> strokes;
  AddDigit(strokes, number, stop - across * 7.0f - forward * 6.0f, forward, 4.0f, 2.0f, 0.45f, kPaintY);
  for (const MeshData& stroke : strokes) paint.Add(kYellow, stroke);
}

void PaintRoad(AreaBatches& paint, const Area& road) {
  for (float z : {road.z0 + 0.6f, road.z1 - 0.6f}) paint.Add(kWhite, Stripe({road.x0, z}, {road.x1, z}, 0.2f, kPaintY));
  for (float x = road.x0 + 2.0f; x + 3.0f < road.x1; x += 9.0f) {
    paint.Add(kWhite, Stripe({x, road.cz()}, {x + 3.0f, road.cz()}, 0.15f, kPaintY));
  }
}

void PaintCarPark(AreaBatches& paint) {
  // Four rows of bays 5 m deep, 2.6 m wide, back to back in pairs with 7 m aisles between.
  for (float rowZ : {kCarPark.z0 + 12.0f, kCarPark.z0 + 22.0f, kCarPark.z0 + 46.0f, kCarPark.z0 + 56.0f}) {
    for (float x = kCarPark.x0 + 6.0f; x < kCarPark.x1 - 6.0f; x += 2.6f) {
      paint.Add(kWhite, Stripe({x, rowZ - 5.0f}, {x, rowZ}, 0.12f, kPaintY));
    }
    paint.Add(kWhite, Stripe({kCarPark.x0 + 6.0f, rowZ}, {kCarPark.x1 - 6.0f, rowZ}, 0.12f, kPaintY));
  }
}

}  // namespace

void BuildAirfieldMarkings(engine::Transform* parent) {
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  AreaBatches paint("Markings", {lot.paintWhite, lot.paintYellow}, kCellSize, kDrawDistance);
  PaintRunway(paint, {{kRunway.x0, kRunway.cz()}, {kRunway.x1, kRunway.cz()}, kRunway.halfZ(), {{0, 9}, {2, 7}}, 18.0f});
  PaintRunway(paint, {{kShortRunway.cx(), kShortRunway.z0}, {kShortRunway.cx(), kShortRunway.z1}, kShortRunway.halfX(),
                      {{3, 6}, {1, 8}}, 14.0f});

  const float taxiZ = 0.5f * (kTaxiwayA.z0 + kTaxiwayA.z1);
  PaintTaxiway(paint, {kTaxiwayA.x0, taxiZ}, {kTaxiwayB.cx(), taxiZ}, kTaxiwayHalfWidth, false);
  for (float x : kTaxiwayLinks) {
    PaintTaxiway(paint, {x, taxiZ}, {x, kRunway.z1 + 4.0f}, kTaxiwayHalfWidth, false);
    PaintHoldingPoint(paint, {x, kRunway.z1 + 14.0f}, {0, -1}, kTaxiwayHalfWidth - 0.5f);
  }
  PaintTaxiway(paint, {kTaxiwayB.cx(), taxiZ}, {kTaxiwayB.cx(), kTaxiwayB.z1 - 4.0f}, kTaxiwayB.halfX(), false);
  for (float z : kShortRunwayLinks) {
    PaintTaxiway(paint, {kTaxiwayB.cx(), z}, {kShortRunway.x0 - 3.0f, z}, 9.0f, false);
    PaintHoldingPoint(paint, {kShortRunway.x0 - 10.0f, z}, {1, 0}, 8.5f);
  }

  // The apron's taxilane, the stands, and the lines where the apron meets the road.
  PaintTaxiway(paint, {kMainApron.x0, 45.0f}, {kMainApron.x1, 45.0f}, 0.0f, false);
  int number = 1;
  for (const Stand& stand : kTerminalStands) PaintStand(paint, stand, 70.0f, number++);
  for (const Stand& stand : kRemoteStands) PaintStand(paint, stand, 60.0f, number++);
  PaintTaxiway(paint, {kMaintenanceApron.x0, -60.0f}, {kMaintenanceApron.x1, -60.0f}, 0.0f, false);
  PaintRoad(paint, kServiceRoad);
  PaintRoad(paint, kLandsideRoad);
  PaintCarPark(paint);
  paint.Build(parent);
}

}  // namespace content::airport

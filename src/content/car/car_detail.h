#pragma once

#include <algorithm>

namespace content::car {

// How finely the car's curved surfaces are cut into triangles. The player's car is seen from
// close by (the chase camera, the garage, the driver's seat) and gets kFullDetail. Parked cars
// are only ever seen from outside and a few metres away at least; kParkedDetail cuts their
// smooth curves coarser, where smooth normals hide the difference, and keeps every edge, shut
// line and part of the full car, so that they look the same from the chase camera at under half
// the triangles.
struct CarDetail {
  // Loft sections along the car, this far apart, besides those every shut line, glass edge and
  // wheel arch needs.
  float stationSpacing;
  // Sections over each quarter of a wheel arch's opening.
  int archSteps;
  // Rings that round each end of the body over into its end face.
  int endSteps;
  // Steps round a plan corner of the bumpers.
  int cornerSteps;
  // Segments round a wheel (tyre, rim, brake disc); other round parts scale with it.
  int roundSegments;
  // Steps round a rounded edge of the seats; other rounded edges scale with it.
  int bevelSteps;
};

inline constexpr CarDetail kFullDetail{0.05f, 12, 7, 10, 48, 2};
// Checked by eye against the full car from the chase camera (car_render_test writes the
// pictures): sections much sparser than this (0.25 m) lose the shut line between the doors.
inline constexpr CarDetail kParkedDetail{0.2f, 4, 3, 4, 16, 1};

// Segments round a round part that has `atFull` of them at full detail.
constexpr int RoundSegments(const CarDetail& detail, int atFull) {
  return std::max(6, atFull * detail.roundSegments / kFullDetail.roundSegments);
}

// Steps round a rounded edge that has `atFull` of them at full detail.
constexpr int BevelSteps(const CarDetail& detail, int atFull) {
  return std::max(1, atFull * detail.bevelSteps / kFullDetail.bevelSteps);
}

}  // namespace content::car

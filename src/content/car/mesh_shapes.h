#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/car/mesh_builder.h"

namespace content::car {

// Shape generators. Each returns a piece with normals and UVs, facing outwards.

// Indices of triangles covering a simple polygon (either winding), by ear clipping; the
// triangles wind as the polygon does.
std::vector<std::uint32_t> TriangulatePolygon(const std::vector<Vector2>& polygon);

// A rows x columns grid of points; each cell becomes two triangles. `wrapColumns` joins the last
// column of every row to its first (each row a ring), `wrapRows` the last row to the first.
// UV: (column / last column, row / last row). Cells for which `keepCell` returns false are left
// out. The faces point along glm::cross(d point / d row, d point / d column): for columns
// running along +x and rows along +y that is -z. `flip` turns them around.
struct GridShape {
  int rows = 0;
  int columns = 0;
  std::function<Vector3(int row, int column)> point;
  std::function<bool(int row, int column)> keepCell;
  bool wrapColumns = false;
  bool wrapRows = false;
  bool flip = false;
};
MeshData Grid(const GridShape& shape, float creaseDegrees = 40.0f);

// A frame along a sweep path: where the profile's origin goes and where its x and y axes point.
struct SweepFrame {
  Vector3 origin;
  Vector3 xAxis;
  Vector3 yAxis;
};

// A closed 2D profile carried along the frames, with flat caps at both ends (or open ends).
MeshData Sweep(const std::vector<Vector2>& profile, const std::vector<SweepFrame>& frames, bool caps = true,
               float creaseDegrees = 40.0f);

// A closed profile in the (z, y) plane extruded along x from x0 to x1, capped.
MeshData ExtrudeX(const std::vector<Vector2>& profileZY, float x0, float x1, float creaseDegrees = 40.0f);

// A box centred on the origin with rounded edges of `radius` (`segments` steps per rounding).
MeshData BevelBox(const Vector3& size, float radius, int segments = 2);

// A profile of (axial, radius) points turned about the x axis. A closed profile makes a closed
// solid; an open one faces the side left of its direction in the (axial, radius) plane.
MeshData Revolve(const std::vector<Vector2>& profile, int segments, bool closedProfile,
                 float creaseDegrees = 40.0f);

// A ring about the x axis: centre line radius `major`, tube radius `minor`.
MeshData Torus(float major, float minor, int majorSegments, int minorSegments);

// A closed cylinder along x from x0 to x1.
MeshData CylinderX(float radius, float x0, float x1, int segments);

// A flat disc in the y/z plane at x, facing +x (or -x when `facingNegative`).
MeshData DiscX(float radius, float x, int segments, bool facingNegative = false);

// Points on a rounded rectangle of the given size centred on the origin, counter-clockwise.
std::vector<Vector2> RoundedRect(float width, float height, float radius, int cornerSegments = 4);
// Points on a circle, counter-clockwise.
std::vector<Vector2> Circle(float radius, int segments);

}  // namespace content::car

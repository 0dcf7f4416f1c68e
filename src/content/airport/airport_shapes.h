#pragma once

#include <vector>

#include "content/parking/parking_meshes.h"

// Shapes of the airport's scenery, built from the lot's primitives: each a piece with normals and
// UVs, facing outwards.
namespace content::airport {

using engine::MeshData;
using parking::Vector2;
using parking::Vector3;

// A mesh placed by a position and Euler angles in degrees.
MeshData Posed(MeshData mesh, const Vector3& position, const Vector3& eulerDegrees = Vector3(0));
// A flat plate lying on the ground plane: the outline (a simple polygon of world (x, z) points)
// from height y0 to y1.
MeshData Plate(const std::vector<Vector2>& outline, float y0, float y1);
// A plate standing upright in the y/z plane: the outline of (z, y) points, `thickness` across x,
// centred on x = 0.
MeshData Fin(const std::vector<Vector2>& outlineZY, float thickness);
// A body of revolution along +z: a profile of (z, radius) points, `segments` around.
MeshData BodyZ(const std::vector<Vector2>& profile, int segments);
// A closed cylinder along z from z0 to z1, centred on the z axis.
MeshData CylinderZ(float radius, float z0, float z1, int segments);
// A barrel roof along x: the upper half of a cylinder of `radius` over x0..x1, its flat underside
// at height y and centred on z = 0.
MeshData BarrelRoof(float radius, float x0, float x1, float y, int segments);
// A stripe of paint from a to b (world x, z), `width` wide, at height y.
using parking::Stripe;

// A digit of a runway's designation as painted stripes, seven segments: `base` is the middle of
// its foot, `up` the direction its top points to on the ground, `height` and `width` its size
// and `stroke` the width of its strokes. Digits outside 0..9 add nothing.
void AddDigit(std::vector<MeshData>& out, int digit, const Vector2& base, const Vector2& up, float height,
              float width, float stroke, float y);

}  // namespace content::airport

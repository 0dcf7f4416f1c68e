#pragma once

#include <array>

#include "content/city/city_plan.h"
#include "engine/render/mesh_data.h"

// The city's own shapes, with normals and UVs, facing outwards.
namespace content::city {

using engine::MeshData;

// Appends the quad a, b, c, d (in order around it) facing `outward`, its UVs running from
// (0, 0) at a to `uvSize` at c.
void AddFace(MeshData& mesh, const std::array<Vector3, 4>& corners, const Vector3& outward, const Vector2& uvSize);

// The four walls of a box standing on `y0` up to `y1` over the rectangle `center` +- (width,
// depth) / 2, their UVs counted in window bays across and floors up, so that a facade texture
// shows whole windows.
MeshData Walls(const Vector2& center, float width, float depth, float y0, float y1);
// The flat top of the same box, UVs in metres.
MeshData Roof(const Vector2& center, float width, float depth, float y);
// A pitched roof over the box's top at `y`: ridge along the longer side, `rise` high.
MeshData PitchedRoof(const Vector2& center, float width, float depth, float y, float rise);
// A ramp rising from `y0` at its foot to `y1` at its top, `width` across, `length` long, its
// foot's middle at `foot` and rising along `heading` (degrees about up, 0 along +z), closed
// on the sides and at the top end down to `floor`.
MeshData Wedge(const Vector2& foot, float heading, float width, float length, float y0, float y1, float floor);
// The corners of the same ramp's solid (its foot's edge, its top edge and the floor under
// the top), for a convex collider.
std::array<Vector3, 6> WedgeCorners(const Vector2& foot, float heading, float width, float length, float y0, float y1,
                                    float floor);

}  // namespace content::city

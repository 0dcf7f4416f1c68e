#pragma once

#include <array>
#include <string_view>

#include "content/car/mesh_builder.h"

namespace content::car {

// A rectangle of the body texture in the decal editor's units: 0..1 across the texture, x, y
// its top-left corner, y growing downwards (row 0 of the baked decal picture is y = 0).
struct UvRect {
  float x = 0, y = 0, width = 0, height = 0;

  bool Contains(float px, float py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
  bool Overlaps(const UvRect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
};

// The three decal areas of the paint texture, in the editor's order: 0 left side, 1 roof,
// 2 right side. Each is mapped without stretching (one scale for both directions):
//   left  (0.02, 0.02, 0.96, 0.28): the left side seen from the left, front at the area's left
//         edge (z = +2.10) and rear at its right edge (z = -2.10); top edge at y = 1.40 m.
//   roof  (0.30, 0.32, 0.40, 0.36): the roof seen from above, front at the top edge (z = 0.15),
//         the car's right (+x) to the right.
//   right (0.02, 0.70, 0.96, 0.28): the right side seen from the right, rear at the left edge
//         (z = -2.10) and front at the right edge; top edge at y = 1.40 m.
// Painted faces that belong to none of them (bonnet, boot lid, ends, sills) sample the neutral
// corner (0.995, 0.995), which no area covers and so stays free of decals.
struct DecalArea {
  int id;
  std::string_view name;
  UvRect rect;
  UvRect defaultDecalRect;  // where a new decal starts: on the doors or the middle of the roof
};

namespace decal_layout {
inline constexpr int kLeft = 0;
inline constexpr int kRoof = 1;
inline constexpr int kRight = 2;

const std::array<DecalArea, 3>& Areas();
// The neutral corner, in the editor's units.
inline constexpr Vector2 kNeutral{0.995f, 0.995f};

// Texture coordinates as the mesh carries them (v = 1 - y: v = 0 is the picture's bottom row)
// from the editor's units, and back.
Vector2 ToMeshUv(const Vector2& editor);
Vector2 ToEditor(const Vector2& meshUv);

// The area a painted face belongs to, by its outward normal and centre in car space; -1 for none.
int AreaFor(const Vector3& faceNormal, const Vector3& centre);

// The editor position (in the area's rectangle) of a point of car space on that area.
Vector2 Project(int area, const Vector3& point);
}  // namespace decal_layout

// Gives every face of a painted piece (in car space) the texture coordinates of its decal area,
// or of the neutral corner; vertices shared by faces of different areas are split.
void ProjectDecalUvs(MeshData& paint);
// Puts every vertex of a piece on the neutral corner: painted add-on parts share the car's paint
// material (and so its decals) but wear none.
MeshData WithoutDecals(MeshData piece);

}  // namespace content::car

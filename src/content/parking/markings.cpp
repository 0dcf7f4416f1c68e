/*
 * Turns a layout's bays, lines and arrows into flat meshes just above the ground and gathers them
 * into one object with a white and a yellow part. Bays and arrows are laid out in their own across
 * and along units and placed through their pose, so one shape serves every heading.
 */
#include "content/parking/markings.h"

#include "content/car/mesh_shapes.h"
#include "content/parking/parking_meshes.h"

namespace content::parking {

engine::MeshData BayLinesMesh(const Bay& bay, float y) {
  engine::MeshData mesh;
  const GroundPose& p = bay.pose;
  float hw = 0.5f * bay.width, hl = 0.5f * bay.length;
  for (float side : {-hw, hw}) car::Append(mesh, Stripe(p.Local(side, -hl), p.Local(side, hl), kLineWidth, y));
  // An end line reaches half a line width past both side lines to fill the outer corners: for a
  // 3.2 m bay it runs from -1.66 to 1.66, flush with the sides' outer edges.
  auto end = [&](float along) {
    car::Append(mesh, Stripe(p.Local(-hw - 0.5f * kLineWidth, along), p.Local(hw + 0.5f * kLineWidth, along),
                             kLineWidth, y));
  };
  if (bay.lines == BayLines::Front || bay.lines == BayLines::Both) end(hl);
  if (bay.lines == BayLines::Back || bay.lines == BayLines::Both) end(-hl);
  return mesh;
}

engine::MeshData ArrowMesh(const GroundPose& pose, float length, float y) {
  // Shaft and head in the arrow's own (across, along) units of a 3 m arrow, counter-clockwise
  // seen from above, so the face points up.
  const float s = length / 3.0f;
  std::vector<Vector2> outline = {{-0.17f, -1.5f}, {0.17f, -1.5f}, {0.17f, 0.3f}, {0.55f, 0.3f},
                                  {0.0f, 1.5f},    {-0.55f, 0.3f}, {-0.17f, 0.3f}};
  engine::MeshData mesh;
  std::vector<std::uint32_t> corners;
  for (const Vector2& p : outline) {
    Vector2 w = pose.Local(p.x * s, p.y * s);
    corners.push_back(car::AddVertex(mesh, {w.x, y, w.y}, {0, 1, 0}, p));
  }
  // The triangulation numbers the outline's points, so each index is mapped through `corners` to
  // the vertex added for it.
  for (std::uint32_t i : car::TriangulatePolygon(outline)) mesh.indices.push_back(corners[i]);
  return mesh;
}

engine::GameObject* BuildMarkings(const Layout& layout, engine::Transform* parent) {
  car::MeshBuilder paint(2);  // white, yellow
  for (const auto* bays : {&layout.spots, &layout.parked, &layout.empty}) {
    for (const Bay& bay : *bays) paint.Add(0, BayLinesMesh(bay));
  }
  for (const PaintLine& line : layout.lines) paint.Add(line.yellow ? 1 : 0, Stripe(line.a, line.b, line.width, kPaintY));
  for (const GroundPose& arrow : layout.arrows) paint.Add(0, ArrowMesh(arrow, 3.0f));
  const ParkingMaterials& m = ParkingMaterials::Get();
  // The materials must stay in the order of the builder's parts, 0 white and 1 yellow.
  return DrawnChild(parent, "Markings", paint, {m.paintWhite, m.paintYellow});
}

}  // namespace content::parking

/*
 * Provides the simple solids and ground shapes the parking scenery is made of, and the helpers
 * that attach them to scene objects. Boxes are built face by face with separate corners, which
 * keeps their edges sharp, while round shapes are profiles revolved about x and stood upright.
 * Flat shapes such as stripes all go through GroundPatch. DrawnChild is the last step, turning
 * collected parts into a placed child object with a renderer.
 */
#include "content/parking/parking_meshes.h"

#include <array>
#include <cmath>
#include <utility>

#include "content/car/mesh_shapes.h"
#include "engine/render/scene/mesh_renderer.h"

namespace content::parking {
namespace {

using car::AddQuad;
using car::AddVertex;

// Appends a flat four-cornered face; the corners may run either way, the face is turned to
// point along `normal`.
void AddFace(MeshData& mesh, std::array<Vector3, 4> corners, const Vector3& normal, const std::array<Vector2, 4>& uv) {
  std::array<int, 4> order{0, 1, 2, 3};
  // Reversing the order while keeping corner 0 flips the winding without changing the outline. The
  // corners must go round the edge of the face, not across it.
  if (glm::dot(car::TriangleNormal(corners[0], corners[1], corners[2]), normal) < 0) order = {0, 3, 2, 1};
  std::array<std::uint32_t, 4> v{};
  for (int i = 0; i < 4; ++i) {
    auto k = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
    // The texture coordinate is looked up with the same index as its corner, so flipping a face
    // does not shift its texture.
    v[static_cast<std::size_t>(i)] = AddVertex(mesh, corners[k], normal, uv[k]);
  }
  AddQuad(mesh, v[0], v[1], v[2], v[3]);
}

// The faces of a solid with eight corners: 0-3 the foot (counter-clockwise seen from above),
// 4-7 the top above them.
MeshData Hexahedron(const std::array<Vector3, 8>& c) {
  // Corner order within a face does not matter for direction: each normal is flipped if it points
  // towards the solid's middle, which holds for convex shapes. The normal comes from the two edges
  // at the face's first corner, so neither may have zero length.
  MeshData mesh;
  auto face = [&](int a, int b, int d, int e) {
    std::array<Vector3, 4> q{c[a], c[b], c[d], c[e]};
    Vector3 n = glm::normalize(glm::cross(q[1] - q[0], q[3] - q[0]));
    Vector3 middle = (c[0] + c[1] + c[2] + c[3] + c[4] + c[5] + c[6] + c[7]) / 8.0f;
    Vector3 faceMiddle = (q[0] + q[1] + q[2] + q[3]) / 4.0f;
    if (glm::dot(n, faceMiddle - middle) < 0) n = -n;
    float w = glm::length(q[1] - q[0]), h = glm::length(q[3] - q[0]);
    // Texture coordinates are in metres, measured along those two edges, so a texture keeps its
    // scale on boxes of different sizes.
    AddFace(mesh, q, n, {Vector2(0, 0), Vector2(w, 0), Vector2(w, h), Vector2(0, h)});
  };
  face(0, 1, 2, 3);
  face(4, 5, 6, 7);
  for (int i = 0; i < 4; ++i) {
    // The last side wraps round to corner 0: i = 3 gives the face 3, 0, 4, 7.
    int j = (i + 1) % 4;
    face(i, j, j + 4, i + 4);
  }
  return mesh;
}

}  // namespace

MeshData BoxMesh(const Vector3& size, const Vector3& center) {
  Vector3 h = size * 0.5f;
  std::array<Vector3, 8> c{};
  const float sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    c[static_cast<std::size_t>(i)] = center + Vector3(sx[i] * h.x, -h.y, sz[i] * h.z);
    c[static_cast<std::size_t>(i + 4)] = center + Vector3(sx[i] * h.x, h.y, sz[i] * h.z);
  }
  return Hexahedron(c);
}

// Stands on y = 0, centred in x and z. Only the width narrows towards the top; the length stays
// the same.
MeshData TaperedBox(float bottomWidth, float topWidth, float length, float height) {
  std::array<Vector3, 8> c{};
  const float sx[4] = {-1, 1, 1, -1}, sz[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i) {
    c[static_cast<std::size_t>(i)] = Vector3(sx[i] * bottomWidth * 0.5f, 0, sz[i] * length * 0.5f);
    c[static_cast<std::size_t>(i + 4)] = Vector3(sx[i] * topWidth * 0.5f, height, sz[i] * length * 0.5f);
  }
  return Hexahedron(c);
}

MeshData GroundPatch(const GroundRect& rect, float y, float uvPerMetre) {
  MeshData mesh;
  std::array<Vector3, 4> corners{};
  std::array<Vector2, 4> uv{};
  auto points = rect.Corners();
  for (std::size_t i = 0; i < 4; ++i) {
    corners[i] = Vector3(points[i].x, y, points[i].y);
    // Texture coordinates come from the ground position rather than the patch's own corners, so
    // neighbouring patches at the same scale continue one another's texture without a seam.
    uv[i] = points[i] * uvPerMetre;
  }
  AddFace(mesh, corners, Vector3(0, 1, 0), uv);
  return mesh;
}

MeshData Stripe(const Vector2& a, const Vector2& b, float width, float y) {
  Vector2 d = b - a;
  float length = glm::length(d);
  // A stripe this short has no usable direction, so the result is an empty mesh.
  if (length < 1e-4f) return {};
  return GroundPatch({(a + b) * 0.5f, HeadingOf(d), 0.5f * width, 0.5f * length}, y);
}

// The profile's last point lies on the axis and closes the top with a flat cap. There is no such
// point at y0, so the bottom stays open.
MeshData FrustumY(float bottomRadius, float topRadius, float y0, float y1, int segments) {
  // Revolved about x, then stood up: x becomes y.
  MeshData mesh = car::Revolve({{y0, bottomRadius}, {y1, topRadius}, {y1, 0.0f}}, segments, false, 30.0f);
  car::TransformMesh(mesh, car::Pose(Vector3(0), Vector3(0, 0, 90)));
  return mesh;
}

MeshData BallMesh(float radius, int rows, int segments, const Vector3& center, const Vector3& scale) {
  std::vector<Vector2> profile;
  for (int i = 0; i <= rows; ++i) {
    // Half a circle from one pole to the other: with rows = 2 the profile is (-radius, 0), (0,
    // radius), (radius, 0). rows must be at least 1, since it is the divisor.
    float a = engine::mathf::Pi * static_cast<float>(i) / static_cast<float>(rows);
    profile.push_back({-radius * std::cos(a), radius * std::sin(a)});
  }
  MeshData mesh = car::Revolve(profile, segments, false, 60.0f);
  car::TransformMesh(mesh, car::Pose(center, Vector3(0, 0, 90), scale));
  return mesh;
}

MeshData Placed(MeshData mesh, const Vector3& position, float heading) {
  car::TransformMesh(mesh, car::Pose(position, Vector3(0, heading, 0)));
  return mesh;
}

engine::MeshRenderer* Draw(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<MaterialPtr> materials) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->sharedMaterials = std::move(materials);
  return renderer;
}

engine::GameObject* DrawnChild(engine::Transform* parent, std::string name, const car::MeshBuilder& parts,
                               std::vector<MaterialPtr> materials, const GroundPose& pose) {
  // The name is passed on unmoved here because the mesh built below needs it too, and only that
  // last use may move it.
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  object->transform()->setLocalPosition(pose.Position());
  object->transform()->setLocalRotation(pose.Rotation());
  Draw(object, parts.Build(std::move(name)), std::move(materials));
  return object;
}

}  // namespace content::parking

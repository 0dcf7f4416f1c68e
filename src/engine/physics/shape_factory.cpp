#include "engine/physics/shape_factory.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"

namespace engine {

namespace {
constexpr float kMinExtent = 1e-3f;     // thinner shapes are thickened to this half size
constexpr float kDefaultMargin = 0.04f; // Bullet's collision margin, kept inside boxes
constexpr float kHullMargin = 0.01f;    // hulls grow by their margin, so keep it small

float MaxAbs(const Vector3& v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

void BuildBox(const ShapeDesc& d, const Vector3& scale, ShapeStorage& out) {
  Vector3 half = glm::max(glm::abs(d.size * scale) * 0.5f, Vector3(kMinExtent));
  auto box = std::make_unique<btBoxShape>(ToBullet(half));
  box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
  out.volume = 8.0f * half.x * half.y * half.z;
  out.shape = std::move(box);
}

void BuildSphere(const ShapeDesc& d, const Vector3& scale, ShapeStorage& out) {
  float r = std::max(std::fabs(d.radius) * MaxAbs(scale), kMinExtent);
  out.volume = 4.0f / 3.0f * mathf::Pi * r * r * r;
  out.shape = std::make_unique<btSphereShape>(r);
}

void BuildCapsule(const ShapeDesc& d, const Vector3& scale, ShapeStorage& out) {
  int axis = std::clamp(d.direction, 0, 2);
  Vector3 s = glm::abs(scale);
  float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float r = std::max(std::fabs(d.radius) * across, kMinExtent);
  float cylinder = std::max(std::fabs(d.height) * s[axis] - 2.0f * r, 0.0f);
  out.volume = mathf::Pi * r * r * cylinder + 4.0f / 3.0f * mathf::Pi * r * r * r;
  if (axis == 0) {
    out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
  } else if (axis == 2) {
    out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
  } else {
    out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

void BuildHull(const std::vector<Vector3>& positions, const Vector3& scale, ShapeStorage& out) {
  auto hull = std::make_unique<btConvexHullShape>();
  Vector3 lo(INFINITY), hi(-INFINITY);
  for (const Vector3& p : positions) {
    Vector3 q = p * scale;
    hull->addPoint(ToBullet(q), false);
    lo = glm::min(lo, q);
    hi = glm::max(hi, q);
  }
  hull->recalcLocalAabb();
  hull->setMargin(kHullMargin);
  Vector3 extent = glm::max(hi - lo, Vector3(2 * kMinExtent));
  out.volume = extent.x * extent.y * extent.z;
  out.shape = std::move(hull);
}

bool BuildTriangles(const ShapeDesc& d, const Vector3& scale, ShapeStorage& out) {
  const auto& positions = *d.positions;
  const auto& indices = *d.indices;
  if (indices.size() < 3 || indices.size() % 3 != 0) return false;
  for (std::uint32_t i : indices) {
    if (i >= positions.size()) return false;
  }
  out.vertices.clear();
  out.vertices.reserve(positions.size() * 3);
  for (const Vector3& p : positions) {
    Vector3 q = p * scale;
    out.vertices.insert(out.vertices.end(), {q.x, q.y, q.z});
  }
  out.indices.assign(indices.begin(), indices.end());
  out.mesh = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(out.indices.size() / 3), out.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(positions.size()), out.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  out.shape = std::make_unique<btBvhTriangleMeshShape>(out.mesh.get(), true);
  out.volume = 0;
  return true;
}
}  // namespace

void BuildShape(const ShapeDesc& desc, const Vector3& scale, bool bodyPart, ShapeStorage& out,
                std::string_view objectName) {
  out.shape.reset();
  out.mesh.reset();
  out.vertices.clear();
  out.indices.clear();
  out.center = desc.center;
  out.scale = scale;
  out.volume = 0;
  switch (desc.kind) {
    case ShapeKind::Box:
      BuildBox(desc, scale, out);
      break;
    case ShapeKind::Sphere:
      BuildSphere(desc, scale, out);
      break;
    case ShapeKind::Capsule:
      BuildCapsule(desc, scale, out);
      break;
    case ShapeKind::ConvexMesh:
    case ShapeKind::TriangleMesh: {
      if (!desc.positions || desc.positions->empty()) {
        Log::Warning("the mesh collider on '{}' has no positions; it takes no part in physics", objectName);
        return;
      }
      if (desc.kind == ShapeKind::TriangleMesh && bodyPart) {
        Log::Warning("the mesh collider on '{}' belongs to a body, which needs a convex mesh; using its hull",
                     objectName);
      }
      if (desc.kind == ShapeKind::ConvexMesh || bodyPart) {
        BuildHull(*desc.positions, scale, out);
      } else if (!desc.indices || !BuildTriangles(desc, scale, out)) {
        Log::Warning("the mesh collider on '{}' has no valid triangles; it takes no part in physics", objectName);
        out.mesh.reset();
        out.shape.reset();
      }
      break;
    }
  }
}

}  // namespace engine

/*
 * Rings the airport with a solid fence and plants trees outside it and around the car park. Fence
 * and trees collect in separate area batches, each built after its last piece is added. The sides
 * and belts go round the same four corners, each with its own outward direction. Scatter comes
 * from a hash of a running tree number, so every run plants the same trees.
 */
#include <cmath>

#include "content/airport/airport_plan.h"
#include "content/airport/airport_shapes.h"
#include "content/airport/airside_props.h"
#include "content/airport/area_batches.h"
#include "content/airport/solid.h"
#include "content/parking/parking_meshes.h"

namespace content::airport {
namespace {

using parking::BoxMesh;
using parking::FrustumY;

constexpr float kFenceHeight = 2.6f;
constexpr float kPostSpacing = 5.0f;
constexpr float kRailSpan = 50.0f;
// The fence's colliders reach this far outwards from the fence line: from inside it is a wall as
// thick as the car is long, which nothing passes.
constexpr float kColliderDepth = 6.0f;

// A repeatable jitter in -1..1 for the i-th item.
float Jitter(int i, int salt) {
  // Only the fraction of the large product is kept, from 0 up to 1, and stretched to -1..1.
  // Different salts give one item unrelated values.
  const float v = std::sin(static_cast<float>(i) * 12.9898f + static_cast<float>(salt) * 78.233f) * 43758.547f;
  return 2.0f * (v - std::floor(v)) - 1.0f;
}

// One side of the fence from a to b, posts and three rails, and its collider reaching outwards
// (`outwards` is the unit direction away from the airport).
void AddFenceSide(AreaBatches& parts, engine::Transform* solids, const Vector2& a, const Vector2& b,
                  const Vector2& outwards) {
  // The ends must differ, as the length divides here. The side must also run along x or z, because
  // its collider is a box without a turn.
  const float length = glm::distance(a, b);
  const Vector2 along = (b - a) / length;
  // The small tolerance keeps the last post when rounding carries `d` just past the end.
  for (float d = 0.0f; d <= length + 0.01f; d += kPostSpacing) {
    const Vector2 p = a + along * d;
    parts.Add(0, BoxMesh({0.12f, kFenceHeight, 0.12f}, {p.x, 0.5f * kFenceHeight, p.y}));
  }
  const float heading = parking::HeadingOf(along);
  // A side of 120 m gets rails of 50, 50 and 20 m. The tolerance here stops a sliver of rail at
  // the end.
  for (float d = 0.0f; d < length - 0.01f; d += kRailSpan) {
    const float span = std::min(kRailSpan, length - d);
    const Vector2 middle = a + along * (d + 0.5f * span);
    for (float y : {0.9f, 1.75f, kFenceHeight - 0.05f}) {
      // Only the top rail, at 2.55 m, is metal; the two lower ones are reflective white.
      parts.Add(y > 2.0f ? 0 : 1, parking::Placed(BoxMesh({0.05f, 0.05f, span}, {0, y, 0}), {middle.x, 0, middle.y}, heading));
    }
  }
  // Moving the box out by half its depth puts its inner face on the fence line. The extra 6 m at
  // each end fills the outer corners, where two sides would otherwise leave a gap.
  const Vector2 middle = 0.5f * (a + b) + outwards * (0.5f * kColliderDepth);
  const bool alongX = std::abs(along.x) > 0.5f;
  const Vector3 size = alongX ? Vector3(length + 2 * kColliderDepth, 3.0f, kColliderDepth)
                              : Vector3(kColliderDepth, 3.0f, length + 2 * kColliderDepth);
  AddSolid(solids, "Fence", {middle.x, middle.y, 0}, size);
}

// The parts overlap in height, so no gap shows: at scale 1 the lower skirt starts at 1.1 m, below
// the trunk's top at 1.4 m, and the upper cone starts inside the skirt.
void AddConifer(AreaBatches& parts, const Vector2& at, float scale) {
  const Vector3 base(at.x, 0, at.y);
  parts.Add(0, Posed(FrustumY(0.22f * scale, 0.14f * scale, 0, 1.4f * scale, 5), base));
  parts.Add(1, Posed(FrustumY(2.0f * scale, 0.5f * scale, 1.1f * scale, 4.2f * scale, 7), base));
  parts.Add(1, Posed(FrustumY(1.4f * scale, 0.0f, 3.5f * scale, 7.4f * scale, 7), base));
}

// At scale 1 the crown reaches down to about 1.5 m and hides the trunk's top at 2.6 m.
void AddRoundTree(AreaBatches& parts, const Vector2& at, float scale) {
  const Vector3 base(at.x, 0, at.y);
  parts.Add(0, Posed(FrustumY(0.2f * scale, 0.12f * scale, 0, 2.6f * scale, 5), base));
  parts.Add(2, parking::BallMesh(1.9f * scale, 4, 7, base + Vector3(0, 3.6f * scale, 0), {1, 1.1f, 1}));
}

}  // namespace

void BuildPerimeter(engine::Transform* parent) {
  const parking::ParkingMaterials& lot = parking::ParkingMaterials::Get();
  engine::GameObject* perimeter = engine::GameObject::Create("Perimeter", parent);
  engine::Transform* solids = engine::GameObject::Create("Solids", perimeter->transform())->transform();

  AreaBatches fence("Fence", {lot.metal, lot.reflectiveWhite}, 100.0f, 260.0f);
  const Area& f = kFence;
  AddFenceSide(fence, solids, {f.x0, f.z0}, {f.x1, f.z0}, {0, -1});
  AddFenceSide(fence, solids, {f.x1, f.z0}, {f.x1, f.z1}, {1, 0});
  AddFenceSide(fence, solids, {f.x1, f.z1}, {f.x0, f.z1}, {0, 1});
  AddFenceSide(fence, solids, {f.x0, f.z1}, {f.x0, f.z0}, {-1, 0});
  fence.Build(perimeter->transform());

  AreaBatches trees("Trees", {lot.trunk, lot.leaves, lot.leavesLight}, 150.0f, 480.0f);
  int i = 0;
  auto belt = [&](const Vector2& a, const Vector2& b, const Vector2& outwards) {
    const float length = glm::distance(a, b);
    for (float d = 0.0f; d < length; d += 14.0f) {
      for (float row : {22.0f, 36.0f}) {
        ++i;
        // Jitter moves a tree up to 5 m across its row and 4 m along it. The rows thus keep to
        // 17..27 m and 31..41 m from the fence, beyond its 6 m collider, and need no colliders.
        const Vector2 at = a + (b - a) * (d / length) + outwards * (row + 5.0f * Jitter(i, 1)) +
                           (b - a) / length * (4.0f * Jitter(i, 2));
        const float scale = 1.1f + 0.3f * Jitter(i, 3);
        // Each step plants two trees, so even numbers fall in the outer row, and the round trees
        // with them.
        if (i % 4 == 0) {
          AddRoundTree(trees, at, scale);
        } else {
          AddConifer(trees, at, scale);
        }
      }
    }
  };
  belt({f.x0, f.z0}, {f.x1, f.z0}, {0, -1});
  belt({f.x1, f.z0}, {f.x1, f.z1}, {1, 0});
  belt({f.x1, f.z1}, {f.x0, f.z1}, {0, 1});
  belt({f.x0, f.z1}, {f.x0, f.z0}, {-1, 0});
  // Round trees around the car park and down the middle of its aisle; inside the fence the car
  // can reach them, so their trunks are solid.
  auto landside = [&](const Vector2& at, float scale) {
    AddRoundTree(trees, at, scale);
    AddSolid(solids, "Tree", {at.x, at.y, 0}, {0.7f * scale, 3.0f, 0.7f * scale});
  };
  for (float x = kCarPark.x0; x <= kCarPark.x1; x += 12.0f) {
    // The count runs on from the belts. Both trees of a step share it, and their different salts
    // keep their sizes apart.
    ++i;
    landside({x, kCarPark.z1 + 5.0f}, 0.9f + 0.2f * Jitter(i, 4));
    // The aisle's row is shifted by half a step against the outer one.
    landside({x + 6.0f, kCarPark.z0 + 31.0f}, 0.8f + 0.2f * Jitter(i, 5));
  }
  for (float z = kCarPark.z0 + 4.0f; z <= kCarPark.z1; z += 10.0f) {
    ++i;
    landside({kCarPark.x0 - 5.0f, z}, 0.9f + 0.2f * Jitter(i, 6));
    landside({kCarPark.x1 + 5.0f, z}, 0.9f + 0.2f * Jitter(i, 7));
  }
  trees.Build(perimeter->transform());
}

}  // namespace content::airport

/*
 * Builds the scene objects of drift arenas and barrier maps from their plain data. BuildArena and
 * BuildBarrierMap are separate entry points: the first makes the start pose, circles and paint,
 * and walls come only from the second. In both, helpers add pieces to a MeshBuilder under a part
 * number, and the result is drawn as a child whose material list must follow the same numbering.
 * Ground points are Vector2 with the world's z held in y.
 */
#include "content/drift/arena_builder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/car/mesh_builder.h"
#include "content/parking/layout_builder.h"
#include "content/parking/markings.h"
#include "content/parking/parking_materials.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/props.h"
#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"
#include "game/levels/car_position.h"

namespace content::drift {

namespace {

using parking::BoxMesh;
using parking::FrustumY;
using parking::Placed;
using parking::Stripe;
using parking::Vector3;

constexpr float kTwoPi = 6.2831853f;
constexpr float kLineWidth = 0.3f;
constexpr float kTyreRadius = 0.36f;
// Just over a stack's width of 2 x 0.36 = 0.72, so neighbours nearly touch.
constexpr float kTyrePitch = 0.74f;   // m between stack centres
constexpr float kTyreHeight = 0.8f;   // a stack of three
constexpr float kBlockLength = 2.9f;  // concrete blocks with a little gap
constexpr float kBlockHeight = 0.85f;
constexpr float kRunThickness = 0.8f;

Vector2 Around(const game::DriftCircle& c, float angle) {
  return {c.centre.x + c.radius * std::cos(angle), c.centre.z + c.radius * std::sin(angle)};
}

// The circle's line in dashes, chevrons on it pointing the way round, a disc of yellow at its
// clipping point.
void PaintCircle(car::MeshBuilder& paint, const game::DriftCircle& c) {
  const float y = parking::kPaintY;
  constexpr int kDashes = 40;
  for (int i = 0; i < kDashes; ++i) {
    // Each dash has 360 / 40 = 9 degrees to itself: 5.4 painted as a straight chord, 3.6 left
    // open.
    const float a = kTwoPi * static_cast<float>(i) / kDashes;
    paint.Add(0, Stripe(Around(c, a), Around(c, a + 0.6f * kTwoPi / kDashes), kLineWidth, y));
  }
  const float way = c.turnLeft ? 1.0f : -1.0f;
  for (int i = 0; i < 6; ++i) {
    const float a = kTwoPi * (static_cast<float>(i) + 0.5f) / 6.0f;
    const Vector2 at = Around(c, a);
    const Vector2 outward = (at - Vector2(c.centre.x, c.centre.z)) / c.radius;
    // The outward direction turned by a quarter: at the +x side of a left-hand circle outward is
    // (1, 0) and ahead (0, 1), towards +z. For a right-hand circle, way = -1 reverses it.
    const Vector2 ahead = Vector2(-outward.y, outward.x) * way;
    // A chevron: two strokes meeting ahead of the line.
    const Vector2 tip = at + ahead * 1.2f;
    paint.Add(1, Stripe(tip, tip - ahead * 1.4f + outward * 1.1f, 0.35f, y));
    paint.Add(1, Stripe(tip, tip - ahead * 1.4f - outward * 1.1f, 0.35f, y));
  }
  paint.Add(1, Placed(FrustumY(1.2f, 1.2f, 0.0f, y, 16), Vector3(c.centre.x, 0, c.centre.z)));
}

// The start box round the car's start pose.
void PaintStart(car::MeshBuilder& paint, const GroundPose& start) {
  const float y = parking::kPaintY;
  const Vector2 a = start.Local(-1.6f, -2.8f), b = start.Local(1.6f, -2.8f), c = start.Local(1.6f, 2.8f),
                d = start.Local(-1.6f, 2.8f);
  paint.Add(0, Stripe(a, b, kLineWidth, y));
  paint.Add(0, Stripe(b, c, kLineWidth, y));
  paint.Add(0, Stripe(d, a, kLineWidth, y));
  // The side from c to d gets no white line; this bar lies 0.8 beyond it instead.
  paint.Add(1, Stripe(start.Local(-1.6f, 3.6f), start.Local(1.6f, 3.6f), 0.6f, y));
}

// The obstacle collider of a run: one box along it.
void RunCollider(engine::Transform* parent, const BarrierRun& run, int index) {
  const Vector2 along = run.b - run.a;
  const float length = glm::length(along);
  // A run this short has no usable direction to take a heading from, so it gets no collider.
  if (length < 0.01f) return;
  const Vector2 middle = 0.5f * (run.a + run.b);
  const bool tyres = run.kind == BarrierKind::Tyres;
  engine::GameObject* object =
      engine::GameObject::Create((tyres ? "TyreWall" : "ConcreteWall") + std::to_string(index), parent);
  object->tag = game::Const::OBSTACLE_TAG;
  const GroundPose pose{middle.x, middle.y, parking::HeadingOf(along)};
  object->transform()->setLocalPosition(pose.Position());
  object->transform()->setLocalRotation(pose.Rotation());
  const float height = tyres ? kTyreHeight : kBlockHeight;
  auto* box = object->AddComponent<engine::BoxCollider>();
  // The box's z axis lies along the run. Tyre stacks are centred on the run's ends and stick out
  // by their radius, so a 10 m tyre run gets a box 10.72 m long.
  box->setSize({kRunThickness, height, length + (tyres ? 2.0f * kTyreRadius : 0.0f)});
  box->setCenter({0, 0.5f * height, 0});
}

// Stacks of tyres along the run, every third one painted, red and white in turn. Six-sided and
// one mesh piece each: a pad's walls hold about a thousand of them.
void AddTyres(car::MeshBuilder& tyres, const BarrierRun& run, int& stack) {
  const Vector2 along = run.b - run.a;
  const float length = glm::length(along);
  // Rounding the count adapts the spacing to the run: 10 / 0.74 = 13.5 gives 14 stacks about 0.71
  // m apart. Even a very short run gets one.
  const int count = std::max(1, static_cast<int>(std::round(length / kTyrePitch)));
  // The run's last stack is the next run's first.
  for (int i = 0; i < count; ++i) {
    const Vector2 at = run.a + along * (static_cast<float>(i) / static_cast<float>(count));
    // Stacks 0 and 1 are plain, 2 is red, 3 and 4 plain, 5 white, and 8 red again. The counter
    // belongs to the whole map, so the pattern carries on from run to run.
    const int paint = stack % 3 != 2 ? 0 : (stack / 3) % 2 == 0 ? 1 : 2;
    tyres.Add(paint, Placed(FrustumY(kTyreRadius, kTyreRadius, 0.0f, kTyreHeight, 6), Vector3(at.x, 0, at.y)));
    ++stack;
  }
}

// Concrete blocks along the run, sloped sides, a red and white stripe on every other block.
void AddBlocks(car::MeshBuilder& blocks, const BarrierRun& run, int& block) {
  const Vector2 along = run.b - run.a;
  const float length = glm::length(along);
  const int count = std::max(1, static_cast<int>(std::round(length / kBlockLength)));
  // The blocks stretch or shrink to fill the run: 10 / 2.9 = 3.4 gives 3 blocks with 3.33 m each,
  // placed at the middle of their shares.
  const float each = length / static_cast<float>(count);
  const float heading = parking::HeadingOf(along);
  for (int i = 0; i < count; ++i) {
    const Vector2 at = run.a + along * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    const Vector3 base(at.x, 0, at.y);
    // The 0.06 taken off the length is the gap between neighbours.
    blocks.Add(0, Placed(parking::TaperedBox(0.62f, 0.24f, each - 0.06f, kBlockHeight), base, heading));
    // Even blocks get part 1 (red) and odd ones part 2 (white), counted through the whole map like
    // the stacks.
    blocks.Add(block % 2 == 0 ? 1 : 2, Placed(BoxMesh({0.26f, 0.05f, each - 0.1f}, {0, kBlockHeight + 0.02f, 0}),
                                              base, heading));
    ++block;
  }
}

}  // namespace

engine::GameObject* BuildArena(const Arena& arena, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(arena.name, parent);
  parking::PosedChild(root->transform(), "CarPosition", arena.start)->AddComponent<game::CarPosition>();
  root->AddComponent<game::DriftCircles>()->circles = arena.circles;
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder paint(2);  // white, yellow
  for (const game::DriftCircle& c : arena.circles) PaintCircle(paint, c);
  PaintStart(paint, arena.start);
  // The order matches the part numbers PaintCircle and PaintStart use: 0 for white, 1 for yellow.
  parking::DrawnChild(root->transform(), "Paint", paint, {m.paintWhite, m.paintYellow});
  // Map 0 has only the wall round the pad, so a cone at a circle's centre cannot collide with a
  // barrier there.
  if (arena.barrierMap == 0) {
    engine::GameObject* cones = parking::PosedChild(root->transform(), "Cones");
    for (const game::DriftCircle& c : arena.circles) {
      parking::BuildProp({parking::PropKind::Cone, {c.centre.x, c.centre.z, 0.0f}, {}}, cones->transform());
    }
  }
  return root;
}

engine::GameObject* BuildBarrierMap(const BarrierMap& map, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(map.name, parent);
  const parking::ParkingMaterials& m = parking::ParkingMaterials::Get();
  car::MeshBuilder tyres(3);   // rubber, red band, white band
  car::MeshBuilder blocks(3);  // concrete, red stripe, white stripe
  // The first two run on across the runs for the colour patterns, and also tell at the end whether
  // each mesh has anything in it. The third only numbers the collider names, from 1.
  int stack = 0, block = 0, index = 0;
  engine::GameObject* colliders = parking::PosedChild(root->transform(), "Colliders");
  for (const BarrierRun& run : map.runs) {
    if (run.kind == BarrierKind::Tyres) {
      AddTyres(tyres, run, stack);
    } else {
      AddBlocks(blocks, run, block);
    }
    RunCollider(colliders->transform(), run, ++index);
  }
  if (stack > 0) parking::DrawnChild(root->transform(), "Tyres", tyres, {m.rubber, m.barrierRed, m.reflectiveWhite});
  if (block > 0) {
    parking::DrawnChild(root->transform(), "Concrete", blocks, {m.concrete, m.barrierRed, m.reflectiveWhite});
  }
  return root;
}

}  // namespace content::drift

#include <cmath>

#include "content/car/car_dimensions.h"
#include "content/car/car_mesh_parts.h"
#include "content/car/mesh_shapes.h"

namespace content::car::parts {
namespace {

constexpr int Slot(BodySlot s) { return static_cast<int>(s); }
constexpr int Slot(BootSlot s) { return static_cast<int>(s); }

constexpr float kDriverX = -0.36f;  // left-hand drive

void AddSeat(MeshBuilder& body, float x, const CarDetail& detail) {
  const int bevel = BevelSteps(detail, 2);
  const int seat = Slot(BodySlot::Seat);
  body.Add(seat, BevelBox({0.48f, 0.13f, 0.50f}, 0.045f, bevel), Pose({x, 0.42f, -0.22f}));
  body.Add(seat, BevelBox({0.48f, 0.62f, 0.12f}, 0.05f, bevel), Pose({x, 0.78f, -0.52f}, Vector3(-12, 0, 0)));
  body.Add(seat, BevelBox({0.26f, 0.19f, 0.10f}, 0.045f, bevel), Pose({x, 1.17f, -0.60f}, Vector3(-10, 0, 0)));
  body.Add(Slot(BodySlot::Body), BevelBox({0.42f, 0.10f, 0.46f}, 0.02f, bevel), Pose({x, 0.31f, -0.22f}));
}

void AddSteeringWheel(MeshBuilder& body, const CarDetail& detail) {
  const int bevel = BevelSteps(detail, 2);
  const Vector3 hub(kDriverX, 0.86f, 0.14f);
  // The wheel's axle leans back towards the driver.
  const engine::Quaternion tilt = engine::AngleAxis(24.0f, {1, 0, 0}) * engine::AngleAxis(90.0f, {0, 1, 0});
  body.Add(Slot(BodySlot::Body), Torus(0.185f, 0.017f, RoundSegments(detail, 40), RoundSegments(detail, 8)), Pose(hub, tilt));
  body.Add(Slot(BodySlot::Body), CylinderX(0.05f, -0.02f, 0.03f, RoundSegments(detail, 20)), Pose(hub, tilt));
  for (float angle : {90.0f, 180.0f, 270.0f}) {
    engine::Quaternion spoke = tilt * engine::AngleAxis(angle, {1, 0, 0});
    body.Add(Slot(BodySlot::Body), BevelBox({0.02f, 0.16f, 0.04f}, 0.008f, bevel),
             Pose(hub + spoke * Vector3(0, 0.09f, 0), spoke));
  }
  // Column into the dashboard.
  body.Add(Slot(BodySlot::Interior), CylinderX(0.035f, -0.30f, 0.0f, RoundSegments(detail, 16)), Pose(hub, tilt));
}

}  // namespace

void AddCabin(MeshBuilder& body, const CarDetail& detail) {
  const int bevel = BevelSteps(detail, 2);
  const int interior = Slot(BodySlot::Interior);
  // Dashboard across the car under the windscreen, and the hood over the gauges.
  body.Add(interior, ExtrudeX({{0.84f, 0.90f}, {0.62f, 0.945f}, {0.44f, 0.955f}, {0.38f, 0.90f}, {0.37f, 0.78f},
                               {0.42f, 0.66f}, {0.56f, 0.56f}, {0.84f, 0.52f}},
                              -0.72f, 0.72f));
  body.Add(interior, BevelBox({0.38f, 0.07f, 0.16f}, 0.03f, bevel), Pose({kDriverX, 0.975f, 0.47f}, Vector3(-6, 0, 0)));
  body.Add(Slot(BodySlot::Body), BevelBox({0.30f, 0.09f, 0.02f}, 0.01f, bevel), Pose({kDriverX, 0.90f, 0.385f}, Vector3(-20, 0, 0)));
  // Centre console with the gear lever.
  body.Add(interior, BevelBox({0.22f, 0.24f, 0.62f}, 0.04f, bevel), Pose({0, 0.38f, 0.16f}));
  body.Add(Slot(BodySlot::Body), BevelBox({0.03f, 0.16f, 0.03f}, 0.01f, bevel), Pose({0, 0.55f, 0.10f}, Vector3(-12, 0, 0)));
  body.Add(Slot(BodySlot::Body), BevelBox({0.05f, 0.05f, 0.05f}, 0.022f, BevelSteps(detail, 4)), Pose({0, 0.63f, 0.085f}));
  AddSteeringWheel(body, detail);
  AddSeat(body, kDriverX, detail);
  AddSeat(body, -kDriverX, detail);
  // Rear bench.
  const int seat = Slot(BodySlot::Seat);
  body.Add(seat, BevelBox({1.22f, 0.14f, 0.48f}, 0.05f, bevel), Pose({0, 0.43f, -0.98f}));
  body.Add(seat, BevelBox({1.22f, 0.56f, 0.12f}, 0.05f, bevel), Pose({0, 0.74f, -1.24f}, Vector3(-14, 0, 0)));
  // Parcel shelf under the rear window, and the wall between the cabin and the engine.
  body.Add(interior, BevelBox({1.36f, 0.02f, 0.26f}, 0.008f, bevel), Pose({0, 0.94f, -1.42f}));
  body.Add(interior, BevelBox({1.44f, 0.68f, 0.02f}, 0.005f, bevel), Pose({0, 0.58f, 0.83f}));
  // Rear-view mirror at the top of the windscreen.
  body.Add(Slot(BodySlot::Body), BevelBox({0.22f, 0.06f, 0.025f}, 0.012f, bevel), Pose({0, 1.27f, 0.16f}, Vector3(20, 0, 0)));
  body.Add(Slot(BodySlot::Body), BevelBox({0.02f, 0.06f, 0.02f}, 0.006f, bevel), Pose({0, 1.31f, 0.14f}));
}

void AddBootCavity(MeshBuilder& body) {
  // Open-topped box under the lid: floor and four walls, all facing inwards.
  const float x0 = -0.68f, x1 = 0.68f, y0 = 0.46f, y1 = 0.95f, zFront = -1.55f, zRear = -1.96f;
  MeshData box;
  auto quad = [&](Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    Vector3 n = glm::normalize(TriangleNormal(a, b, c));
    AddQuad(box, AddVertex(box, a, n), AddVertex(box, b, n), AddVertex(box, c, n), AddVertex(box, d, n));
  };
  quad({x0, y0, zRear}, {x1, y0, zRear}, {x1, y0, zFront}, {x0, y0, zFront});      // floor, facing up
  quad({x0, y0, zFront}, {x1, y0, zFront}, {x1, y1, zFront}, {x0, y1, zFront});    // front wall, facing back
  quad({x1, y0, zRear}, {x0, y0, zRear}, {x0, y1, zRear}, {x1, y1, zRear});        // rear wall, facing forward
  quad({x0, y0, zRear}, {x0, y0, zFront}, {x0, y1, zFront}, {x0, y1, zRear});      // left wall, facing right
  quad({x1, y0, zFront}, {x1, y0, zRear}, {x1, y1, zRear}, {x1, y1, zFront});      // right wall, facing left
  body.Add(Slot(BodySlot::Interior), box);
}

void AddBootInside(MeshBuilder& boot, int variant) {
  if (variant == 0) {
    boot.Add(Slot(BootSlot::Carpet), BevelBox({1.30f, 0.03f, 0.38f}, 0.01f), Pose({0, 0.475f, -1.76f}));
    // Round cover of the spare wheel well, and a small first-aid box.
    boot.Add(Slot(BootSlot::Body), CylinderX(0.16f, -0.01f, 0.01f, 32), Pose({0.15f, 0.49f, -1.76f}, Vector3(0, 0, 90)));
    boot.Add(Slot(BootSlot::Chrome), BevelBox({0.26f, 0.09f, 0.12f}, 0.015f), Pose({-0.42f, 0.535f, -1.66f}, Vector3(0, 12, 0)));
    return;
  }
  // A speaker box against the rear wall with two woofers facing up, and an amplifier.
  boot.Add(Slot(BootSlot::Carpet), BevelBox({1.30f, 0.03f, 0.38f}, 0.01f), Pose({0, 0.475f, -1.76f}));
  boot.Add(Slot(BootSlot::Body), BevelBox({1.0f, 0.28f, 0.24f}, 0.02f), Pose({0, 0.63f, -1.82f}));
  for (float x : {-0.25f, 0.25f}) {
    const Vector3 top(x, 0.772f, -1.82f);
    boot.Add(Slot(BootSlot::Chrome), Torus(0.10f, 0.008f, 32, 6), Pose(top, Vector3(0, 0, 90)));
    boot.Add(Slot(BootSlot::Under), DiscX(0.095f, 0.0f, 32), Pose(top, Vector3(0, 0, 90)));
    boot.Add(Slot(BootSlot::Chrome), DiscX(0.03f, 0.004f, 16), Pose(top, Vector3(0, 0, 90)));
  }
  boot.Add(Slot(BootSlot::Body), BevelBox({0.42f, 0.06f, 0.24f}, 0.01f), Pose({0, 0.52f, -1.62f}));
  for (int k = -4; k <= 4; ++k) {
    boot.Add(Slot(BootSlot::Chrome), BevelBox({0.008f, 0.012f, 0.22f}, 0.002f),
             Pose({static_cast<float>(k) * 0.045f, 0.556f, -1.62f}));
  }
}

}  // namespace content::car::parts

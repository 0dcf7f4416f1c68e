/*
 * Builds the decoration that stands around a parking lot, and the sun and sky above it. Each group
 * function fills a MeshBuilder whose slot numbers stand for materials, then passes it to
 * DrawnChild with the materials in slot order, so a slot that is added or moved has to change in
 * both places. Positions are measured outwards from kLotHalfSize, and variety comes from Jitter,
 * which depends on its arguments alone, so a rebuilt scene looks the same. BuildSun also writes
 * the scene-wide ambient light.
 */
#include "content/parking/scenery.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/car/mesh_shapes.h"
#include "content/parking/parking_meshes.h"
#include "content/parking/parking_world.h"
#include "engine/render/scene/light.h"

namespace content::parking {
namespace {

using car::MeshBuilder;

// A repeatable jitter in -1..1 for the i-th item.
float Jitter(int i, int salt) {
  // The large factor makes neighbouring items land on unrelated fractions; a different `salt`
  // gives the same item another independent-looking value.
  float v = std::sin(static_cast<float>(i * 12.9898 + salt * 78.233)) * 43758.547f;
  // Subtracting the floor leaves 0 up to 1 for negative sines too, which is then stretched to -1
  // up to 1.
  return 2.0f * (v - std::floor(v)) - 1.0f;
}

// Points every `spacing` metres around a square of half size `half`, starting at a corner.
std::vector<Vector2> AroundSquare(float half, float spacing) {
  std::vector<Vector2> points;
  // The spacing is rounded so that a whole number of gaps fits each side: half 42.5 with spacing
  // 7.5 gives 85 / 7.5 = 11.3, so 11 points a side, really 7.73 m apart.
  int perSide = std::max(1, static_cast<int>(std::lround(2 * half / spacing)));
  for (int side = 0; side < 4; ++side) {
    GroundPose edge{0, 0, 90.0f * static_cast<float>(side)};
    for (int i = 0; i < perSide; ++i) {
      // `t` stops one gap short of +half, because that corner is the first point of another side;
      // including it would put two trees on one spot.
      float t = -half + 2 * half * static_cast<float>(i) / static_cast<float>(perSide);
      points.push_back(edge.Local(t, half));
    }
  }
  return points;
}

// The `y` of `at` is the ground's z, here and in the other helpers that take a Vector2.
void RoundTree(MeshBuilder& parts, const Vector2& at, float scale, int variant) {
  Vector3 base(at.x, 0, at.y);
  parts.Add(0, Placed(FrustumY(0.18f * scale, 0.11f * scale, 0, 2.4f * scale, 7), base));
  // The big and small crown balls swap the two leaf slots by parity: an even variant has its big
  // ball in slot 1 and its small one in 3 - 1 = 2, an odd one the reverse.
  int slot = variant % 2 == 0 ? 1 : 2;
  parts.Add(slot, BallMesh(1.7f * scale, 5, 9, base + Vector3(0, 3.4f * scale, 0), {1, 1.05f, 1}));
  parts.Add(3 - slot, BallMesh(1.0f * scale, 4, 8, base + Vector3(0.9f * scale, 2.9f * scale, 0.5f * scale)));
}

// The pieces overlap in height so that no gap shows: the trunk ends at 1.2 inside the lower cone
// (1.0 to 3.6), and the upper cone starts at 3.0. Every size is multiplied by `scale`, which keeps
// the foot on the ground.
void Conifer(MeshBuilder& parts, const Vector2& at, float scale) {
  Vector3 base(at.x, 0, at.y);
  parts.Add(0, Placed(FrustumY(0.15f * scale, 0.10f * scale, 0, 1.2f * scale, 6), base));
  parts.Add(1, Placed(FrustumY(1.5f * scale, 0.4f * scale, 1.0f * scale, 3.6f * scale, 8), base));
  parts.Add(1, Placed(FrustumY(1.05f * scale, 0.0f, 3.0f * scale, 6.2f * scale, 8), base));
}

// A building: walls, rows of windows on the two long faces and the ends, a flat roof edge.
struct Block {
  GroundPose pose;  // middle of the foot; the front faces along the heading
  float width, depth, height;
  // A slot of the caller's builder; AddBlock itself also uses slot 4 for windows and slot 5 for
  // the roof edge.
  int wallSlot;
  // Also sets the number of window rows; passing the full height gives a single row, as the
  // supermarket does.
  float floorHeight = 3.2f;
};

void AddBlock(MeshBuilder& parts, const Block& b) {
  auto at = [&](MeshData mesh) { return Placed(std::move(mesh), b.pose.Position(), b.pose.heading); };
  parts.Add(b.wallSlot, at(BoxMesh({b.width, b.height, b.depth}, {0, 0.5f * b.height, 0})));
  parts.Add(5, at(BoxMesh({b.width + 0.3f, 0.35f, b.depth + 0.3f}, {0, b.height + 0.1f, 0})));
  // Only whole floors count, and at least one: 16 m at 3.2 m gives five rows, the first centred at
  // 0.55 * 3.2 = 1.76 m.
  int floors = std::max(1, static_cast<int>(b.height / b.floorHeight));
  for (int f = 0; f < floors; ++f) {
    float y = b.floorHeight * (static_cast<float>(f) + 0.55f);
    // One window band per floor on each face, broken into panes by the wall between.
    int panes = std::max(1, static_cast<int>(b.width / 3.0f));
    // Panes sit in the middle of equal shares of the wall: a 34 m front has 11 shares of about
    // 3.09 m, so 1.8 m panes leave roughly 1.3 m of wall between them.
    for (int i = 0; i < panes; ++i) {
      float x = -0.5f * b.width + b.width * (static_cast<float>(i) + 0.5f) / static_cast<float>(panes);
      for (float side : {-1.0f, 1.0f}) {
        // The pane is centred on the wall's plane, so half its 0.06 m thickness stands out; a pane
        // flush with the wall would flicker against it.
        parts.Add(4, at(BoxMesh({1.8f, 1.4f, 0.06f}, {x, y, side * 0.5f * b.depth})));
      }
    }
    int sidePanes = std::max(1, static_cast<int>(b.depth / 3.5f));
    for (int i = 0; i < sidePanes; ++i) {
      float z = -0.5f * b.depth + b.depth * (static_cast<float>(i) + 0.5f) / static_cast<float>(sidePanes);
      for (float side : {-1.0f, 1.0f}) parts.Add(4, at(BoxMesh({0.06f, 1.4f, 1.6f}, {side * 0.5f * b.width, y, z})));
    }
  }
}

// A house with a pitched roof.
void AddHouse(MeshBuilder& parts, const GroundPose& pose, float width, float depth, int wallSlot) {
  auto at = [&](MeshData mesh) { return Placed(std::move(mesh), pose.Position(), pose.heading); };
  const float height = 3.0f;
  parts.Add(wallSlot, at(BoxMesh({width, height, depth}, {0, 0.5f * height, 0})));
  MeshData roof = TaperedBox(width + 0.6f, 0.2f, depth + 0.5f, 2.0f);
  // The inner Placed lifts the roof onto the walls in the house's own axes; `at` then moves and
  // turns it with the rest. Windows and door are put on the +depth face only, so the heading
  // decides which side shows them.
  parts.Add(5, at(Placed(std::move(roof), {0, height, 0})));
  for (float x : {-0.28f * width, 0.28f * width}) parts.Add(4, at(BoxMesh({1.2f, 1.2f, 0.06f}, {x, 1.7f, 0.5f * depth})));
  parts.Add(6, at(BoxMesh({1.0f, 2.1f, 0.08f}, {0, 1.05f, 0.5f * depth})));
}

}  // namespace

void BuildTrees(engine::Transform* parent) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  MeshBuilder parts(4);  // trunk, leaves, light leaves, hedge
  int i = 0;
  for (const Vector2& p : AroundSquare(kLotHalfSize + 8.5f, 7.5f)) {
    // The ring lies 42.5 m out and each axis shifts by at most 1.5 m, so trunks stay behind the
    // hedge line at 38.8 m. The scale below runs from 0.6 to 1.2.
    Vector2 at = p + Vector2(Jitter(i, 1), Jitter(i, 2)) * 1.5f;
    float scale = 0.9f + 0.3f * Jitter(i, 3);
    if (i % 3 == 2) {
      // Conifers use the darker leaves only.
      MeshBuilder conifer(2);
      Conifer(conifer, at, scale);
      parts.Add(0, conifer.Part(0));
      parts.Add(1, conifer.Part(1));
    } else {
      RoundTree(parts, at, scale, i);
    }
    ++i;
  }
  // Low hedges along the back of the pavement, with gaps for paths.
  const float hedgeLine = kLotHalfSize + 4.8f;
  for (int side = 0; side < 4; ++side) {
    GroundPose edge{0, 0, 90.0f * static_cast<float>(side)};
    // Two pieces a side, from -38.8 to -3 and from 3 to 38.8, leave a 6 m gap in the middle.
    for (float from : {-hedgeLine, 3.0f}) {
      float to = from < 0 ? -3.0f : hedgeLine;
      Vector2 c = edge.Local(0.5f * (from + to), hedgeLine);
      parts.Add(3, Placed(BoxMesh({to - from, 0.9f, 0.9f}, {0, 0.45f, 0}), {c.x, 0, c.y}, edge.heading));
    }
  }
  DrawnChild(parent, "Trees", parts, {m.trunk, m.leaves, m.leavesLight, m.hedge});
}

void BuildLampPosts(engine::Transform* parent) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  MeshBuilder parts(2);  // metal, glow
  const float ring = kLotHalfSize + 1.2f;
  for (int side = 0; side < 4; ++side) {
    GroundPose edge{0, 0, 90.0f * static_cast<float>(side)};
    for (int k = -2; k <= 2; ++k) {
      // Five posts a side, from -27.2 to 27.2 m, so none stands at a corner.
      Vector2 at = edge.Local(13.6f * static_cast<float>(k), ring);
      // The arm reaches back over the lot.
      float heading = edge.heading + 180.0f;
      Vector3 base(at.x, 0, at.y);
      parts.Add(0, Placed(FrustumY(0.11f, 0.07f, 0.0f, 6.6f, 8), base));
      parts.Add(0, Placed(BoxMesh({0.08f, 0.08f, 1.5f}, {0, 6.55f, 0.7f}), base, heading));
      // The lamp head hangs 1.45 m in from the post at 35.2 m, which puts its middle at 33.75 m,
      // just inside the lot's edge.
      parts.Add(0, Placed(BoxMesh({0.36f, 0.14f, 0.6f}, {0, 6.5f, 1.45f}), base, heading));
      // The glowing plate reaches down to 6.405 m, below the head's underside at 6.43 m, so it can
      // be seen from the ground.
      parts.Add(1, Placed(BoxMesh({0.28f, 0.03f, 0.5f}, {0, 6.42f, 1.45f}), base, heading));
    }
  }
  DrawnChild(parent, "LampPosts", parts, {m.metal, m.lampGlow});
}

void BuildBuildings(engine::Transform* parent) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  // walls: cream, grey, brick; awning; glass; roof; door
  MeshBuilder parts(7);
  // Ahead of the start: a supermarket facing the lot, with a glass front and an awning.
  GroundPose shop{0, kLotHalfSize + 24.0f, 180.0f};
  AddBlock(parts, {shop, 46.0f, 16.0f, 7.0f, 0, 7.0f});
  auto shopAt = [&](MeshData mesh) { return Placed(std::move(mesh), shop.Position(), shop.heading); };
  // The front wall is at 8.0 in the shop's own axes. This glass reaches 8.07, in front of the
  // window panes from AddBlock at 8.03, so it covers them where they overlap.
  parts.Add(4, shopAt(BoxMesh({30.0f, 3.2f, 0.1f}, {0, 1.8f, 8.02f})));
  parts.Add(3, shopAt(BoxMesh({34.0f, 0.25f, 2.6f}, {0, 3.7f, 9.2f})));
  parts.Add(3, shopAt(BoxMesh({18.0f, 1.3f, 0.2f}, {0, 5.6f, 8.1f})));
  // To the left: an office block; to the right and behind: houses.
  AddBlock(parts, {{-(kLotHalfSize + 26.0f), 4.0f, 90.0f}, 34.0f, 14.0f, 16.0f, 1});
  AddBlock(parts, {{-(kLotHalfSize + 20.0f), 36.0f, 135.0f}, 12.0f, 12.0f, 9.6f, 2});
  for (int i = 0; i < 5; ++i) {
    // One index places a house in both rows: the right row steps along z and varies its distance
    // from the lot by up to 2 m, the rear row steps along x in a straight line.
    float z = -24.0f + 12.5f * static_cast<float>(i);
    AddHouse(parts, {kLotHalfSize + 17.0f + 2.0f * Jitter(i, 5), z, 270.0f}, 8.0f, 7.0f, i % 2 == 0 ? 0 : 2);
    AddHouse(parts, {-24.0f + 12.0f * static_cast<float>(i), -(kLotHalfSize + 19.0f), 0.0f}, 8.0f, 7.0f,
             i % 2 == 0 ? 2 : 1);
  }
  // The door slot, 6, reuses the trunk material.
  DrawnChild(parent, "Buildings", parts, {m.wallCream, m.wallGrey, m.wallBrick, m.awning, m.glass, m.roof, m.trunk});
}

void AddConifer(MeshBuilder& parts, float x, float z, float scale) {
  const Vector3 base(x, 0, z);
  parts.Add(0, Placed(FrustumY(0.25f * scale, 0.15f * scale, 0.0f, 1.6f * scale, 6), base));
  parts.Add(1, Placed(FrustumY(2.2f * scale, 0.0f, 1.2f * scale, 7.5f * scale, 8), base));
}

engine::GameObject* BuildSun(engine::Transform* parent, const engine::Vector3& euler, const engine::Color& color) {
  engine::GameObject* sun = engine::GameObject::Create("Sun", parent);
  sun->transform()->setLocalEulerAngles(euler);
  auto* light = sun->AddComponent<engine::Light>();
  light->color = color;
  light->intensity = 1.0f;
  // This is a global setting, not part of the light, so the last call wins for the whole scene.
  engine::RenderSettings::ambientLight = kAmbientLight;
  return sun;
}

engine::GameObject* BuildSkyDome(engine::Transform* parent, float radius) {
  const ParkingMaterials& m = ParkingMaterials::Get();
  const float kRadius = radius;
  constexpr int kRows = 8, kSegments = 24;
  car::GridShape grid;
  // Eight bands need nine rows of points, from -8 to 90 degrees in steps of 12.25. The columns
  // wrap round, so 24 segments need just 24 columns.
  grid.rows = kRows + 1;
  grid.columns = kSegments;
  grid.wrapColumns = true;
  // From a little below the horizon (hidden by the ground) to the top.
  auto elevation = [](int row) { return (-8.0f + 98.0f * static_cast<float>(row) / kRows) * engine::mathf::Deg2Rad; };
  grid.point = [&](int row, int column) {
    float e = elevation(row), a = 2.0f * engine::mathf::Pi * static_cast<float>(column) / kSegments;
    return Vector3(kRadius * std::cos(e) * std::sin(a), kRadius * std::sin(e), kRadius * std::cos(e) * std::cos(a));
  };
  MeshData dome = car::Grid(grid, 90.0f);
  dome.uvs.resize(dome.positions.size());
  for (std::size_t i = 0; i < dome.positions.size(); ++i) {
    // The texture is read along its middle column by height alone: 0 at the horizon and below, 0.5
    // at 30 degrees up, 1 at the top.
    dome.uvs[i] = {0.5f, std::clamp(dome.positions[i].y / kRadius, 0.0f, 1.0f)};
  }
  MeshBuilder parts(1);
  parts.Add(0, dome);
  return DrawnChild(parent, "Sky", parts, {m.sky});
}

}  // namespace content::parking

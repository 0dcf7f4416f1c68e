#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/car/car_detail_levels.h"
#include "content/car/car_names.h"
#include "content/car/car_visual.h"
#include "engine/core/world.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/mesh_simplifier.h"

namespace content::car {
namespace {

using engine::GameObject;

// The triangles a car's renderers draw for a camera, and the box round what they draw.
struct Drawn {
  int triangles = 0;
  engine::Bounds bounds;
};

class CarDetailLevelsTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  }
  void TearDown() override { engine::World::Get().Reset(); }

  // Places the camera on the car's side at the distance where the car looks `height` of the
  // view's height tall, and lets every group pick its level for it.
  void LookFrom(float height) {
    const float viewHeightPerMetre = 2.0f * std::tan(0.5f * camera->fieldOfView * engine::mathf::Deg2Rad);
    const float distance = kCarLength / (height * viewHeightPerMetre);
    camera->transform()->setPosition({distance, 0.7f, 0.0f});
    camera->transform()->LookAt({0, 0.7f, 0});
    engine::LodGroup::SelectAll(*camera);
  }

  static Drawn DrawnBy(GameObject* car) {
    Drawn drawn;
    for (engine::MeshRenderer* r : car->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!r->enabled() || r->hiddenByLod() || !r->drawnMesh() || r->gameObject()->name == names::kShadow) continue;
      drawn.triangles += engine::TriangleCount(*r->drawnMesh());
      const engine::Matrix4 toCar = car->transform()->worldToLocalMatrix() * r->transform()->localToWorldMatrix();
      drawn.bounds.Encapsulate(r->drawnMesh()->bounds().Transformed(toCar).min);
      drawn.bounds.Encapsulate(r->drawnMesh()->bounds().Transformed(toCar).max);
    }
    return drawn;
  }

  engine::Camera* camera = nullptr;
};

// Each level further off draws fewer triangles, and every one keeps the car's measures.
void ExpectCoarserAndTheSameSize(const std::vector<Drawn>& levels) {
  for (std::size_t i = 1; i < levels.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(levels[i].triangles, levels[i - 1].triangles * 9 / 10);
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(levels[i].bounds.min[axis], levels[0].bounds.min[axis], 0.03f) << "axis " << axis;
      EXPECT_NEAR(levels[i].bounds.max[axis], levels[0].bounds.max[axis], 0.03f) << "axis " << axis;
    }
  }
}

TEST_F(CarDetailLevelsTest, AParkedCarDrawsFewerTrianglesTheSmallerItLooks) {
  GameObject* car = BuildParkedCar(nullptr, {0.45f, 0.06f, 0.08f, 1});
  std::vector<Drawn> levels;
  for (float height : {1.2f, 0.5f, 0.2f, 0.05f}) {
    SCOPED_TRACE(height);
    LookFrom(height);
    levels.push_back(DrawnBy(car));
  }
  ExpectCoarserAndTheSameSize(levels);
  EXPECT_LT(levels.back().triangles, 3000) << "a car 40 pixels long";
}

TEST_F(CarDetailLevelsTest, ThePlayersCarIsSimplifiedPartByPartInTheChaseView) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  LookFrom(1.0f);
  const Drawn full = DrawnBy(car);
  LookFrom(0.6f);
  const Drawn chase = DrawnBy(car);
  ExpectCoarserAndTheSameSize({full, chase});
  EXPECT_LT(chase.triangles, full.triangles / 3);
  // The doors, lid and wheels are simplified each on its own, and still open and turn with
  // their objects: a door at its hinge draws its own simplified cut.
  const engine::MeshRenderer* door =
      car->transform()->Find(names::kDoors[0])->gameObject()->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(door, nullptr);
  EXPECT_NE(door->drawnMesh(), door->mesh);
  EXPECT_EQ(door->drawnMesh(), SimplifiedCut(CarMeshes::Parked().doors[0], LevelError(kCarLength, kPlayerFullDetailFrom)))
      << "one cut shared by every car";
}

}  // namespace
}  // namespace content::car

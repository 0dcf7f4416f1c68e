// Fast bodies against static obstacles: a car-sized body launched at 55 m/s (one step carries
// it 1.1 m, more than its parts are thick) into closed boxes built as one static triangle mesh
// stops at the box's face, whatever the angle, the obstacle's thickness and where in a step the
// face is met.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/mesh_collider.h"
#include "physics_test_support.h"

namespace physics_test {
namespace {

struct Slab {
  Vector3 center;
  Vector3 size;
};

// The closed surfaces of boxes as one triangle list, two triangles a face.
void AddBox(const Slab& box, std::vector<Vector3>& positions, std::vector<std::uint32_t>& indices) {
  const auto first = static_cast<std::uint32_t>(positions.size());
  for (int corner = 0; corner < 8; ++corner) {
    const Vector3 sign(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
    positions.push_back(box.center + sign * box.size);
  }
  static constexpr std::uint32_t kFaces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                                 {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
  for (const auto& f : kFaces) {
    for (std::uint32_t k : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(first + k);
  }
}

class FastBodyTest : public PhysicsTest {
 protected:
  // Obstacles as one static mesh.
  static void Obstacles(const std::vector<Slab>& boxes) {
    std::vector<Vector3> positions;
    std::vector<std::uint32_t> indices;
    for (const Slab& b : boxes) AddBox(b, positions, indices);
    GameObject* object = GameObject::Create("obstacles");
    object->AddComponent<MeshCollider>()->SetMesh(std::move(positions), std::move(indices));
  }

  // A car-sized body of two boxes (lower body and cabin), 1200 kg, sliding on its own low box
  // above the ground with gravity off, so that only the obstacle can stop it.
  static Rigidbody* Car(const Vector3& at, float heading) {
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPositionAndRotation(at, AngleAxis(heading, {0, 1, 0}));
    Box("lower", {0, 0.57f, 0}, {1.8f, 0.66f, 4.5f}, car->transform());
    Box("cabin", {0, 1.14f, -0.3f}, {1.36f, 0.48f, 1.7f}, car->transform());
    auto* body = car->AddComponent<Rigidbody>();
    body->setMass(1200.0f);
    body->setUseGravity(false);
    body->setConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                         RigidbodyConstraints::FreezeRotationZ);
    return body;
  }
};

struct Launch {
  const char* name;
  std::vector<Slab> boxes;
  float heading;  // of the run along +z, turned about up
  float face;     // z of the obstacle's near face along the run's line
};

TEST_F(FastBodyTest, ABodyAt55MetresASecondStopsAtAMergedMeshBox) {
  const Launch launches[] = {
      {"a 6 m deep fence box head on", {{{0, 1.5f, 20}, {30, 3, 6}}}, 0.0f, 17.0f},
      {"a 6 m deep fence box at 30 degrees", {{{0, 1.5f, 20}, {30, 3, 6}}}, 30.0f, 17.0f},
      {"a long 1 m wall head on", {{{0, 1.5f, 20}, {72, 3, 1}}}, 0.0f, 19.5f},
      {"a long 1 m wall at 30 degrees", {{{0, 1.5f, 20}, {72, 3, 1}}}, 30.0f, 19.5f},
      {"a thin wall head on", {{{0, 1.5f, 20}, {30, 3, 0.3f}}}, 0.0f, 19.85f},
      {"a thin wall at 45 degrees", {{{0, 1.5f, 20}, {30, 3, 0.3f}}}, 45.0f, 19.85f},
      {"an engine box among others",
       {{{-6, 1.5f, 25}, {3, 3, 3}}, {{0, 1.2f, 20}, {2.6f, 2.4f, 3.4f}}, {{6, 1.5f, 25}, {3, 3, 3}}},
       0.0f,
       18.3f},
      {"a lamp post", {{{0.4f, 3, 20}, {0.25f, 6, 0.25f}}}, 0.0f, 19.875f},
  };
  // Starts a fifth of a step apart, so that some step ends with the car's front as deep in the
  // obstacle as a step can take it.
  {
    for (const Launch& launch : launches) {
     for (float phase : {0.0f, 0.22f, 0.44f, 0.66f, 0.88f}) {
      SCOPED_TRACE(std::string(launch.name) + ", start " + std::to_string(phase));
      World::Get().Reset();
      Obstacles(launch.boxes);
      // Start 14 m short of the face along the run, on the line through the obstacle's middle.
      const Quaternion turn = AngleAxis(launch.heading, {0, 1, 0});
      const Vector3 forward = turn * Vector3(0, 0, 1);
      const Vector3 hit(launch.boxes.size() == 3 ? 0.0f : launch.boxes[0].center.x, 0, launch.face);
      Rigidbody* car = Car(hit - forward * (14.0f + phase), launch.heading);
      car->setVelocity(forward * 55.0f);
      float furthest = -INFINITY;
      for (int i = 0; i < 100; ++i) {
        Steps(1);
        furthest = std::max(furthest, car->position().z);
      }
      // The car's middle stays short of the face by more than its half width (the corner of an
      // angled car touches first), and it is not beyond the obstacle either.
      EXPECT_LT(furthest, launch.face - 0.85f) << "the car's middle reached " << furthest;
      EXPECT_LT(car->position().z, launch.face);
     }
    }
  }
}

}  // namespace
}  // namespace physics_test

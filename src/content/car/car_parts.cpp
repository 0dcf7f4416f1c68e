#include "content/car/car_parts.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/car/car_look.h"
#include "content/car/car_materials.h"
#include "content/car/car_meshes.h"
#include "content/car/car_names.h"
#include "content/car/decal_uv_layout.h"
#include "content/car/wheel_meshes.h"
#include "content/car/mesh_shapes.h"
#include "engine/render/scene/mesh_renderer.h"

namespace content::car {
namespace {

using engine::GameObject;
using engine::Transform;

// Slot 0 of every part mesh is painted; slot 1 black plastic; slot 2 chrome; slot 3 dark.
struct PartMeshes {
  MeshPtr lip, wing, scoop, singlePipe, twinPipes;
};

MeshPtr Lip() {
  MeshBuilder b(1);
  b.Add(0, WithoutDecals(ExtrudeX({{0.05f, -0.008f}, {0.03f, 0.008f}, {0.0f, 0.022f}, {-0.03f, 0.04f}, {-0.05f, 0.036f},
                     {-0.046f, -0.008f}},
                    -0.60f, 0.60f)));
  return b.Build("spoilerLip");
}

MeshPtr Wing() {
  MeshBuilder b(2);
  b.Add(0, WithoutDecals(ExtrudeX({{0.10f, 0.165f}, {0.07f, 0.178f}, {-0.02f, 0.188f}, {-0.12f, 0.187f}, {-0.18f, 0.182f},
                     {-0.18f, 0.175f}, {-0.10f, 0.167f}, {0.0f, 0.161f}, {0.07f, 0.159f}},
                    -0.64f, 0.64f)));
  for (float x : {-0.645f, 0.645f}) {
    b.Add(0, WithoutDecals(BevelBox({0.012f, 0.09f, 0.30f}, 0.004f)), Pose({x, 0.18f, -0.04f}));
  }
  for (float x : {-0.42f, 0.42f}) b.Add(1, BevelBox({0.035f, 0.18f, 0.09f}, 0.01f), Pose({x, 0.08f, -0.03f}));
  return b.Build("spoilerWing");
}

MeshPtr Scoop() {
  MeshBuilder b(2);
  std::vector<SweepFrame> frames;
  const float height = 0.10f;
  for (auto [z, s] : std::array<std::pair<float, float>, 6>{
           {{0.20f, 0.75f}, {0.14f, 1.0f}, {0.04f, 0.92f}, {-0.08f, 0.65f}, {-0.17f, 0.35f}, {-0.24f, 0.12f}}}) {
    frames.push_back({{0, height * s * 0.5f - 0.018f, z}, {1, 0, 0}, {0, s, 0}});
  }
  b.Add(0, WithoutDecals(Sweep(RoundedRect(0.44f, height, 0.035f, 4), frames, true, 45.0f)));
  b.Add(1, BevelBox({0.34f, 0.04f, 0.02f}, 0.008f), Pose({0, 0.03f, 0.198f}));
  return b.Build("hoodScoop");
}

MeshPtr Pipes(std::initializer_list<float> xs, float radius) {
  MeshBuilder b(4);
  for (float x : xs) {
    // Along z: the tip just behind the mount, the rest running forward under the car.
    engine::Matrix4 along = Pose({x, 0, 0}, Vector3(0, 90, 0));
    b.Add(2, CylinderX(radius, -0.30f, 0.045f, 24), along);
    b.Add(3, DiscX(radius * 0.8f, 0.046f, 24), along);
  }
  return b.Build("exhaust");
}

const PartMeshes& Meshes() {
  static const PartMeshes meshes{Lip(), Wing(), Scoop(), Pipes({0.0f}, 0.034f), Pipes({-0.045f, 0.045f}, 0.029f)};
  return meshes;
}

// A part object with one renderer; its painted slot starts with a neutral grey.
GameObject* Part(Transform* parent, const std::string& name, const MeshPtr& mesh) {
  const CarMaterials& shared = SharedCarMaterials();
  static const MaterialPtr neutralPaint = [] {
    auto m = std::make_shared<engine::Material>("lit");
    m->name = "partPaint";
    m->setColor({0.6f, 0.6f, 0.62f});
    return m;
  }();
  GameObject* object = GameObject::Create(name, parent);
  if (!mesh) return object;
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = mesh;
  renderer->sharedMaterials = {neutralPaint, shared.body, shared.chrome, shared.under};
  renderer->sharedMaterials.resize(static_cast<std::size_t>(mesh->subMeshCount()));
  object->AddComponent<PaintedPart>()->renderers.push_back(renderer);
  return object;
}

std::vector<engine::Prefab> FromMeshes(const std::string& kind, std::vector<MeshPtr (*)()> meshes) {
  std::vector<engine::Prefab> prefabs;
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    auto get = meshes[i];
    std::string name = kind + std::to_string(i);
    prefabs.push_back([name, get](Transform* parent) { return Part(parent, name, get ? get() : nullptr); });
  }
  return prefabs;
}

}  // namespace

std::vector<engine::Prefab> SpoilerPrefabs() {
  return FromMeshes("spoiler", {nullptr, [] { return Meshes().lip; }, [] { return Meshes().wing; }});
}

std::vector<engine::Prefab> HoodPrefabs() { return FromMeshes("hood", {nullptr, [] { return Meshes().scoop; }}); }

std::vector<engine::Prefab> ExhaustPrefabs() {
  return FromMeshes("exhaust", {[] { return Meshes().singlePipe; }, [] { return Meshes().twinPipes; }});
}

GameObject* BuildRim(Transform* parent, int style, const CarMeshes& meshes) {
  const CarMaterials& shared = SharedCarMaterials();
  GameObject* rim = GameObject::Create(std::string(names::kRim), parent);
  auto* renderer = rim->AddComponent<engine::MeshRenderer>();
  renderer->mesh = meshes.rims[static_cast<std::size_t>(std::clamp(style, 0, kRimStyles - 1))];
  renderer->sharedMaterials = {shared.rim, shared.chrome, shared.under};
  return rim;
}

std::vector<engine::Prefab> RimPrefabs() {
  std::vector<engine::Prefab> prefabs;
  for (int style = 0; style < kRimStyles; ++style) {
    prefabs.push_back([style](Transform* parent) { return BuildRim(parent, style); });
  }
  return prefabs;
}

std::vector<engine::Prefab> GrillPrefabs() {
  std::vector<engine::Prefab> prefabs;
  for (int variant = 0; variant < 4; ++variant) {
    prefabs.push_back([variant](Transform* parent) {
      const bool painted = (variant & 1) != 0;
      GameObject* grill = GameObject::Create("grill" + std::to_string(variant), parent);
      auto* renderer = grill->AddComponent<engine::MeshRenderer>();
      renderer->mesh = CarMeshes::Get().grills[static_cast<std::size_t>(variant >> 1)];
      renderer->setSharedMaterial(SharedCarMaterials().body);
      if (painted) grill->AddComponent<PaintedPart>()->renderers.push_back(renderer);
      return grill;
    });
  }
  return prefabs;
}

}  // namespace content::car

#include "content/car/car_parts.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "content/car/car_detail_levels.h"
#include "content/car/car_look.h"
#include "content/car/car_materials.h"
#include "content/car/car_meshes.h"
#include "content/car/car_names.h"
#include "content/car/decal_uv_layout.h"
#include "content/car/wheel_meshes.h"
#include "content/car/mesh_shapes.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/mesh_renderer.h"

namespace content::car {
namespace {

using engine::GameObject;
using engine::Transform;

// Slot 0 of every part mesh is painted; slot 1 black plastic; slot 2 chrome; slot 3 dark.
constexpr int kPaint = 0, kBlack = 1, kChrome = 2, kDark = 3;

// A black lip along the lid's rear edge.
MeshPtr Lip() {
  MeshBuilder b(2);
  b.Add(kBlack, ExtrudeX({{0.06f, -0.008f}, {0.03f, 0.010f}, {0.0f, 0.028f}, {-0.035f, 0.05f}, {-0.06f, 0.046f},
                          {-0.055f, -0.008f}},
                         -0.62f, 0.62f));
  return b.Build("spoilerLip");
}

// A kicked-up tail moulded onto the lid's edge, taller than the lip and as wide as the lid.
MeshPtr Ducktail() {
  MeshBuilder b(1);
  b.Add(kPaint, WithoutDecals(ExtrudeX({{0.12f, -0.008f}, {0.06f, 0.012f}, {0.0f, 0.035f}, {-0.05f, 0.065f},
                                        {-0.085f, 0.095f}, {-0.10f, 0.092f}, {-0.09f, -0.008f}},
                                       -0.66f, 0.66f)));
  return b.Build("spoilerDucktail");
}

// A wing blade at `height` above the lid on two uprights; `planes` stacked blades, with end
// plates when `endPlates`. The blades are in `bladeSlot`, the uprights black.
MeshPtr Wing(float height, float chord, float span, int planes, bool endPlates, int bladeSlot, std::string name) {
  MeshBuilder b(2);
  const float c = chord / 0.28f;
  for (int p = 0; p < planes; ++p) {
    const float y = height + static_cast<float>(p) * 0.07f;
    const float z = -0.04f - static_cast<float>(p) * 0.05f;
    const std::vector<Vector2> blade = {{0.10f * c + z, y}, {0.07f * c + z, y + 0.013f}, {-0.02f * c + z, y + 0.023f},
                                        {-0.12f * c + z, y + 0.022f}, {-0.18f * c + z, y + 0.017f},
                                        {-0.18f * c + z, y + 0.010f}, {-0.10f * c + z, y + 0.002f},
                                        {0.0f + z, y - 0.004f}, {0.07f * c + z, y - 0.006f}};
    b.Add(bladeSlot, WithoutDecals(ExtrudeX(blade, -span, span)));
  }
  const float top = height + static_cast<float>(planes - 1) * 0.07f;
  if (endPlates) {
    for (float x : {-span - 0.006f, span + 0.006f}) {
      b.Add(bladeSlot, WithoutDecals(BevelBox({0.012f, top - height + 0.11f, 0.22f * c + 0.06f * static_cast<float>(planes)}, 0.004f)),
            Pose({x, (height + top) * 0.5f + 0.01f, -0.05f - 0.03f * static_cast<float>(planes - 1)}));
    }
  }
  for (float x : {-0.42f, 0.42f}) {
    b.Add(1, BevelBox({0.03f, height, 0.08f}, 0.008f), Pose({x, height * 0.5f, -0.03f}));
  }
  return b.Build(std::move(name));
}

MeshPtr Scoop() {
  MeshBuilder b(2);
  std::vector<SweepFrame> frames;
  const float height = 0.14f;
  for (auto [z, s] : std::array<std::pair<float, float>, 6>{
           {{0.26f, 0.75f}, {0.19f, 1.0f}, {0.06f, 0.92f}, {-0.10f, 0.65f}, {-0.22f, 0.35f}, {-0.30f, 0.12f}}}) {
    frames.push_back({{0, height * s * 0.5f - 0.018f, z}, {1, 0, 0}, {0, s, 0}});
  }
  b.Add(kPaint, WithoutDecals(Sweep(RoundedRect(0.56f, height, 0.04f, 4), frames, true, 45.0f)));
  // The open mouth facing forwards.
  b.Add(kBlack, BevelBox({0.46f, 0.07f, 0.02f}, 0.01f), Pose({0, 0.04f, 0.258f}));
  return b.Build("hoodScoop");
}

// Two black louvred vents, one each side of the bonnet's crown.
MeshPtr TwinVents() {
  MeshBuilder b(2);
  for (float x : {-0.32f, 0.32f}) {
    b.Add(kBlack, BevelBox({0.30f, 0.022f, 0.34f}, 0.008f), Pose({x, 0.0f, -0.02f}, Vector3(0, 0, x < 0 ? 4.0f : -4.0f)));
    for (int k = 0; k < 6; ++k) {
      const float z = -0.16f + 0.064f * static_cast<float>(k);
      b.Add(kBlack, BevelBox({0.26f, 0.014f, 0.022f}, 0.005f),
            Pose({x, 0.016f, z}, Vector3(-25.0f, 0, x < 0 ? 4.0f : -4.0f)));
    }
  }
  return b.Build("hoodVents");
}

// A broad raised bulge down the middle of the bonnet with a wide black intake at its front.
MeshPtr PowerBulge() {
  MeshBuilder b(2);
  std::vector<SweepFrame> frames;
  for (auto [z, s] : std::array<std::pair<float, float>, 6>{
           {{0.42f, 0.55f}, {0.34f, 1.0f}, {0.15f, 1.0f}, {-0.10f, 0.9f}, {-0.32f, 0.6f}, {-0.46f, 0.2f}}}) {
    frames.push_back({{0, 0.08f * s * 0.5f - 0.012f, z}, {1, 0, 0}, {0, s, 0}});
  }
  b.Add(kPaint, WithoutDecals(Sweep(RoundedRect(0.78f, 0.08f, 0.03f, 4), frames, true, 45.0f)));
  b.Add(kBlack, BevelBox({0.66f, 0.05f, 0.02f}, 0.008f), Pose({0, 0.028f, 0.42f}));
  // Two black strakes running back along the bulge's flanks.
  for (float x : {-0.36f, 0.36f}) b.Add(kBlack, BevelBox({0.05f, 0.03f, 0.62f}, 0.008f), Pose({x, 0.012f, -0.02f}));
  return b.Build("hoodBulge");
}

MeshPtr Pipes(std::initializer_list<float> xs, float radius) {
  MeshBuilder b(4);
  for (float x : xs) {
    // Along z: the tip just behind the mount, the rest running forward under the car.
    engine::Matrix4 along = Pose({x, 0, 0}, Vector3(0, 90, 0));
    b.Add(kChrome, CylinderX(radius, -0.30f, 0.045f, 24), along);
    b.Add(kDark, DiscX(radius * 0.8f, 0.046f, 24), along);
  }
  return b.Build("exhaust");
}

// The mount is on the right; the other side of the car is this far to its left.
constexpr float kOtherSide = -0.84f;

using MeshMaker = MeshPtr (*)();

struct Design {
  std::string_view name;
  MeshMaker mesh;  // null: nothing fitted
};

// Made on first use and kept: every copy of a part shares its mesh.
template <MeshMaker make>
MeshPtr Kept() {
  static const MeshPtr mesh = make();
  return mesh;
}

MeshPtr LowWing() { return Wing(0.08f, 0.24f, 0.60f, 1, false, kPaint, "spoilerLowWing"); }
MeshPtr GtWing() { return Wing(0.165f, 0.28f, 0.64f, 1, true, kPaint, "spoilerGtWing"); }
MeshPtr TallWing() { return Wing(0.32f, 0.30f, 0.68f, 2, true, kBlack, "spoilerTallWing"); }
MeshPtr SinglePipe() { return Pipes({0.0f}, 0.034f); }
MeshPtr TwinPipes() { return Pipes({-0.045f, 0.045f}, 0.029f); }
MeshPtr DualSides() { return Pipes({0.0f, kOtherSide}, 0.034f); }
MeshPtr QuadPipes() { return Pipes({-0.04f, 0.04f, kOtherSide - 0.04f, kOtherSide + 0.04f}, 0.028f); }

constexpr Design kSpoilerList[] = {{"none", nullptr},          {"lip", Kept<Lip>},        {"ducktail", Kept<Ducktail>},
                                   {"low_wing", Kept<LowWing>}, {"gt_wing", Kept<GtWing>}, {"tall_wing", Kept<TallWing>}};
constexpr Design kHoodList[] = {
    {"plain", nullptr}, {"scoop", Kept<Scoop>}, {"twin_vents", Kept<TwinVents>}, {"power_bulge", Kept<PowerBulge>}};
constexpr Design kExhaustList[] = {{"single", Kept<SinglePipe>},
                                   {"twin", Kept<TwinPipes>},
                                   {"dual_sides", Kept<DualSides>},
                                   {"quad", Kept<QuadPipes>}};
constexpr std::string_view kRimList[kRimDesigns] = {"steel",   "five_spoke", "ten_spoke",   "mesh",
                                                    "turbine", "deep_dish",  "split_spoke", "forged_y"};
constexpr std::string_view kGrillList[4] = {"bars_black", "bars_painted", "mesh_black", "mesh_painted"};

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

template <std::size_t N>
engine::Prefab FromList(const Design (&list)[N], std::string_view design) {
  for (const Design& d : list) {
    if (d.name != design) continue;
    std::string name(design);
    MeshMaker make = d.mesh;
    return [name, make](Transform* parent) { return Part(parent, name, make ? make() : nullptr); };
  }
  return {};
}

template <std::size_t N>
std::vector<engine::Prefab> AllOf(const Design (&list)[N]) {
  std::vector<engine::Prefab> prefabs;
  for (const Design& d : list) prefabs.push_back(FromList(list, d.name));
  return prefabs;
}

template <std::size_t N>
int IndexIn(const std::string_view (&list)[N], std::string_view design) {
  for (std::size_t i = 0; i < N; ++i) {
    if (list[i] == design) return static_cast<int>(i);
  }
  return -1;
}

// Rims beyond the car's mesh set are made once, when first fitted.
const MeshPtr& ExtraRim(int style) {
  static std::array<MeshPtr, kRimDesigns> made;
  auto& mesh = made[static_cast<std::size_t>(style)];
  if (!mesh) mesh = BuildRimMesh(style);
  return mesh;
}

}  // namespace

engine::Prefab SpoilerPrefab(std::string_view design) { return FromList(kSpoilerList, design); }
engine::Prefab HoodPrefab(std::string_view design) { return FromList(kHoodList, design); }
engine::Prefab ExhaustPrefab(std::string_view design) { return FromList(kExhaustList, design); }

engine::Prefab RimPrefab(std::string_view design) {
  const int style = IndexIn(kRimList, design);
  if (style < 0) return {};
  return [style](Transform* parent) { return BuildRim(parent, style); };
}

engine::Prefab GrillPrefab(std::string_view design) {
  const int variant = IndexIn(kGrillList, design);
  if (variant < 0) return {};
  return [variant](Transform* parent) {
    const bool painted = (variant & 1) != 0;
    GameObject* grill = GameObject::Create("grill" + std::to_string(variant), parent);
    auto* renderer = grill->AddComponent<engine::MeshRenderer>();
    renderer->mesh = CarMeshes::Get().grills[static_cast<std::size_t>(variant >> 1)];
    renderer->setSharedMaterial(SharedCarMaterials().body);
    if (painted) grill->AddComponent<PaintedPart>()->renderers.push_back(renderer);
    return grill;
  };
}

std::vector<engine::Prefab> SpoilerPrefabs() { return AllOf(kSpoilerList); }
std::vector<engine::Prefab> HoodPrefabs() { return AllOf(kHoodList); }
std::vector<engine::Prefab> ExhaustPrefabs() { return AllOf(kExhaustList); }

GameObject* BuildRim(Transform* parent, int style, const CarMeshes& meshes) {
  const CarMaterials& shared = SharedCarMaterials();
  GameObject* rim = GameObject::Create(std::string(names::kRim), parent);
  auto* renderer = rim->AddComponent<engine::MeshRenderer>();
  style = std::clamp(style, 0, kRimDesigns - 1);
  renderer->mesh = style < kRimStyles ? meshes.rims[static_cast<std::size_t>(style)] : ExtraRim(style);
  renderer->sharedMaterials = {shared.rim, shared.chrome, shared.under};
  // A group of its own, so that every rim fitted (made with the car or later) gets a simplified
  // cut where it looks small: the chase view and every view of a parked car.
  auto* lod = rim->AddComponent<engine::LodGroup>();
  lod->SetLevels({{kRimFullDetailFrom, {}}, {0.0f, {}}});
  lod->SetMeshLevels(*renderer, renderer->mesh, {[mesh = renderer->mesh] {
                       return SimplifiedCut(mesh, LevelError(kRimSize, kRimFullDetailFrom));
                     }});
  return rim;
}

std::vector<engine::Prefab> RimPrefabs() {
  std::vector<engine::Prefab> prefabs;
  for (std::string_view design : kRimList) prefabs.push_back(RimPrefab(design));
  return prefabs;
}

std::vector<engine::Prefab> GrillPrefabs() {
  std::vector<engine::Prefab> prefabs;
  for (std::string_view design : kGrillList) prefabs.push_back(GrillPrefab(design));
  return prefabs;
}

}  // namespace content::car

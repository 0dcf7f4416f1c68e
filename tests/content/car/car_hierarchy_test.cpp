#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/car/car_dimensions.h"
#include "content/car/car_look.h"
#include "content/car/car_materials.h"
#include "content/car/car_meshes.h"
#include "content/car/car_names.h"
#include "content/car/car_parts.h"
#include "content/car/car_visual.h"
#include "content/car/decal_uv_layout.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/texture_2d.h"

namespace content::car {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

class CarHierarchyTest : public testing::Test {
 protected:
  void SetUp() override { engine::World::Get().Reset(); }
  void TearDown() override { engine::World::Get().Reset(); }

  static Transform* Find(GameObject* car, std::string_view path) { return car->transform()->Find(path); }
  static bool Shown(GameObject* car, std::string_view path) {
    Transform* t = Find(car, path);
    return t && t->gameObject()->activeSelf();
  }
  // The world-space box round the vertices of every renderer under `root` (the ground shadow
  // left out).
  static engine::Bounds DrawnBounds(GameObject* root) {
    engine::Bounds all;
    for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>()) {
      if (r->gameObject()->name == names::kShadow) continue;
      engine::Matrix4 toWorld = r->transform()->localToWorldMatrix();
      for (const Vector3& p : r->mesh->data().positions) all.Encapsulate(Vector3(toWorld * engine::Vector4(p, 1)));
    }
    return all;
  }
};

TEST_F(CarHierarchyTest, PlayerCarHasEveryNamedPart) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  EXPECT_EQ(car->name, names::kPlayerCar);
  std::vector<std::string> paths = {
      std::string(names::kBody), std::string(names::kDoorLeft), std::string(names::kDoorRight),
      std::string(names::kRearDoorLeft), std::string(names::kRearDoorRight), std::string(names::kBaggage),
      std::string(names::kGrill), std::string(names::kHood), std::string(names::kExhaust),
      std::string(names::kSticker), std::string(names::kWindowText), std::string(names::kDriverView),
      std::string(names::kHoodView), std::string(names::kShadow)};
  for (std::string_view door : names::kBaggageDoors) paths.push_back(std::string(names::kBaggage) + "/" + std::string(door));
  paths.push_back(std::string(names::kBaggage) + "/" + std::string(names::kSpoiler));
  for (auto door : names::kDoors) paths.push_back(std::string(door) + "/" + std::string(names::kSticker));
  for (auto name : names::kBaggageInsides) paths.emplace_back(name);
  for (auto name : names::kGrills) paths.emplace_back(name);
  for (auto mount : names::kWheelMounts) {
    std::string wheel = std::string(mount) + "/" + std::string(names::kWheel);
    paths.insert(paths.end(), {std::string(mount), wheel, wheel + "/" + std::string(names::kTyre),
                               wheel + "/" + std::string(names::kRim)});
  }
  paths.push_back(std::string(names::kPlateFront) + "/" + std::string(names::kPlateTextFront));
  paths.push_back(std::string(names::kPlateRear) + "/" + std::string(names::kPlateTextRear));
  for (auto lamp : {names::kHeadlight, names::kBrakeLight, names::kReverseLight, names::kLeftSignal, names::kRightSignal}) {
    paths.push_back(std::string(names::kLights) + "/" + std::string(lamp));
  }
  for (const std::string& path : paths) EXPECT_NE(Find(car, path), nullptr) << path;

  CarLook* look = car->GetComponent<CarLook>();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->paint->name, "carPaint");
  EXPECT_EQ(look->window->name, "window");
  EXPECT_EQ(look->body->name, "carBody");
  EXPECT_TRUE(look->window->isTransparent());
  // The body draws its paint and windows with the car's own materials.
  auto* body = Find(car, names::kBody)->gameObject()->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(body->MaterialFor(static_cast<int>(BodySlot::Paint)), look->paint.get());
  EXPECT_EQ(body->MaterialFor(static_cast<int>(BodySlot::Window)), look->window.get());
}

TEST_F(CarHierarchyTest, WheelsSitAtTheWheelbaseAndTrackOnTheGround) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  car->transform()->setPosition({10, 0, -5});
  const Vector3 expected[4] = {{-dims::kWheelX, dims::kWheelRadius, dims::kFrontAxleZ},
                               {dims::kWheelX, dims::kWheelRadius, dims::kFrontAxleZ},
                               {-dims::kWheelX, dims::kWheelRadius, dims::kRearAxleZ},
                               {dims::kWheelX, dims::kWheelRadius, dims::kRearAxleZ}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(std::string(names::kWheelMounts[i]));
    Transform* mount = Find(car, names::kWheelMounts[i]);
    EXPECT_NEAR(glm::distance(mount->localPosition(), expected[i]), 0.0f, 1e-5f);
    // The tyre reaches down to the ground.
    engine::Bounds tyre = DrawnBounds(mount->Find(std::string(names::kWheel) + "/" + std::string(names::kTyre))->gameObject());
    EXPECT_NEAR(tyre.min.y, 0.0f, 0.003f);
    EXPECT_NEAR(tyre.center().x, 10 + expected[i].x, 1e-3f);
    // Left-hand rims are turned round so their face looks out.
    Transform* rim = mount->Find(std::string(names::kWheel) + "/" + std::string(names::kRim));
    Vector3 outward = rim->TransformDirection({1, 0, 0});
    EXPECT_GT(outward.x * expected[i].x, 0.0f);
    // A rim fitted the level car's way (at kRimFitScale under the wheel) keeps its own size.
    EXPECT_NEAR(rim->lossyScale().y, 1.0f, 1e-5f);
    EXPECT_NEAR(rim->localScale().y, kRimFitScale, 1e-6f);
  }
  EXPECT_NEAR(Find(car, "FL")->localPosition().z - Find(car, "RL")->localPosition().z, dims::kWheelbase, 1e-5f);
  EXPECT_NEAR(Find(car, "FR")->localPosition().x - Find(car, "FL")->localPosition().x, dims::kTrack, 1e-5f);
  // Nothing drawn goes below the ground.
  EXPECT_GT(DrawnBounds(car).min.y, -0.003f);
}

TEST_F(CarHierarchyTest, WholeCarHasTheSaloonsSize) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  engine::Bounds b = DrawnBounds(car);
  EXPECT_NEAR(b.size().z, dims::kLength, 0.02f);
  EXPECT_NEAR(b.max.y, dims::kHeight, 0.01f);
  EXPECT_GT(b.size().x, dims::kWidth);
  EXPECT_LT(b.size().x, dims::kWidth + 0.35f) << "no more than the mirrors stand out";
  EXPECT_NEAR(b.center().x, 0.0f, 0.01f);
}

TEST_F(CarHierarchyTest, DoorsAndLidTurnAboutTheirHingesTheWayTheGarageTurnsThem) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  struct Case {
    std::string_view door;
    float yaw;  // the garage's opening angle
    float side;
  };
  for (const Case& c : {Case{names::kDoorLeft, 36, -1}, Case{names::kDoorRight, -36, 1}, Case{names::kRearDoorLeft, 36, -1},
                        Case{names::kRearDoorRight, -36, 1}}) {
    SCOPED_TRACE(std::string(c.door));
    Transform* door = Find(car, c.door);
    engine::Bounds closed = DrawnBounds(door->gameObject());
    // The hinge is on the door's front edge.
    EXPECT_NEAR(door->position().z, closed.max.z, 0.03f);
    // Follow the rear end of the door's outer skin.
    const engine::MeshData& skin = door->gameObject()->GetComponent<engine::MeshRenderer>()->mesh->data();
    Vector3 rearEdge(0);
    float rearmost = 1e9f;
    for (const Vector3& p : skin.positions) {
      Vector3 world = door->TransformPoint(p);
      if (std::abs(world.x) > 0.78f && std::abs(world.y - 0.6f) < 0.1f && world.z < rearmost) {
        rearEdge = p;
        rearmost = world.z;
      }
    }
    Vector3 before = door->TransformPoint(rearEdge);
    door->setLocalEulerAngles({0, c.yaw, 0});
    Vector3 after = door->TransformPoint(rearEdge);
    // It swings out sideways and towards the hinge, which stays.
    EXPECT_GT((after.x - before.x) * c.side, 0.3f);
    EXPECT_GT(after.z, before.z + 0.1f);
    EXPECT_NEAR(DrawnBounds(door->gameObject()).max.z, closed.max.z, 0.06f);
    door->setLocalEulerAngles({0, 0, 0});
  }
  Transform* lid = Find(car, names::kBaggage);
  engine::Bounds shut = DrawnBounds(lid->gameObject());
  EXPECT_NEAR(lid->position().z, shut.max.z, 0.03f);
  lid->setLocalEulerAngles({60, 0, 0});
  engine::Bounds raised = DrawnBounds(lid->gameObject());
  EXPECT_GT(raised.max.y, shut.max.y + 0.25f);
}

TEST_F(CarHierarchyTest, BootAndGrillVariantsShowTheirObjectsAndMaterials) {
  struct Boot {
    int index;
    bool door1, door2, inside1, inside2;
  };
  for (const Boot& c : {Boot{0, true, false, true, false}, Boot{1, false, true, true, false},
                        Boot{2, true, false, false, true}, Boot{3, false, true, false, true}}) {
    SCOPED_TRACE(c.index);
    CarVisualOptions options;
    options.baggage = c.index;
    GameObject* car = BuildPlayerCarVisual(nullptr, options);
    EXPECT_EQ(Shown(car, std::string(names::kBaggage) + "/" + std::string(names::kBaggageDoors[0])), c.door1);
    EXPECT_EQ(Shown(car, std::string(names::kBaggage) + "/" + std::string(names::kBaggageDoors[1])), c.door2);
    EXPECT_EQ(Shown(car, names::kBaggageInsides[0]), c.inside1);
    EXPECT_EQ(Shown(car, names::kBaggageInsides[1]), c.inside2);
  }
  struct Grill {
    int index;
    std::size_t shown;
    bool painted;
  };
  for (const Grill& c : {Grill{0, 0, false}, Grill{1, 0, true}, Grill{2, 1, false}, Grill{3, 1, true}}) {
    SCOPED_TRACE(c.index);
    CarVisualOptions options;
    options.grill = c.index;
    GameObject* car = BuildPlayerCarVisual(nullptr, options);
    EXPECT_EQ(Shown(car, names::kGrills[c.shown]), true);
    EXPECT_EQ(Shown(car, names::kGrills[1 - c.shown]), false);
    auto* renderer = Find(car, names::kGrills[c.shown])->gameObject()->GetComponent<engine::MeshRenderer>();
    CarLook* look = car->GetComponent<CarLook>();
    EXPECT_EQ(renderer->sharedMaterial(), c.painted ? look->paint : look->body);
  }
  CarVisualOptions bare;
  bare.grillObjects = false;
  GameObject* levelCar = BuildPlayerCarVisual(nullptr, bare);
  EXPECT_EQ(Find(levelCar, names::kGrills[0]), nullptr);
  EXPECT_NE(Find(levelCar, names::kGrill), nullptr);
}

TEST_F(CarHierarchyTest, MountsSitOnTheBodyWhereTheirPartsGo) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  const engine::Bounds body = DrawnBounds(Find(car, names::kBody)->gameObject());
  Transform* spoiler = Find(car, std::string(names::kBaggage) + "/" + std::string(names::kSpoiler));
  EXPECT_LT(spoiler->position().z, dims::kLidFrontZ - 0.3f);
  EXPECT_GT(spoiler->position().z, dims::kLidRearZ);
  EXPECT_NEAR(spoiler->position().x, 0.0f, 1e-5f);
  EXPECT_GT(spoiler->up().y, 0.98f);
  Transform* hood = Find(car, names::kHood);
  EXPECT_GT(hood->position().z, dims::kFrontAxleZ - 0.3f);
  EXPECT_GT(hood->position().y, 0.8f);
  EXPECT_LT(hood->forward().y, 0.0f) << "the bonnet slopes down to the front";
  Transform* exhaust = Find(car, names::kExhaust);
  EXPECT_NEAR(exhaust->position().z, body.min.z, 0.05f);
  EXPECT_LT(exhaust->position().y, 0.3f);
  Transform* grill = Find(car, names::kGrill);
  EXPECT_NEAR(grill->position().z, dims::kBodyFrontZ, 0.03f);
  EXPECT_NEAR(grill->position().x, 0.0f, 1e-5f);
  // Text anchors look out of their surfaces through their -z side.
  EXPECT_LT(Find(car, std::string(names::kPlateRear) + "/" + std::string(names::kPlateTextRear))->TransformDirection({0, 0, -1}).z, -0.99f);
  EXPECT_GT(Find(car, std::string(names::kPlateFront) + "/" + std::string(names::kPlateTextFront))->TransformDirection({0, 0, -1}).z, 0.99f);
  Vector3 window = Find(car, names::kWindowText)->TransformDirection({0, 0, -1});
  EXPECT_GT(window.y, 0.3f);
  EXPECT_LT(window.z, -0.3f);
  EXPECT_NEAR(Find(car, names::kDriverView)->position().x, -0.36f, 0.05f) << "left-hand drive";
}

TEST_F(CarHierarchyTest, LampsStartHiddenAndGlow) {
  GameObject* car = BuildPlayerCarVisual(nullptr);
  for (auto lamp : {names::kHeadlight, names::kBrakeLight, names::kReverseLight, names::kLeftSignal, names::kRightSignal}) {
    SCOPED_TRACE(std::string(lamp));
    Transform* t = Find(car, std::string(names::kLights) + "/" + std::string(lamp));
    EXPECT_FALSE(t->gameObject()->activeSelf());
    auto* renderer = t->gameObject()->GetComponent<engine::MeshRenderer>();
    engine::Color glow = renderer->sharedMaterial()->GetColor("_EmissionColor");
    EXPECT_GT(glow.r, 0.5f);
  }
  // Each indicator sits on its own side.
  auto side = [&](std::string_view lamp) {
    return Find(car, std::string(names::kLights) + "/" + std::string(lamp))
        ->gameObject()->GetComponent<engine::MeshRenderer>()->mesh->bounds();
  };
  EXPECT_LT(side(names::kLeftSignal).max.x, 0.0f);
  EXPECT_GT(side(names::kRightSignal).min.x, 0.0f);
  EXPECT_GT(side(names::kHeadlight).max.z, dims::kBodyFrontZ);
  EXPECT_LT(side(names::kBrakeLight).max.z, dims::kBodyRearZ + 0.1f);
}

TEST_F(CarHierarchyTest, StickerShowsOnlyWithAPictureOnStripsThatRideOnTheDoors) {
  auto strip = [](GameObject* car, std::size_t door) {
    return car->transform()->Find(std::string(names::kDoors[door]) + "/" + std::string(names::kSticker))->gameObject();
  };
  // Built straight away and as a template (whose components start only once it is built).
  for (GameObject* plain : {BuildPlayerCarVisual(nullptr), engine::Instantiate(PlayerCarPrefab())}) {
    EXPECT_FALSE(Shown(plain, names::kSticker));
    for (std::size_t door = 0; door < 4; ++door) EXPECT_FALSE(strip(plain, door)->activeInHierarchy());
  }

  CarVisualOptions options;
  options.sticker = std::make_shared<engine::Texture2D>(4, 4);
  GameObject* car = BuildPlayerCarVisual(nullptr, options);
  auto* switchRenderer = Find(car, names::kSticker)->gameObject()->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(switchRenderer->sharedMaterial()->mainTexture(), options.sticker);
  for (std::size_t door = 0; door < 4; ++door) {
    SCOPED_TRACE(door);
    GameObject* piece = strip(car, door);
    EXPECT_TRUE(piece->activeInHierarchy());
    auto* renderer = piece->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), switchRenderer->sharedMaterial());
    // Just outside the side, over the door.
    engine::Bounds b = DrawnBounds(piece);
    EXPECT_GT(std::max(b.max.x, -b.min.x), dims::kHalfWidth - 0.02f);
    EXPECT_LT(std::max(b.max.x, -b.min.x), dims::kHalfWidth + 0.01f);
  }
  // It opens with its door.
  engine::Bounds before = DrawnBounds(strip(car, 0));
  Find(car, names::kDoorLeft)->setLocalEulerAngles({0, 36, 0});
  EXPECT_LT(DrawnBounds(strip(car, 0)).min.x, before.min.x - 0.2f);
  // Hiding the sticker hides the strips; a material of its own (the garage's change) reaches
  // them on the next frame.
  Find(car, names::kSticker)->gameObject()->SetActive(false);
  EXPECT_FALSE(strip(car, 1)->activeSelf());
  Find(car, names::kSticker)->gameObject()->SetActive(true);
  std::shared_ptr<engine::Material> own = switchRenderer->material();
  engine::World::Get().Step(1.0f / 30.0f);
  EXPECT_EQ(strip(car, 3)->GetComponent<engine::MeshRenderer>()->sharedMaterial(), own);
}

TEST_F(CarHierarchyTest, PartTemplatesFitTheMountsAndTakeTheCarsPaint) {
  EXPECT_EQ(SpoilerPrefabs().size(), 6u);
  EXPECT_EQ(RimPrefabs().size(), 8u);
  EXPECT_EQ(HoodPrefabs().size(), 4u);
  EXPECT_EQ(ExhaustPrefabs().size(), 4u);
  EXPECT_EQ(GrillPrefabs().size(), 4u);

  CarVisualOptions options;
  options.paint = {0.1f, 0.4f, 0.9f, 1};
  GameObject* car = BuildPlayerCarVisual(nullptr, options);
  const MaterialPtr& paint = car->GetComponent<CarLook>()->paint;
  Transform* spoilerMount = Find(car, std::string(names::kBaggage) + "/" + std::string(names::kSpoiler));

  // The garage way: a copy waits hidden in a holder, then moves under the mount and is shown.
  GameObject* holder = GameObject::Create("holder");
  GameObject* wing = engine::Instantiate(SpoilerPrefabs()[4], holder->transform());
  wing->SetActive(false);
  auto* wingRenderer = wing->GetComponent<engine::MeshRenderer>();
  EXPECT_NE(wingRenderer->sharedMaterials[0], paint);
  wing->transform()->SetParent(spoilerMount, false);
  wing->SetActive(true);
  EXPECT_EQ(wingRenderer->sharedMaterials[0], paint);
  // The paint carries the car's decals; the parts wear none of them.
  const engine::MeshData& wingData = wingRenderer->mesh->data();
  engine::SubMesh painted = wingRenderer->mesh->GetSubMesh(0);
  for (std::uint32_t i = painted.firstIndex; i < painted.firstIndex + painted.indexCount; ++i) {
    ASSERT_EQ(wingData.uvs[wingData.indices[i]], decal_layout::ToMeshUv(decal_layout::kNeutral));
  }
  // It stands on the lid, above the boot.
  engine::Bounds wingBounds = wingRenderer->bounds();
  EXPECT_GT(wingBounds.min.y, 0.9f);
  EXPECT_LT(wingBounds.max.x, dims::kHalfWidth);
  EXPECT_LT(wingBounds.max.z, dims::kLidFrontZ);

  // The level way: a copy made straight under the mount.
  GameObject* scoop = engine::Instantiate(HoodPrefabs()[1], Find(car, names::kHood));
  EXPECT_EQ(scoop->GetComponent<engine::MeshRenderer>()->sharedMaterials[0], paint);
  EXPECT_EQ(engine::Instantiate(HoodPrefabs()[0], Find(car, names::kHood))->GetComponent<engine::MeshRenderer>(), nullptr);
  GameObject* grill = engine::Instantiate(GrillPrefabs()[3], Find(car, names::kGrill));
  EXPECT_EQ(grill->GetComponent<engine::MeshRenderer>()->sharedMaterials[0], paint);
  GameObject* plainGrill = engine::Instantiate(GrillPrefabs()[2], Find(car, names::kGrill));
  EXPECT_EQ(plainGrill->GetComponent<engine::MeshRenderer>()->sharedMaterials[0], car->GetComponent<CarLook>()->body);
  GameObject* pipes = engine::Instantiate(ExhaustPrefabs()[1], Find(car, names::kExhaust));
  engine::Bounds pipeBounds = pipes->GetComponent<engine::MeshRenderer>()->bounds();
  EXPECT_LT(pipeBounds.min.z, dims::kBumperRearZ + 0.02f) << "the tips show behind the bumper";
  EXPECT_GT(pipeBounds.min.y, 0.1f);
}

TEST_F(CarHierarchyTest, ParkedCarIsTheSameBodyWithoutDrivableParts) {
  GameObject* player = BuildPlayerCarVisual(nullptr);
  const engine::Color green{0.1f, 0.6f, 0.2f, 1};
  GameObject* parked = engine::Instantiate(ParkedCarPrefab(green));
  EXPECT_EQ(parked->name, names::kParkedCar);
  const CarLook* look = parked->GetComponent<CarLook>();
  EXPECT_EQ(look->paint->color(), green);
  EXPECT_NE(look->paint, player->GetComponent<CarLook>()->paint);
  for (auto name : {names::kLights, names::kSpoiler, names::kHood, names::kExhaust, names::kGrill, names::kSticker,
                    names::kWindowText, names::kPlateTextFront}) {
    EXPECT_EQ(Find(parked, name), nullptr) << name;
  }
  // The parts are there, drawn by the one batch renderer, from the parked set; from afar the
  // car's LodGroup draws the far car instead.
  auto* body = Find(parked, names::kBody)->gameObject()->GetComponent<engine::MeshRenderer>();
  EXPECT_EQ(body->mesh, CarMeshes::Parked().body);
  EXPECT_FALSE(body->enabled());
  std::vector<engine::MeshRenderer*> drawing;
  for (engine::MeshRenderer* r : parked->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (r->enabled()) drawing.push_back(r);
  }
  ASSERT_EQ(drawing.size(), 3u);
  const engine::MeshRenderer* batch = drawing[0];
  const engine::MeshRenderer* far = drawing[1];
  const engine::MeshRenderer* shadow = drawing[2];
  EXPECT_EQ(shadow->gameObject()->name, names::kShadow);
  EXPECT_TRUE(shadow->detail) << "a shadow a low quality leaves out";
  EXPECT_EQ(batch->gameObject()->name, names::kParkedBatch);
  EXPECT_EQ(far->gameObject()->name, names::kParkedFar);
  const auto* lod = parked->GetComponent<engine::LodGroup>();
  ASSERT_NE(lod, nullptr);
  // Near: the batch, as cut and then simplified; far: the far car, simplified twice over.
  ASSERT_EQ(lod->levelCount(), 4);
  for (int level = 0; level < 4; ++level) {
    SCOPED_TRACE(level);
    ASSERT_EQ(lod->levels()[static_cast<std::size_t>(level)].renderers.size(), 1u);
    EXPECT_EQ(lod->levels()[static_cast<std::size_t>(level)].renderers.front().get(), level < 2 ? batch : far);
  }
  const auto& materials = batch->sharedMaterials;
  EXPECT_EQ(static_cast<int>(materials.size()), batch->mesh->subMeshCount());
  for (const auto& material : {look->paint, look->window, look->body, SharedCarMaterials().tyre}) {
    EXPECT_EQ(std::count(materials.begin(), materials.end(), material), 1) << material->name;
    EXPECT_EQ(std::count(far->sharedMaterials.begin(), far->sharedMaterials.end(), material), 1) << material->name;
  }
  EXPECT_EQ(materials.size(), 14u) << "one draw for each of the parked car's materials";
  EXPECT_TRUE(materials.back()->isTransparent()) << "the window after the opaque parts";
  // Everything but the shadow: the car's measures, standing on its wheels, in both cuts.
  auto solid = [](const engine::MeshRenderer& renderer) {
    engine::Bounds b;
    const engine::MeshData& data = renderer.mesh->data();
    for (int s = 0; s < renderer.mesh->subMeshCount(); ++s) {
      if (renderer.sharedMaterials[static_cast<std::size_t>(s)] == SharedCarMaterials().shadow) continue;
      engine::SubMesh range = renderer.mesh->GetSubMesh(s);
      for (std::uint32_t i = range.firstIndex; i < range.firstIndex + range.indexCount; ++i) {
        b.Encapsulate(data.positions[data.indices[i]]);
      }
    }
    return b;
  };
  const engine::Bounds b = solid(*batch);
  EXPECT_NEAR(b.size().z, dims::kLength, 0.02f);
  EXPECT_NEAR(b.min.y, 0.0f, 0.005f) << "on its wheels";
  EXPECT_NEAR(b.center().x, 0.0f, 0.01f);
  const engine::Bounds f = solid(*far);
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(f.min[axis], b.min[axis], 0.03f) << "axis " << axis;
    EXPECT_NEAR(f.max[axis], b.max[axis], 0.03f) << "axis " << axis;
  }
  EXPECT_LT(far->mesh->data().indices.size() / 3, 5000u) << "a few thousand triangles at most";
  GameObject* viaPrefab = engine::Instantiate(PlayerCarPrefab());
  EXPECT_EQ(viaPrefab->name, names::kPlayerCar);
}

}  // namespace
}  // namespace content::car

#include "content/car/car_visual.h"

#include <string>
#include <utility>
#include <vector>

#include "content/car/car_detail_levels.h"
#include "content/car/car_dimensions.h"
#include "content/car/car_look.h"
#include "content/car/car_meshes.h"
#include "content/car/car_names.h"
#include "content/car/car_parts.h"
#include "content/car/far_car_mesh.h"
#include "engine/render/scene/lod_group.h"
#include "engine/render/scene/mesh_combiner.h"
#include "engine/render/scene/mesh_renderer.h"

namespace content::car {
namespace {

using engine::GameObject;
using engine::Transform;

GameObject* Child(Transform* parent, std::string_view name, const MountPose& pose = {}) {
  GameObject* object = GameObject::Create(std::string(name), parent);
  object->transform()->setLocalPosition(pose.position);
  object->transform()->setLocalRotation(pose.rotation);
  return object;
}

engine::MeshRenderer* Draw(GameObject* object, const MeshPtr& mesh, std::vector<MaterialPtr> materials) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = mesh;
  renderer->sharedMaterials = std::move(materials);
  return renderer;
}

CarMaterials MaterialsFor(GameObject* car, const engine::Color& paint, const engine::Color& window) {
  CarMaterials m = MakeCarMaterials(paint, window);
  auto* look = car->AddComponent<CarLook>();
  look->paint = m.paint;
  look->window = m.window;
  look->body = m.body;
  look->sticker = m.sticker;
  return m;
}

void AddBody(GameObject* car, const CarMeshes& meshes, const CarMaterials& m) {
  Draw(Child(car->transform(), names::kBody), meshes.body,
       {m.paint, m.window, m.body, m.under, m.interior, m.seat, m.chrome, m.headlightLens, m.tailLens,
        m.indicatorLens, m.reverseLens});
}

// The four doors, closed; each object is its hinge.
void AddDoors(GameObject* car, const CarMeshes& meshes, const CarMaterials& m) {
  for (std::size_t i = 0; i < 4; ++i) {
    Draw(Child(car->transform(), names::kDoors[i], {meshes.doorHinges[i], {}}), meshes.doors[i],
         {m.paint, m.window, m.body, m.interior, m.chrome});
  }
}

GameObject* AddLid(GameObject* car, const CarMeshes& meshes, const CarMaterials& m, bool both) {
  GameObject* lid = Child(car->transform(), names::kBaggage, {meshes.lidHinge, {}});
  for (std::size_t i = 0; i < (both ? 2u : 1u); ++i) {
    Draw(Child(lid->transform(), names::kBaggageDoors[i]), meshes.lids[i], {m.paint, m.body, m.under, m.chrome});
  }
  return lid;
}

GameObject* AddGrill(GameObject* car, const CarMeshes& meshes, const CarMaterials& m, int variant) {
  GameObject* grill = Child(car->transform(), names::kGrills[static_cast<std::size_t>(variant)], meshes.grill);
  Draw(grill, meshes.grills[static_cast<std::size_t>(variant)], {m.body});
  return grill;
}

// Wheel mount, the visual wheel and its tyre, and a rim when `rim` >= 0. Left-hand rims are
// turned half a turn, so that their outer face looks outwards. The level car's appearance puts
// its rim copies under the visual wheel at a scale of kRimFitScale; the wheel is scaled up by
// as much (and the tyre back down), so that rims come out at the size they were made.
void AddWheels(GameObject* car, const CarMeshes& meshes, const CarMaterials& m, int rim) {
  const float x = dims::kWheelX, y = dims::kWheelRadius;
  const Vector3 centres[4] = {{-x, y, dims::kFrontAxleZ}, {x, y, dims::kFrontAxleZ}, {-x, y, dims::kRearAxleZ},
                              {x, y, dims::kRearAxleZ}};
  for (std::size_t i = 0; i < 4; ++i) {
    GameObject* mount = Child(car->transform(), names::kWheelMounts[i], {centres[i], {}});
    GameObject* wheel = Child(mount->transform(), names::kWheel);
    wheel->transform()->setLocalScale(Vector3(1.0f / kRimFitScale));
    GameObject* tyre = Child(wheel->transform(), names::kTyre);
    tyre->transform()->setLocalScale(Vector3(kRimFitScale));
    Draw(tyre, meshes.tyre, {m.tyre, m.under});
    if (rim < 0) continue;
    GameObject* fitted = BuildRim(wheel->transform(), rim, meshes);
    fitted->transform()->setLocalScale(Vector3(kRimFitScale));
    if (i % 2 == 0) fitted->transform()->setLocalEulerAngles({0, 180, 0});
  }
}

void AddPlates(GameObject* car, const CarMeshes& meshes, const CarMaterials& m, bool anchors) {
  const MountPose poses[2] = {meshes.plateFront, meshes.plateRear};
  const std::string_view plates[2] = {names::kPlateFront, names::kPlateRear};
  const std::string_view texts[2] = {names::kPlateTextFront, names::kPlateTextRear};
  for (std::size_t i = 0; i < 2; ++i) {
    GameObject* plate = Child(car->transform(), plates[i], poses[i]);
    Draw(plate, meshes.plate, {m.plate});
    if (anchors) Child(plate->transform(), texts[i], {{0, 0, -0.0045f}, {}});
  }
}

// A detail a low quality leaves out.
void AddShadow(GameObject* car, const CarMeshes& meshes, const CarMaterials& m) {
  Draw(Child(car->transform(), names::kShadow), meshes.shadow, {m.shadow})->detail = true;
}

void AddLights(GameObject* car, const CarMaterials& m) {
  const CarMeshes& meshes = CarMeshes::Get();
  GameObject* lights = Child(car->transform(), names::kLights);
  const std::pair<std::string_view, std::pair<MeshPtr, std::vector<MaterialPtr>>> lamps[] = {
      {names::kHeadlight, {meshes.headlight, {m.headlightOn, m.tailOn}}},
      {names::kBrakeLight, {meshes.brakeLight, {m.brakeOn}}},
      {names::kReverseLight, {meshes.reverseLight, {m.reverseOn}}},
      {names::kLeftSignal, {meshes.leftSignal, {m.indicatorOn}}},
      {names::kRightSignal, {meshes.rightSignal, {m.indicatorOn}}},
  };
  for (const auto& [name, lamp] : lamps) {
    GameObject* object = Child(lights->transform(), name);
    Draw(object, lamp.first, lamp.second);
    object->SetActive(false);
  }
}

// The cut of the coarser set the parked cars are made of (CarMeshes::Parked()) that stands for
// the full car's `fine`, or `fine` itself for parts that have no coarser cut.
MeshPtr CoarserCut(const MeshPtr& fine) {
  const CarMeshes& full = CarMeshes::Get();
  const CarMeshes& coarse = CarMeshes::Parked();
  if (fine == full.body) return coarse.body;
  if (fine == full.tyre) return coarse.tyre;
  for (std::size_t i = 0; i < 4; ++i) {
    if (fine == full.doors[i]) return coarse.doors[i];
  }
  for (std::size_t i = 0; i < 2; ++i) {
    if (fine == full.lids[i]) return coarse.lids[i];
  }
  return fine;
}

// The player's car at full detail close up, and further off (the chase view) a simplified cut
// of CoarserCut: every renderer with a mesh gets both, switched by one LodGroup so that all
// parts change together and their edges keep meeting. The cuts are made when a view first
// needs them (the garage and its menu never do). Rims have groups of their own (BuildRim), as
// rims fitted later do.
void AddDetailLevels(GameObject* car) {
  auto* group = car->AddComponent<engine::LodGroup>();
  group->SetLevels({{kPlayerFullDetailFrom, {}}, {0.0f, {}}});
  // As coarse as looks the same from kPlayerFullDetailFrom down (car_detail_levels.h).
  constexpr float kError = LevelError(kCarLength, kPlayerFullDetailFrom);
  for (engine::MeshRenderer* renderer : car->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (!renderer->mesh || renderer->gameObject()->GetComponent<engine::LodGroup>()) continue;
    group->SetMeshLevels(*renderer, renderer->mesh,
                         {[fine = renderer->mesh] { return SimplifiedCut(CoarserCut(fine), kError); }});
  }
}

}  // namespace

GameObject* BuildPlayerCarVisual(Transform* parent, const CarVisualOptions& options) {
  const CarMeshes& meshes = CarMeshes::Get();
  GameObject* car = GameObject::Create(std::string(names::kPlayerCar), parent);
  CarMaterials m = MaterialsFor(car, options.paint, options.windowTint);
  if (options.decals) m.paint->SetTexture("_DecalTex", options.decals);

  AddBody(car, meshes, m);
  AddDoors(car, meshes, m);
  GameObject* lid = AddLid(car, meshes, m, true);
  Child(lid->transform(), names::kSpoiler, meshes.spoiler);
  for (std::size_t i = 0; i < 2; ++i) {
    Draw(Child(car->transform(), names::kBaggageInsides[i]), meshes.bootInsides[i], {m.interior, m.body, m.chrome, m.under});
  }
  if (options.baggage >= 0 && options.baggage <= 3) {
    const bool secondLid = (options.baggage & 1) != 0, secondInside = (options.baggage & 2) != 0;
    lid->transform()->Find(names::kBaggageDoors[0])->gameObject()->SetActive(!secondLid);
    lid->transform()->Find(names::kBaggageDoors[1])->gameObject()->SetActive(secondLid);
    car->transform()->Find(names::kBaggageInsides[0])->gameObject()->SetActive(!secondInside);
    car->transform()->Find(names::kBaggageInsides[1])->gameObject()->SetActive(secondInside);
  }
  Child(car->transform(), names::kGrill, meshes.grill);
  if (options.grillObjects) {
    const int variant = options.grill >= 0 && options.grill <= 3 ? options.grill : 0;
    for (int object = 0; object < 2; ++object) {
      GameObject* grill = AddGrill(car, meshes, m, object);
      grill->SetActive(object == (variant >> 1));
      if (variant & 1) grill->GetComponent<engine::MeshRenderer>()->sharedMaterials[0] = m.paint;
    }
  }
  Child(car->transform(), names::kHood, meshes.hood);
  Child(car->transform(), names::kExhaust, meshes.exhaust);
  AddWheels(car, meshes, m, options.rim);

  // The sticker object holds the material and the switch; its strips ride on the doors.
  GameObject* sticker = Child(car->transform(), names::kSticker);
  Draw(sticker, nullptr, {m.sticker});
  auto* surface = sticker->AddComponent<StickerSurface>();
  const bool shown = options.sticker != nullptr;
  for (std::size_t i = 0; i < 4; ++i) {
    GameObject* strip = Child(car->transform()->Find(names::kDoors[i]), names::kSticker);
    surface->strips.push_back(Draw(strip, meshes.stickers[i], {m.sticker}));
    // Set here too: inside a template build the surface's own callbacks come only afterwards.
    strip->SetActive(shown);
  }
  if (shown) m.sticker->setMainTexture(options.sticker);
  sticker->SetActive(shown);

  AddPlates(car, meshes, m, true);
  Child(car->transform(), names::kWindowText, meshes.windowText);
  AddLights(car, m);
  Child(car->transform(), names::kDriverView, meshes.driverView);
  Child(car->transform(), names::kHoodView, meshes.hoodView);
  AddShadow(car, meshes, m);
  AddDetailLevels(car);
  return car;
}

GameObject* BuildParkedCar(Transform* parent, const engine::Color& color) {
  GameObject* car = GameObject::Create(std::string(names::kParkedCar), parent);
  CarMaterials m = MaterialsFor(car, color, kDefaultWindowTint);
  const CarMeshes& meshes = CarMeshes::Parked();
  AddBody(car, meshes, m);
  AddDoors(car, meshes, m);
  AddLid(car, meshes, m, false);
  AddGrill(car, meshes, m, 0);
  AddWheels(car, meshes, m, 0);
  AddPlates(car, meshes, m, false);
  // Nothing of a parked car moves: one draw per material instead of one per part and material.
  // Every parked car is built alike, so the merge is made once and shared by all of them.
  static engine::SharedStaticBatch batch;
  engine::MeshRenderer* near = batch.Combine(*car, std::string(names::kParkedBatch));
  // Seen from afar, the same car in a few thousand triangles (see far_car_mesh.h).
  engine::MeshRenderer* far = Draw(Child(car->transform(), names::kParkedFar), FarCarMesh(),
                                   {m.paint, m.window, m.body, m.under, m.interior, m.headlightLens, m.tailLens,
                                    m.indicatorLens, m.reverseLens, m.tyre, m.rim, m.plate});
  // Nearer than kParkedFineBelow the merged car as cut, further off simplified cuts of it and
  // then of the far car, each as coarse as looks the same at the largest size it is shown at.
  auto* lod = car->AddComponent<engine::LodGroup>();
  lod->SetLevels({{kParkedFineBelow, {near}}, {kParkedFarBelow, {near}}, {kParkedDistantBelow, {far}}, {0.0f, {far}}});
  lod->SetMeshLevels(*near, {near->mesh, SimplifiedCut(near->mesh, LevelError(kCarLength, kParkedFineBelow))});
  lod->SetMeshLevels(*far, {far->mesh, far->mesh, SimplifiedCut(far->mesh, LevelError(kCarLength, kParkedFarBelow)),
                            SimplifiedCut(far->mesh, LevelError(kCarLength, kParkedDistantBelow))});
  // Its own renderer, after the merge, so that a low quality can leave it out.
  AddShadow(car, meshes, m);
  return car;
}

engine::Prefab PlayerCarPrefab(CarVisualOptions options) {
  return [options](Transform* parent) { return BuildPlayerCarVisual(parent, options); };
}

engine::Prefab ParkedCarPrefab(engine::Color color) {
  return [color](Transform* parent) { return BuildParkedCar(parent, color); };
}

}  // namespace content::car

/*
 * Builds the room, the display car, the part holders and the orbit camera under one root, and
 * stores what the garage needs in Customize's fields. BuildShowroom drives it: the room comes
 * first, then the car, whose MenuCar is wired by looking up named children of the finished car
 * visual. Meshes are made in code around the origin with y up and the floor at height 0, so the
 * turntable and the orbit target share one vertical axis.
 */
#include "content/garage/showroom.h"

#include <cmath>
#include <string>

#include "content/car/car_look.h"
#include "content/car/car_names.h"
#include "content/car/car_visual.h"
#include "content/car/garage_assets.h"
#include "content/car/mesh_shapes.h"
#include "content/lit_material.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/mesh_renderer.h"
#include "engine/render/scene/texture_2d.h"
#include "game/decals/decal_material.h"
#include "game/decals/decals_controller.h"
#include "game/driving/camera_rotate.h"
#include "game/garage/car_label.h"
#include "game/garage/car_look_keys.h"
#include "game/garage/car_plate.h"
#include "game/garage/customize.h"
#include "game/garage/display_stance.h"
#include "game/garage/tiling_offset.h"
#include "game/menu/menu_car.h"

namespace content::garage {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
namespace names = car::names;

constexpr engine::Color kWall = engine::Color::FromBytes(38, 46, 62);
constexpr engine::Color kFloor = engine::Color::FromBytes(30, 33, 40);
constexpr engine::Color kTurntable = engine::Color::FromBytes(58, 62, 72);
constexpr engine::Color kRing = engine::Color::FromBytes(255, 140, 40);
constexpr engine::Color kStrip = engine::Color::FromBytes(230, 240, 255);

// The mesh is wrapped for this object alone, while the material is set as a shared one. The object
// is returned so that callers can place it or add components, as the dash band does.
GameObject* Draw(const std::string& name, Transform* parent, engine::MeshData mesh,
                 std::shared_ptr<engine::Material> material) {
  GameObject* object = GameObject::Create(name, parent);
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::make_shared<engine::Mesh>(std::move(mesh));
  renderer->setSharedMaterial(std::move(material));
  return object;
}

// Uses the unlit shader, so the strips and dashes keep their colour wherever the key light points.
std::shared_ptr<engine::Material> Unlit(const std::string& name, const engine::Color& color) {
  auto material = std::make_shared<engine::Material>("unlit");
  material->name = name;
  material->setColor(color);
  return material;
}

// A flat disc facing up (y) of `radius` at height y.
engine::MeshData FlatDisc(float radius, float y, int segments) {
  // DiscX builds the disc across the x axis; the 90 degree turn about z lays it flat, and the pose
  // then lifts it to y.
  return car::Transformed(car::DiscX(radius, 0, segments), car::Pose({0, y, 0}, Vector3(0, 0, 90)));
}

// Floor tiles: a dark square with a thin lighter seam, repeated over the floor.
std::shared_ptr<engine::Texture2D> TileTexture() {
  engine::Image image(64, 64, {30, 33, 40, 255});
  for (int i = 0; i < 64; ++i) {
    // The seam is two texels wide and lies on two edges of the image only. Repeating the tile
    // supplies the lines on the other two edges, so a seam stays two texels wide instead of four.
    for (int k : {0, 1}) {
      image.Set(i, k, {52, 56, 66, 255});
      image.Set(k, i, {52, 56, 66, 255});
    }
  }
  return std::make_shared<engine::Texture2D>(std::move(image));
}

// Dashes of light along a strip, for the scrolling band on the wall.
std::shared_ptr<engine::Texture2D> DashTexture() {
  engine::Image image(64, 4, {0, 0, 0, 0});
  // 40 of the 64 columns are lit and the other 24 keep alpha 0, so each repeat is a dash followed
  // by a gap. The gap shows the wall only because the band's material is set transparent.
  for (int x = 0; x < 40; ++x) {
    for (int y = 0; y < 4; ++y) image.Set(x, y, {255, 170, 60, 255});
  }
  return std::make_shared<engine::Texture2D>(std::move(image));
}

void BuildRoom(Transform* root) {
  // Floor and turntable.
  auto floor = LitMaterial("showroomFloor", engine::Color::White());
  floor->setMainTexture(TileTexture());
  floor->setMainTextureScale({24, 24});
  engine::MeshData plane = engine::QuadMesh();
  // The quad is turned to lie flat and scaled by 40 both ways, which carries the floor past the
  // wall's radius of 9 and leaves no gap at its foot.
  car::TransformMesh(plane, car::Pose({0, 0, 0}, Vector3(90, 0, 0), Vector3(40, 40, 1)));
  Draw("Floor", root, std::move(plane), floor);
  // Raised 4 mm so that the disc and the floor do not share a plane and flicker. Its radius of 3.3
  // is repeated in the ring below; change both together.
  Draw("Turntable", root, FlatDisc(3.3f, 0.004f, 96), LitMaterial("turntable", kTurntable));
  Draw("TurntableRing", root, car::Transformed(car::Torus(3.3f, 0.035f, 96, 8), car::Pose({0, 0.01f, 0}, Vector3(0, 0, 90))),
       LitMaterial("turntableRing", kRing, kRing));

  // A curved wall round the back of the room, open towards the default view, with light strips.
  const float radius = 9.0f, height = 5.0f;
  car::GridShape wall;
  wall.rows = 2;
  // 49 columns make 48 segments: column 48 lands at a full turn, on the same spot as column 0, and
  // closes the circle. The 48 in the angle formulas of the wall and the band must stay one less
  // than this.
  wall.columns = 49;
  // Captures radius and height by reference, so the shape can be used only while this function
  // runs. Row 0 is the foot and row 1 the top; column 12 is a quarter turn, at x 0 and z 9.
  wall.point = [&](int row, int column) {
    const float angle = static_cast<float>(column) / 48.0f * 2.0f * 3.14159265f;
    return Vector3(radius * std::cos(angle), row * height, radius * std::sin(angle));
  };
  wall.flip = true;
  Draw("Wall", root, car::Grid(wall, 10.0f), LitMaterial("showroomWall", kWall));
  for (int k = 0; k < 12; ++k) {
    const float angle = static_cast<float>(k) / 12.0f * 360.0f;
    Draw("Strip" + std::to_string(k), root, car::BevelBox({0.12f, 3.0f, 0.04f}, 0.02f),
         Unlit("showroomStrip", kStrip))
        ->transform()
        ->setLocalPosition(Vector3(0));
    // Found again by name, so the strip names must stay unique under the root.
    Transform* strip = root->Find("Strip" + std::to_string(k));
    const float rad = angle * 3.14159265f / 180.0f;
    strip->setLocalPosition({(radius - 0.05f) * std::cos(rad), 2.3f, (radius - 0.05f) * std::sin(rad)});
    // The yaw turns the box's thin z side along the radius, so its broad face looks into the room.
    // Strip 0 stands at x 8.95 with yaw 90; strip 3, at 90 degrees, stands at z 8.95 with yaw 0.
    strip->setLocalEulerAngles({0, 90.0f - angle, 0});
  }
  // A band of light dashes running round the wall.
  car::GridShape band = wall;
  band.point = [&](int row, int column) {
    const float angle = static_cast<float>(column) / 48.0f * 2.0f * 3.14159265f;
    return Vector3((radius - 0.08f) * std::cos(angle), 0.6f + row * 0.06f, (radius - 0.08f) * std::sin(angle));
  };
  auto dashes = Unlit("showroomDashes", engine::Color::White());
  dashes->SetTransparent(true);
  dashes->setMainTexture(DashTexture());
  dashes->setMainTextureScale({40, 1});
  GameObject* runner = Draw("Dashes", root, car::Grid(band, 10.0f), dashes);
  runner->AddComponent<game::TilingOffset>()->time = 40.0f;

  // Lights: a warm key from the front left, and a brighter ambient than outdoors.
  GameObject* key = GameObject::Create("KeyLight", root);
  key->AddComponent<engine::Light>()->intensity = 1.05f;
  key->transform()->setEulerAngles({50, 150, 0});
}

Transform* Named(GameObject* car, std::string_view path) { return car->transform()->Find(path); }
// The result of Find is used without a check, so the path must name a child that the car visual
// really has.
GameObject* NamedObject(GameObject* car, std::string_view path) { return Named(car, path)->gameObject(); }

game::CarLabel* Label(GameObject* car, std::string_view path) {
  GameObject* anchor = NamedObject(car, path);
  return anchor->AddComponent<game::CarLabel>();
}

// Builds the car visual first and then adds the garage's components to it. The lookups depend on
// the visual's child names and on its CarLook, so nothing here can move ahead of
// BuildPlayerCarVisual.
game::MenuCar* BuildDisplayCar(Transform* root) {
  car::CarVisualOptions options;
  options.rim = -1;  // the garage fits its pooled rims under the mounts
  GameObject* car = car::BuildPlayerCarVisual(root, options);
  auto* menuCar = car->AddComponent<game::MenuCar>();
  // Right-hand wheel of each pair first.
  const std::string_view order[4] = {"FR", "FL", "RR", "RL"};
  auto* stance = car->AddComponent<game::DisplayStance>();
  stance->body = car->transform();
  // One index serves both lists: 0 is FR, 1 FL, 2 RR and 3 RL in MenuCar's wc and in the stance's
  // wheels alike. Reordering the names changes both.
  for (std::size_t i = 0; i < 4; ++i) {
    GameObject* mount = NamedObject(car, order[i]);
    auto* wheel = mount->AddComponent<engine::WheelCollider>();
    wheel->suspensionDistance = game::car_look_keys::kDefaultSuspension;
    menuCar->wc.emplace_back(mount);
    stance->wheels[i] = wheel;
  }
  menuCar->FR = Named(car, "FR");
  menuCar->FL = Named(car, "FL");
  menuCar->RR = Named(car, "RR");
  menuCar->RL = Named(car, "RL");
  // The spoiler hangs under the baggage part, as do the two baggage doors below, so their paths
  // start with that name and they follow its transform.
  menuCar->spoiler = Named(car, std::string(names::kBaggage) + "/" + std::string(names::kSpoiler));
  menuCar->sticker = NamedObject(car, names::kSticker);
  menuCar->exhaust = NamedObject(car, names::kExhaust);
  menuCar->hood = NamedObject(car, names::kHood);
  menuCar->baggage = NamedObject(car, names::kBaggage);
  menuCar->doorL = Named(car, names::kDoorLeft);
  menuCar->doolR = Named(car, names::kDoorRight);
  const std::string lid(names::kBaggage);
  menuCar->baggageDoor1 = NamedObject(car, lid + "/" + std::string(names::kBaggageDoors[0]));
  menuCar->baggageDoor2 = NamedObject(car, lid + "/" + std::string(names::kBaggageDoors[1]));
  menuCar->baggageInside1 = NamedObject(car, names::kBaggageInsides[0]);
  menuCar->baggageInside2 = NamedObject(car, names::kBaggageInsides[1]);
  menuCar->grill0 = NamedObject(car, names::kGrills[0]);
  menuCar->grill1 = NamedObject(car, names::kGrills[1]);
  auto* look = car->GetComponent<car::CarLook>();
  menuCar->carPaintMat = look->paint;
  // The paint shows the decal editor's layers as they are edited.
  if (game::DecalsController* decals = game::DecalsController::instance) decals->SetBodyMaterial(look->paint);
  menuCar->windowMat = look->window;
  menuCar->carBodyMat = look->body;

  const std::string front = std::string(names::kPlateFront) + "/" + std::string(names::kPlateTextFront);
  const std::string rear = std::string(names::kPlateRear) + "/" + std::string(names::kPlateTextRear);
  menuCar->plateTextF = Label(car, front);
  menuCar->plateTextB = Label(car, rear);
  // Each plate text object carries both a CarLabel, added just above, and a CarPlate.
  NamedObject(car, front)->AddComponent<game::CarPlate>();
  NamedObject(car, rear)->AddComponent<game::CarPlate>();
  game::CarLabel* window = Label(car, names::kWindowText);
  window->size = {0.62f, 0.08f};
  window->color = {0.96f, 0.96f, 0.94f, 0.92f};
  menuCar->windowText = window;
  NamedObject(car, names::kWindowText)->AddComponent<game::CarText>()->key = game::car_look_keys::WindowText(0);
  return menuCar;
}

// The holder itself is inactive, so whatever is parented under it stays hidden even when its own
// active flag is set. A part has to be moved out of it to be seen.
Transform* Holder(const std::string& name, Transform* root) {
  GameObject* holder = GameObject::Create(name, root);
  holder->SetActive(false);
  return holder->transform();
}

}  // namespace

GameObject* BuildShowroom(game::Customize& garage) {
  GameObject* root = GameObject::Create("Garage");
  BuildRoom(root->transform());
  game::MenuCar* car = BuildDisplayCar(root->transform());
  // The list holds this single display car, so index 0 is the only valid one.
  garage.cars = {engine::Ref<GameObject>(car->gameObject())};
  garage.spoiler = Holder("SpoilerHolder", root->transform());
  garage.hood = Holder("HoodHolder", root->transform());
  garage.exhaust = Holder("ExhaustHolder", root->transform());
  garage.rimParent = Holder("RimHolder", root->transform());

  const car::GarageAssets& assets = car::ShippedGarageAssets();
  garage.spoilerData = assets.spoilerData;
  garage.rimData = assets.rimData;
  garage.hoodData = assets.hoodData;
  garage.exhaustData = assets.exhaustData;
  garage.carColorData = assets.carColorData;
  garage.windowColorData = assets.windowColorData;
  garage.stickerData = assets.stickerData;
  garage.priceData = assets.priceData;

  // The orbit camera gets this empty object as its target rather than the car, so the framing can
  // be shifted without moving the car.
  GameObject* target = GameObject::Create("CamTarget", root->transform());
  // A little below the car's middle, so the car stands above the screens' bottom band.
  target->transform()->setPosition({0, 0.42f, 0});
  GameObject* eye = GameObject::Create("GarageCamera", root->transform());
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = 58.0f;
  camera->nearClipPlane = 0.1f;
  camera->farClipPlane = 60.0f;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = engine::Color::FromBytes(14, 18, 28);
  camera->cullingMask &= ~game::kDecalCullingMask;  // the decal layers are drawn only onto the paint
  auto* orbit = eye->AddComponent<game::CameraRotate>();
  orbit->targetObject = target->transform();
  // Far enough to frame the whole car, bumpers included, at every preset.
  orbit->averageDistance = 5.4f;
  garage.camRotate = orbit;
  return root;
}

}  // namespace content::garage

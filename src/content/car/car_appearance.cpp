#include "content/car/car_appearance.h"

#include <string>

#include "content/car/car_look.h"
#include "content/car/car_names.h"
#include "content/car/garage_assets.h"
#include "engine/core/transform.h"
#include "game/decals/decal_tex_in_game.h"
#include "game/garage/car_label.h"
#include "game/garage/car_look_keys.h"
#include "game/garage/car_plate.h"
#include "game/garage/modified_car.h"

namespace content::car {
namespace {

engine::Transform* Named(engine::GameObject* car, std::string_view path) { return car->transform()->Find(path); }

}  // namespace

void AddAppearance(engine::GameObject* car) {
  const GarageAssets& assets = ShippedGarageAssets();
  auto* look = car->AddComponent<game::ModifiedCar>();
  look->spoilerData = assets.spoilerData;
  look->rimData = assets.rimData;
  look->hoodData = assets.hoodData;
  look->exhaustData = assets.exhaustData;
  look->grillData = assets.grillData;
  look->carColorData = assets.carColorData;
  look->windowColorData = assets.windowColorData;
  look->stickerData = assets.stickerData;
  look->sticker = Named(car, names::kSticker)->gameObject();
  look->spoilerTransform = Named(car, std::string(names::kBaggage) + "/" + std::string(names::kSpoiler));
  look->hoodTransform = Named(car, names::kHood);
  look->exhaustTransform = Named(car, names::kExhaust);
  look->grillTransform = Named(car, names::kGrill);
  if (auto* materials = car->GetComponent<CarLook>()) {
    look->carMaterial = materials->paint;
    look->windowMaterial = materials->window;
  }
  // The decals baked in the garage, over the paint.
  car->AddComponent<game::DecalTexInGame>();

  const std::string plates[2] = {std::string(names::kPlateFront) + "/" + std::string(names::kPlateTextFront),
                                 std::string(names::kPlateRear) + "/" + std::string(names::kPlateTextRear)};
  for (const std::string& path : plates) {
    engine::GameObject* anchor = Named(car, path)->gameObject();
    anchor->AddComponent<game::CarLabel>();
    anchor->AddComponent<game::CarPlate>()->carIndex = 0;
  }
  engine::GameObject* window = Named(car, names::kWindowText)->gameObject();
  auto* label = window->AddComponent<game::CarLabel>();
  label->size = {0.62f, 0.08f};
  label->color = {0.96f, 0.96f, 0.94f, 0.92f};
  window->AddComponent<game::CarText>()->key = game::car_look_keys::WindowText(0);
}

}  // namespace content::car

#include "game/garage/car_plate.h"

#include "engine/core/game_object.h"
#include "engine/platform/preferences.h"
#include "game/garage/car_label.h"
#include "game/garage/car_look_keys.h"

namespace game {

void CarPlate::Start() {
  const std::string key = car_look_keys::Plate(carIndex);
  const std::string text = engine::Preferences::HasKey(key) ? engine::Preferences::GetString(key)
                                                            : std::string(car_look_keys::kDefaultPlate);
  if (auto* label = GetComponent<CarLabel>()) label->SetText(text);
}

void CarText::Start() {
  if (!engine::Preferences::HasKey(key)) {
    gameObject()->SetActive(false);
    return;
  }
  if (auto* label = GetComponent<CarLabel>()) label->SetText(engine::Preferences::GetString(key));
}

}  // namespace game

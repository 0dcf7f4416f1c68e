#include "game/driving/gear.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"

namespace game {

int Gear::GearOf(float sliderValue) {
  if (sliderValue == 3.0f) return kDrive;
  if (sliderValue == 2.0f) return kNeutral;
  if (sliderValue == 1.0f) return kReverse;
  return kPark;
}

void Gear::Start() {
  if (slider) slider->onValueChanged.Subscribe(this, &Gear::ChangedValue);
}

void Gear::ChangedValue(float value) {
  const int gear = GearOf(slider ? slider->value() : value);
  OnGearChanged.Invoke(gear);
  if (auto* sound = GetComponent<engine::AudioSource>(); sound && sound->clip) sound->PlayOneShot(sound->clip);
  for (auto& image : gearImgs) {
    if (image) image->color = engine::Color::White();
  }
  if (gearImgs[static_cast<std::size_t>(gear)]) gearImgs[static_cast<std::size_t>(gear)]->color = Selected();
}

}  // namespace game

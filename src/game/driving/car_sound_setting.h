#pragma once

#include "engine/core/component.h"

namespace engine {
class VehicleAudio;
}

namespace game {

// Mutes the car's sounds when the "sfx" setting is off, unmutes them when it is on.
void ApplySoundSetting(engine::VehicleAudio* audio);

// On a drivable car: applies the sound setting to the car's VehicleAudio when the car is
// created, so a car placed with the sound off never makes a sound before the settings are
// opened.
class CarSoundSetting : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game

#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_sound_model.h"

namespace engine {

class VehiclePhysics;

// The car's sounds: an engine loop whose pitch follows the engine speed, a tyre squeal whose
// loudness follows the slip, the horn and the indicator tick. The sound setting mutes or unmutes
// all four together. The engine and squeal sources should hold looping clips.
class VehicleAudio : public Component {
 public:
  Ref<VehiclePhysics> vehicle;  // found on this object when left empty
  Ref<AudioSource> engine, squeal, horn, indicator;
  VehicleSoundModel model;
  float engineVolume = 0.8f;

  void Start() override;
  void Update() override;

  // Sounds the horn once; a horn already sounding plays on.
  void PlayHorn();
  // Starts or stops the indicator's tick.
  void SetIndicator(bool on);
  void SetMuted(bool muted);
  bool muted() const { return muted_; }

 private:
  bool muted_ = false;
};

}  // namespace engine

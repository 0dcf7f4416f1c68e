#include "engine/vehicle/vehicle_audio.h"

#include "engine/core/game_object.h"
#include "engine/vehicle/vehicle_physics.h"

namespace engine {

void VehicleAudio::Start() {
  if (!vehicle) vehicle = GetComponent<VehiclePhysics>();
  for (AudioSource* looping : {engine.get(), squeal.get()}) {
    if (!looping) continue;
    looping->loop = true;
    if (!looping->isPlaying()) looping->Play();
  }
  if (squeal) squeal->volume = 0.0f;
  SetMuted(muted_);
}

void VehicleAudio::Update() {
  if (!vehicle) return;
  if (engine) {
    engine->pitch = model.EnginePitch(*vehicle);
    engine->volume = engineVolume;
  }
  if (squeal) squeal->volume = model.SquealVolume(*vehicle);
}

void VehicleAudio::PlayHorn() {
  if (horn && horn->clip) horn->PlayOneShot(horn->clip);
}

void VehicleAudio::SetIndicator(bool on) {
  if (!indicator) return;
  indicator->loop = true;
  if (on && !indicator->isPlaying()) indicator->Play();
  if (!on) indicator->Stop();
}

void VehicleAudio::SetMuted(bool muted) {
  muted_ = muted;
  for (AudioSource* source : {engine.get(), squeal.get(), horn.get(), indicator.get()}) {
    if (source) source->mute = muted;
  }
}

}  // namespace engine

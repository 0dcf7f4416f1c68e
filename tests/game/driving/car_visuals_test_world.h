#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/vehicle/vehicle_audio.h"
#include "engine/vehicle/vehicle_effects.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/driving_test_world.h"

namespace game {

// The driving test world's car made whole: a VehiclePhysics, its VehicleEffects with the five
// light objects (all hidden) and its VehicleAudio with a horn and an indicator source holding a
// one-second clip, on null audio.
class CarVisualsTest : public DrivingTest {
 protected:
  void SetUp() override {
    engine::AudioService::Open(engine::AudioOutput::Null);
    DrivingTest::SetUp();
    engine::GameObject* carObject = car->gameObject();
    vehicle = carObject->AddComponent<engine::VehiclePhysics>();
    effects = carObject->AddComponent<engine::VehicleEffects>();
    effects->headlights = Light("headlight");
    effects->brakeLights = Light("brakeLight");
    effects->reverseLights = Light("reverseLight");
    effects->leftIndicator = Light("leftSignal");
    effects->rightIndicator = Light("rightSignal");
    audio = carObject->AddComponent<engine::VehicleAudio>();
    audio->horn = Source("horn");
    audio->indicator = Source("tick");
  }
  void TearDown() override {
    DrivingTest::TearDown();
    engine::AudioService::Close();
  }

  engine::GameObject* Light(const char* name) {
    engine::GameObject* light = engine::GameObject::Create(name, car->transform());
    light->SetActive(false);
    return light;
  }
  engine::AudioSource* Source(const char* name) {
    auto* source = engine::GameObject::Create(name, car->transform())->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = engine::AudioClip::FromFloat(name, 8000, 1, std::vector<float>(8000, 0.1f));
    return source;
  }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

  engine::VehiclePhysics* vehicle = nullptr;
  engine::VehicleEffects* effects = nullptr;
  engine::VehicleAudio* audio = nullptr;
};

}  // namespace game

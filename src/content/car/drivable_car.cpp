#include "content/car/drivable_car.h"

#include <string>
#include <string_view>
#include <utility>

#include "content/car/car_appearance.h"
#include "content/car/car_dimensions.h"
#include "content/car/car_names.h"
#include "content/car/drivable_body_colliders.h"
#include "content/car/drivable_handling.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/vehicle_audio.h"
#include "engine/vehicle/vehicle_effects.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/data/const.h"
#include "game/driving/car_input.h"
#include "game/driving/car_sound_setting.h"

namespace content::car {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

GameObject* Child(GameObject* car, std::string_view name, const Vector3& position) {
  GameObject* object = GameObject::Create(std::string(name), car->transform());
  object->transform()->setLocalPosition(position);
  return object;
}

Transform* Named(GameObject* car, std::string_view path) { return car->transform()->Find(path); }

engine::Rigidbody* AddBody(GameObject* car) {
  auto* body = car->AddComponent<engine::Rigidbody>();
  body->setMass(handling::kMass);
  body->setDrag(handling::kDrag);
  body->setAngularDrag(handling::kAngularDrag);
  body->setInterpolation(engine::RigidbodyInterpolation::Interpolate);
  AddBodyColliders(car, game::Const::PLAYER_TAG, {});
  return body;
}

// A wheel collider on its own object above each wheel mount (see handling::kAnchorY), driving
// the visual wheel under the mount. Rear drive, front steering, rear handbrake.
void AddWheels(GameObject* car, engine::VehiclePhysics& vehicle) {
  for (std::size_t i = 0; i < kWheelColliders.size(); ++i) {
    Transform* mount = Named(car, names::kWheelMounts[i]);
    Vector3 anchor = mount->localPosition();
    anchor.y = handling::kAnchorY;
    GameObject* object = Child(car, kWheelColliders[i], anchor);
    object->tag = game::Const::PLAYER_TAG;
    auto* wheel = object->AddComponent<engine::WheelCollider>();
    wheel->mass = handling::kWheelMass;
    wheel->radius = dims::kWheelRadius;
    wheel->suspensionDistance = handling::kSuspensionTravel;
    wheel->suspensionSpring = {handling::kSpring, handling::kDamper, handling::kSpringTarget};
    const bool front = i < 2;
    vehicle.wheels[i] = {Ref<engine::WheelCollider>(wheel), Ref<Transform>(mount->Find(names::kWheel)),
                         /*drive=*/!front, /*steer=*/front, /*handbrake=*/!front};
  }
}

engine::VehiclePhysics* AddVehicle(GameObject* car) {
  auto* vehicle = car->AddComponent<engine::VehiclePhysics>();
  // The vehicle hands its centre of mass to the body before the first step.
  vehicle->centerOfMass = handling::kCenterOfMass;
  vehicle->handlingBias = handling::kHandlingBias;
  vehicle->handbrakeGrip = handling::kHandbrakeGrip;
  AddWheels(car, *vehicle);
  vehicle->view.lookAt = Child(car, kLookAt, handling::kLookAt)->transform();
  vehicle->view.driverView = Named(car, names::kDriverView);
  vehicle->view.frontView = Named(car, names::kHoodView);
  vehicle->view.viewDistance = handling::kViewDistance;
  return vehicle;
}

void AddEffects(GameObject* car) {
  auto* effects = car->AddComponent<engine::VehicleEffects>();
  Transform* lights = Named(car, names::kLights);
  auto lamp = [&](std::string_view name) { return Ref<GameObject>(lights->Find(name)->gameObject()); };
  effects->headlights = lamp(names::kHeadlight);
  effects->brakeLights = lamp(names::kBrakeLight);
  effects->reverseLights = lamp(names::kReverseLight);
  effects->leftIndicator = lamp(names::kLeftSignal);
  effects->rightIndicator = lamp(names::kRightSignal);
}

engine::AudioSource* AddSource(GameObject* car, std::string_view name, const Vector3& position, sounds::Clip clip,
                               bool loop) {
  auto* source = Child(car, name, position)->AddComponent<engine::AudioSource>();
  source->clip = std::move(clip);
  source->loop = loop;
  source->playOnAwake = false;  // the vehicle audio starts the loops; horn and tick on demand
  return source;
}

engine::VehicleAudio* AddAudio(GameObject* car) {
  auto* audio = car->AddComponent<engine::VehicleAudio>();
  const float front = dims::kFrontAxleZ + 0.4f;
  audio->engine = AddSource(car, kEngineSound, {0.0f, 0.6f, front}, sounds::EngineLoop(), true);
  audio->squeal = AddSource(car, kSquealSound, {0.0f, 0.3f, 0.0f}, sounds::TyreSqueal(), true);
  audio->horn = AddSource(car, kHornSound, {0.0f, 0.5f, front}, sounds::Horn(), false);
  audio->indicator = AddSource(car, kIndicatorSound, {0.0f, 0.9f, 0.3f}, sounds::IndicatorTick(), true);
  return audio;
}

// The controls' values reach the vehicle through the adapter's four slots. Both sides count
// negative steer as left.
void WireInput(game::CarInput& input, engine::VehiclePhysics* vehicle, engine::Rigidbody* body,
               engine::VehicleAudio* audio) {
  Ref<engine::VehiclePhysics> car(vehicle);
  Ref<engine::Rigidbody> rigidbody(body);
  Ref<engine::VehicleAudio> sound(audio);
  input.forwardSpeed = [car] { return car ? car->forwardSpeed() : 0.0f; };
  input.apply = [car](const game::DrivingCommand& command) {
    if (!car) return;
    car->throttle = command.throttle;
    car->brake = command.brake;
    car->steer = command.steer;
    car->handbrake = command.handbrake > 0.5f;
  };
  input.resetMotion = [rigidbody] {
    if (!rigidbody) return;
    rigidbody->setVelocity(Vector3(0.0f));
    rigidbody->setAngularVelocity(Vector3(0.0f));
  };
  input.horn = [sound] {
    if (sound) sound->PlayHorn();
  };
}

}  // namespace

GameObject* BuildDrivableCar(Transform* parent, const CarVisualOptions& options) {
  // The saved look (AddAppearance) fits the rims and the grill when the car starts.
  CarVisualOptions bare = options;
  bare.rim = -1;
  bare.grillObjects = false;
  GameObject* car = BuildPlayerCarVisual(parent, bare);
  car->tag = game::Const::PLAYER_TAG;
  engine::Rigidbody* body = AddBody(car);
  // The adapter comes before the vehicle, so the command of a step reaches it in that step.
  auto* input = car->AddComponent<game::CarInput>();
  engine::VehiclePhysics* vehicle = AddVehicle(car);
  AddEffects(car);
  WireInput(*input, vehicle, body, AddAudio(car));
  AddAppearance(car);
  car->AddComponent<game::CarSoundSetting>();  // starts muted when the sound setting is off
  return car;
}

engine::Prefab DrivableCarPrefab(CarVisualOptions options) {
  return [options](Transform* parent) { return BuildDrivableCar(parent, options); };
}

}  // namespace content::car

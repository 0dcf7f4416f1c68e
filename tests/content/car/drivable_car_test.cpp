#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/car/body_shape.h"
#include "content/car/car_dimensions.h"
#include "content/car/car_look.h"
#include "content/car/car_names.h"
#include "content/car/drivable_body_colliders.h"
#include "content/sounds/sounds.h"
#include "drivable_test_support.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/wheel_collider.h"
#include "engine/platform/preferences.h"
#include "engine/platform/scratch_directory.h"
#include "engine/vehicle/vehicle_audio.h"
#include "engine/vehicle/vehicle_effects.h"
#include "game/data/const.h"

namespace content::car {
namespace {

using engine::GameObject;
using engine::Vector3;

// Notes the tags of what its object touches or what enters its trigger.
class ContactRecorder : public engine::Component {
 public:
  std::vector<std::string> collisions;
  std::vector<std::string> triggers;
  void OnCollisionEnter(const engine::Collision& collision) override {
    collisions.push_back(collision.collider->gameObject()->tag);
  }
  void OnTriggerEnter(engine::Collider* other) override { triggers.push_back(other->gameObject()->tag); }
};

class DrivableCarTest : public DrivableCarWorld {
 protected:
  engine::Transform* Named(std::string_view path) const { return car->transform()->Find(path); }
  GameObject* Lamp(std::string_view name) const {
    return Named(std::string(names::kLights) + "/" + std::string(name))->gameObject();
  }
};

TEST_F(DrivableCarTest, BuildsQuietlyAsTheTaggedPlayerCarWithItsCompanions) {
  std::vector<std::string> complaints;
  auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level != engine::LogLevel::Info) complaints.emplace_back(line);
  });
  PlaceCar({3, 0, 4}, 90.0f);
  engine::Log::SetSink(previous);
  EXPECT_TRUE(complaints.empty()) << complaints.front();

  EXPECT_EQ(car->name, names::kPlayerCar);
  EXPECT_EQ(car->tag, game::Const::PLAYER_TAG);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(vehicle, nullptr);
  ASSERT_NE(input, nullptr);
  EXPECT_NE(car->GetComponent<engine::VehicleEffects>(), nullptr);
  EXPECT_NE(car->GetComponent<engine::VehicleAudio>(), nullptr);
  EXPECT_NEAR(body->mass(), 1200.0f, 100.0f);
  EXPECT_GT(body->drag(), 0.0f);
  EXPECT_GT(body->angularDrag(), 0.0f);
  EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::Interpolate);
  EXPECT_LT(glm::length(Position() - Vector3(3, 0, 4)), 1e-4f);
}

TEST_F(DrivableCarTest, CollidersBelongToTheCarsBodyAndOnlyTheCabinIsUntagged) {
  PlaceCar();
  Steps(1);
  std::vector<engine::Collider*> colliders = car->GetComponentsInChildren<engine::Collider>();
  ASSERT_GE(colliders.size(), 2u);
  for (engine::Collider* collider : colliders) {
    SCOPED_TRACE(collider->gameObject()->name);
    EXPECT_NE(collider->gameObject(), car) << "on a child object of its own";
    const bool cabin = collider->gameObject()->name == kCabinCollider;
    EXPECT_EQ(collider->gameObject()->tag, cabin ? std::string() : game::Const::PLAYER_TAG);
    EXPECT_EQ(collider->attachedRigidbody(), body);
    EXPECT_FALSE(collider->isTrigger());
  }
}

TEST_F(DrivableCarTest, WheelsInVehicleOrderWithRearDriveFrontSteerRearHandbrake) {
  PlaceCar();
  Seconds(1.0f);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(names::kWheelMounts[i]);
    const engine::VehicleWheel& wheel = vehicle->wheels[i];
    ASSERT_TRUE(wheel.collider);
    EXPECT_EQ(wheel.collider->gameObject()->name, kWheelColliders[i]);
    EXPECT_EQ(wheel.collider->gameObject()->tag, game::Const::PLAYER_TAG);
    engine::Transform* mount = Named(names::kWheelMounts[i]);
    EXPECT_EQ(wheel.visual.get(), mount->Find(names::kWheel));
    const bool front = i < 2, left = i % 2 == 0;
    EXPECT_EQ(wheel.drive, !front);
    EXPECT_EQ(wheel.steer, front);
    EXPECT_EQ(wheel.handbrake, !front);
    Vector3 local = wheel.collider->transform()->localPosition();
    EXPECT_EQ(local.x < 0.0f, left);
    EXPECT_EQ(local.z > 0.0f, front);
    // At rest the wheel is drawn where the visual car has it, on the ground of the own ray.
    Vector3 centre;
    engine::Quaternion rotation;
    wheel.collider->GetWorldPose(centre, rotation);
    EXPECT_LT(glm::length(centre - mount->position()), 0.005f);
    engine::WheelHit hit;
    ASSERT_TRUE(wheel.collider->GetGroundHit(hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "ground") << "the car's own boxes are not in the way";
  }
}

TEST_F(DrivableCarTest, ViewPointsAreTheCarsCameraObjects) {
  PlaceCar();
  const engine::VehicleView& view = vehicle->view;
  ASSERT_TRUE(view.lookAt);
  EXPECT_EQ(view.lookAt.get(), Named(kLookAt));
  EXPECT_EQ(view.driverView.get(), Named(names::kDriverView));
  EXPECT_EQ(view.frontView.get(), Named(names::kHoodView));
  EXPECT_GE(view.viewDistance, 5.0f);
  EXPECT_LE(view.viewDistance, 6.0f);
}

// Placed with the sound setting off the car is silent from its first frame, not only once the
// in-level settings were visited; with it on (or never set) it sounds.
TEST_F(DrivableCarTest, StartsMutedWhenTheSoundSettingIsOff) {
  ScratchDirectory scratch;
  engine::Preferences::SetDirectory(scratch.Path());
  for (int sfx : {0, 1, -1}) {
    SCOPED_TRACE(sfx);
    if (sfx >= 0) engine::Preferences::SetInt("sfx", sfx);
    if (sfx < 0) engine::Preferences::DeleteAll();
    PlaceCar();
    auto* audio = car->GetComponent<engine::VehicleAudio>();
    Steps(2);
    EXPECT_EQ(audio->muted(), sfx == 0);
    for (engine::AudioSource* source : {audio->engine.get(), audio->squeal.get(), audio->horn.get(), audio->indicator.get()}) {
      EXPECT_EQ(source->mute, sfx == 0);
    }
    engine::DestroyImmediate(car);
  }
  engine::Preferences::SetDirectory({});
}

// The bonnet view sits low over the bonnet, ahead of the windscreen: through the level camera's
// 60 degree field of view the bonnet shows as a strip along the bottom of the screen (its front
// edge, the highest point of it in view, well below the middle), not a slab over a third of it.
TEST_F(DrivableCarTest, TheBonnetViewShowsTheBonnetAsAStripAlongTheBottom) {
  PlaceCar();
  const engine::Vector3 eye = car->transform()->InverseTransformPoint(vehicle->view.frontView->position());
  float nearest = 90.0f;  // the smallest angle below the horizon at which the bonnet is seen
  for (float z = eye.z + 0.05f; z <= dims::kBodyFrontZ; z += 0.01f) {
    for (float x = -0.6f; x <= 0.6f; x += 0.1f) {
      const float below = eye.y - body::TopHeightAt(z, x);
      ASSERT_GT(below, 0.0f) << "the view is above the bonnet at " << z;
      nearest = std::min(nearest, std::atan2(below, z - eye.z) * 57.29578f);
    }
  }
  const float share = (30.0f - nearest) / 60.0f;  // of the screen's height
  RecordProperty("bonnetShare", std::to_string(share));
  EXPECT_GT(share, 0.08f) << "the bonnet is still in view";
  EXPECT_LT(share, 0.25f);
}

TEST_F(DrivableCarTest, LightsAreTheCarsLampsAndFollowThePedals) {
  PlaceCar();
  auto* effects = car->GetComponent<engine::VehicleEffects>();
  EXPECT_EQ(effects->headlights.get(), Lamp(names::kHeadlight));
  EXPECT_EQ(effects->brakeLights.get(), Lamp(names::kBrakeLight));
  EXPECT_EQ(effects->reverseLights.get(), Lamp(names::kReverseLight));
  EXPECT_EQ(effects->leftIndicator.get(), Lamp(names::kLeftSignal));
  EXPECT_EQ(effects->rightIndicator.get(), Lamp(names::kRightSignal));

  Seconds(0.5f);
  input->brake = 1.0f;
  Steps(1);
  EXPECT_TRUE(Lamp(names::kBrakeLight)->activeSelf());
  EXPECT_FALSE(Lamp(names::kReverseLight)->activeSelf());
  Release();
  input->gasBack = 1.0f;
  Steps(1);
  EXPECT_FALSE(Lamp(names::kBrakeLight)->activeSelf());
  EXPECT_TRUE(Lamp(names::kReverseLight)->activeSelf());
}

TEST_F(DrivableCarTest, FourSoundSourcesWithTheCarClips) {
  PlaceCar();
  auto* audio = car->GetComponent<engine::VehicleAudio>();
  struct Expected {
    engine::AudioSource* source;
    std::string_view object;
    sounds::Clip clip;
    bool loop;
  };
  const Expected expected[] = {{audio->engine.get(), kEngineSound, sounds::EngineLoop(), true},
                               {audio->squeal.get(), kSquealSound, sounds::TyreSqueal(), true},
                               {audio->horn.get(), kHornSound, sounds::Horn(), false},
                               {audio->indicator.get(), kIndicatorSound, sounds::IndicatorTick(), true}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.object);
    ASSERT_NE(e.source, nullptr);
    EXPECT_EQ(e.source->gameObject()->name, e.object);
    EXPECT_EQ(e.source->clip, e.clip);
    EXPECT_EQ(e.source->loop, e.loop);
  }
  Steps(1);
  EXPECT_TRUE(audio->engine->isPlaying());
  EXPECT_FALSE(audio->horn->isPlaying()) << "no horn until asked";
  EXPECT_FALSE(audio->indicator->isPlaying());
  input->horn();
  EXPECT_TRUE(audio->horn->isPlaying());
}

// What the adapter's pedals and steering do to the car, from rest: the sign of the forward
// speed it reads back, and the side the car's heading turns to (degrees, negative = left).
struct InputCase {
  const char* name;
  float gas, gasBack, steer;
  float speedSign;
  float turnSign;  // 0: straight
};

class DrivableCarInput : public DrivableCarTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(DrivableCarInput, MovesTheCarAsThePedalsSay) {
  const InputCase& c = GetParam();
  PlaceCar();
  Seconds(3.0f);  // long enough for the resting body to fall asleep: the pedals wake it
  input->gas = c.gas;
  input->gasBack = c.gasBack;
  input->steer = c.steer;
  Seconds(2.0f);
  float speed = input->forwardSpeed();
  EXPECT_FLOAT_EQ(speed, vehicle->forwardSpeed());
  EXPECT_GT(speed * c.speedSign, 1.0f);
  if (c.turnSign == 0.0f) {
    EXPECT_LT(std::fabs(Yaw()), 0.5f);
  } else {
    EXPECT_GT(Yaw() * c.turnSign, 10.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Pedals, DrivableCarInput,
                         ::testing::Values(InputCase{"GasDrivesForward", 1, 0, 0, 1, 0},
                                           InputCase{"GasBackReverses", 0, 1, 0, -1, 0},
                                           InputCase{"SteerLeftTurnsLeft", 1, 0, -1, 1, -1},
                                           InputCase{"SteerRightTurnsRight", 1, 0, 1, 1, 1},
                                           // Backing with the wheel turned left swings the nose right.
                                           InputCase{"ReversingSteerLeftSwingsTheNoseRight", 0, 1, -1, -1, 1}),
                         [](const ::testing::TestParamInfo<InputCase>& info) { return std::string(info.param.name); });

TEST_F(DrivableCarTest, BrakeHandbrakeAndResetSlotsReachTheVehicle) {
  PlaceCar();
  Seconds(0.5f);
  input->brake = 1.0f;
  input->handbrake = 1.0f;
  input->steer = -0.5f;
  Steps(1);
  EXPECT_FLOAT_EQ(vehicle->brake, 1.0f);
  EXPECT_TRUE(vehicle->handbrake);
  EXPECT_FLOAT_EQ(vehicle->steer, -0.5f);
  Release();
  input->gas = 1.0f;
  Seconds(1.5f);
  ASSERT_GT(Speed(), 1.0f);
  input->resetMotion();
  EXPECT_LT(Speed(), 1e-4f);
  EXPECT_LT(glm::length(body->angularVelocity()), 1e-4f);
}

// A trigger volume sees one "Player" collider of the car, the lower body over its whole
// footprint: the bay's triggers count a "Player" collider leaving as the car leaving, so a
// second tagged box (the cabin) leaving first would clear a bay the car is still in.
TEST_F(DrivableCarTest, TriggersSeeOnePlayerTaggedColliderTheLowerBody) {
  GameObject* bay = GameObject::Create("bay");
  bay->transform()->setPosition({0, 1.0f, 8.0f});
  auto* volume = bay->AddComponent<engine::BoxCollider>();
  volume->setSize({3, 2, 2});
  volume->setIsTrigger(true);
  auto* recorder = bay->AddComponent<ContactRecorder>();
  PlaceCar();
  Seconds(0.5f);
  input->gas = 1.0f;
  Seconds(4.0f);
  ASSERT_GT(Position().z, 12.0f) << "drove through the bay";
  ASSERT_GE(recorder->triggers.size(), 2u) << "the cabin enters too";
  EXPECT_EQ(std::count(recorder->triggers.begin(), recorder->triggers.end(), game::Const::PLAYER_TAG), 1);
}

class ParkedObstacleCarTest : public DrivableCarWorld {};

TEST_F(ParkedObstacleCarTest, StaticTaggedBoxesWithoutABody) {
  GameObject* parked = engine::Instantiate(ParkedObstacleCarPrefab({0.1f, 0.2f, 0.6f}), {2, 0, 5},
                                           engine::AngleAxis(30.0f, {0, 1, 0}));
  EXPECT_EQ(parked->name, names::kParkedCar);
  EXPECT_EQ(parked->tag, game::Const::OBSTACLE_TAG);
  EXPECT_TRUE(parked->GetComponentsInChildren<engine::Rigidbody>(true).empty());
  std::vector<engine::Collider*> colliders = parked->GetComponentsInChildren<engine::Collider>();
  ASSERT_GE(colliders.size(), 2u);
  for (engine::Collider* collider : colliders) {
    EXPECT_EQ(collider->gameObject()->tag, game::Const::OBSTACLE_TAG);
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_FALSE(collider->isTrigger());
  }
}

// The drivable car running into a parked car placed at a layout's spot hears of an obstacle,
// and the parked car stays where it was put.
TEST_F(ParkedObstacleCarTest, CarDrivingIntoItCollidesWithAnObstacle) {
  const Vector3 spot{0.4f, 0.0f, 9.0f};
  GameObject* parked = engine::Instantiate(ParkedObstacleCarPrefab({0.9f, 0.9f, 0.88f}), spot,
                                           engine::AngleAxis(90.0f, {0, 1, 0}));
  PlaceCar();
  auto* recorder = car->AddComponent<ContactRecorder>();
  Seconds(0.5f);
  input->gas = 1.0f;
  Seconds(3.0f);
  EXPECT_LT(Position().z, spot.z) << "stopped by the parked car";
  EXPECT_NE(std::find(recorder->collisions.begin(), recorder->collisions.end(), game::Const::OBSTACLE_TAG),
            recorder->collisions.end());
  EXPECT_LT(glm::length(parked->transform()->position() - spot), 1e-5f);
}

TEST_F(ParkedObstacleCarTest, DefaultParkedCarsAreObstaclesInDistinctColours) {
  std::shared_ptr<const game::ParkedCarData> data = DefaultParkedCars();
  ASSERT_NE(data, nullptr);
  EXPECT_GE(data->cars.size(), 6u);
  EXPECT_LE(data->cars.size(), 8u);
  EXPECT_EQ(DefaultParkedCars(), data) << "one shared set";
  std::vector<engine::Color> colours;
  for (const engine::Prefab& prefab : data->cars) {
    GameObject* parked = engine::Instantiate(prefab);
    EXPECT_EQ(parked->tag, game::Const::OBSTACLE_TAG);
    EXPECT_FALSE(parked->GetComponentsInChildren<engine::Collider>().empty());
    engine::Color paint = parked->GetComponent<CarLook>()->paint->color();
    EXPECT_EQ(std::find(colours.begin(), colours.end(), paint), colours.end()) << "a colour repeated";
    colours.push_back(paint);
  }
}

}  // namespace
}  // namespace content::car

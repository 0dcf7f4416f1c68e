#include "engine/vehicle/vehicle_sound_model.h"

#include "vehicle_test_support.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

TEST_F(VehicleTest, EnginePitchRisesWithSpeedAndStaysInRange) {
  VehicleSoundModel model;
  Settle();
  float idle = model.EnginePitch(*vehicle);
  EXPECT_FLOAT_EQ(idle, model.idleRpm / model.clipRpm);
  float previous = idle;
  for (float speed : {3.0f, 6.0f}) {  // both in first gear: strictly rising
    DriveUpTo(speed);
    float pitch = model.EnginePitch(*vehicle);
    EXPECT_GT(pitch, previous) << speed;
    previous = pitch;
  }
  for (int i = 0; i < 10; ++i) {
    vehicle->throttle = 1.0f;
    Seconds(1.0f);
    float pitch = model.EnginePitch(*vehicle);
    EXPECT_GE(pitch, model.idleRpm / model.clipRpm);
    EXPECT_LE(pitch, model.maxPitch);
    EXPECT_LE(model.EngineRpm(*vehicle), model.shiftUpRpm + 1.0f);
  }
  ASSERT_GT(vehicle->forwardSpeed(), 25.0f);
}

TEST_F(VehicleTest, TyresSquealOnlyWhileSliding) {
  VehicleSoundModel model;
  Settle();
  EXPECT_EQ(model.SquealVolume(*vehicle), 0.0f);
  vehicle->throttle = 0.4f;
  Seconds(3.0f);
  EXPECT_EQ(model.SquealVolume(*vehicle), 0.0f);  // rolling straight
  // A handbrake turn at speed breaks the rear loose.
  DriveUpTo(18.0f);
  vehicle->steer = 1.0f;
  vehicle->handbrake = true;
  float loudest = 0.0f;
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    loudest = std::max(loudest, model.SquealVolume(*vehicle));
  }
  EXPECT_GT(loudest, 0.3f);
  EXPECT_LE(loudest, 1.0f);
  vehicle->steer = 0.0f;
  vehicle->handbrake = false;
  vehicle->brake = 0.0f;
  Seconds(8.0f);  // stopped by the held brakes or rolling straight again
  EXPECT_EQ(model.SquealVolume(*vehicle), 0.0f);
}

}  // namespace

#include "engine/vehicle/vehicle_effects.h"

#include "vehicle_test_support.h"

using namespace engine;
using vehicle_test::VehicleTest;

namespace {

class VehicleEffectsTest : public VehicleTest {
 protected:
  void SetUp() override {
    VehicleTest::SetUp();
    effects = car->AddComponent<VehicleEffects>();
    for (auto [field, name] : {std::pair{&VehicleEffects::headlights, "headlight"},
                               std::pair{&VehicleEffects::brakeLights, "brakeLight"},
                               std::pair{&VehicleEffects::reverseLights, "reverseLight"},
                               std::pair{&VehicleEffects::leftIndicator, "leftSignal"},
                               std::pair{&VehicleEffects::rightIndicator, "rightSignal"}}) {
      GameObject* light = GameObject::Create(name, car->transform());
      light->SetActive(false);
      effects->*field = Ref<GameObject>(light);
    }
    Settle();
  }
  static bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }

  VehicleEffects* effects = nullptr;
};

TEST_F(VehicleEffectsTest, BrakeAndReverseLightsFollowTheInputs) {
  EXPECT_FALSE(Shown(effects->brakeLights));
  EXPECT_FALSE(Shown(effects->reverseLights));
  vehicle->brake = 1.0f;
  Steps(1);
  EXPECT_TRUE(Shown(effects->brakeLights));
  EXPECT_FALSE(Shown(effects->reverseLights));
  vehicle->brake = 0.0f;
  vehicle->throttle = -1.0f;
  Seconds(1.0f);
  ASSERT_LT(vehicle->forwardSpeed(), -0.5f);
  EXPECT_FALSE(Shown(effects->brakeLights));
  EXPECT_TRUE(Shown(effects->reverseLights));
  vehicle->throttle = 0.0f;
  Steps(1);
  EXPECT_FALSE(Shown(effects->reverseLights));
  // Lifting off forward throttle at speed is not reversing.
  DriveUpTo(10.0f);
  vehicle->throttle = -1.0f;
  Steps(1);
  EXPECT_FALSE(Shown(effects->reverseLights));
}

TEST_F(VehicleEffectsTest, HeadlightsSwitchOnlyByTheirMethod) {
  effects->SetHeadlights(true);
  EXPECT_TRUE(Shown(effects->headlights));
  effects->SetSignal(VehicleEffects::Signal::Hazard);
  vehicle->brake = 1.0f;
  Seconds(1.0f);
  EXPECT_TRUE(Shown(effects->headlights));
  effects->SetHeadlights(false);
  EXPECT_FALSE(Shown(effects->headlights));
}

struct BlinkCase {
  VehicleEffects::Signal signal;
  bool left;
  bool right;
};

class IndicatorBlink : public VehicleEffectsTest, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(IndicatorBlink, LitAtOnceThenChangesEveryPointFourSeconds) {
  const BlinkCase& c = GetParam();
  effects->SetSignal(c.signal);
  auto expectLit = [&](bool lit) {
    EXPECT_EQ(Shown(effects->leftIndicator), lit && c.left);
    EXPECT_EQ(Shown(effects->rightIndicator), lit && c.right);
  };
  expectLit(true);
  // Sample the middle of each half-period over two full cycles.
  Seconds(0.2f);
  expectLit(true);
  for (bool lit : {false, true, false, true}) {
    Seconds(0.4f);
    expectLit(lit);
  }
  effects->SetSignal(VehicleEffects::Signal::Off);
  expectLit(false);
  Seconds(1.0f);
  expectLit(false);
}

INSTANTIATE_TEST_SUITE_P(Signals, IndicatorBlink,
                         ::testing::Values(BlinkCase{VehicleEffects::Signal::Left, true, false},
                                           BlinkCase{VehicleEffects::Signal::Right, false, true},
                                           BlinkCase{VehicleEffects::Signal::Hazard, true, true}));

TEST_F(VehicleEffectsTest, SwitchingSignalsRestartsLitAndClearsTheOther) {
  effects->SetSignal(VehicleEffects::Signal::Right);
  Seconds(0.6f);  // right is in its dark half
  ASSERT_FALSE(Shown(effects->rightIndicator));
  effects->SetSignal(VehicleEffects::Signal::Left);
  EXPECT_TRUE(Shown(effects->leftIndicator));
  EXPECT_FALSE(Shown(effects->rightIndicator));
  Seconds(0.2f);
  EXPECT_TRUE(Shown(effects->leftIndicator));
}

}  // namespace

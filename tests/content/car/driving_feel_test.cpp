// How the drivable car feels, measured on flat ground through its CarInput (pedals that are
// either up or down, as on the touch screen): each case drives one manoeuvre, measures one
// figure and checks it against the range a compact saloon that is pleasant to park and to
// slide should stay in. The measured figures are recorded as test properties ("measured").

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "drivable_test_support.h"
#include "engine/physics/wheel_collider.h"

namespace content::car {
namespace {

using engine::Vector3;

constexpr float kKmh = 1.0f / 3.6f;

class DrivingFeel;

struct FeelCase {
  std::string name;
  std::function<float(DrivingFeel&)> run;  // the manoeuvre, from a car just placed at the origin
  float low, high;
};

void PrintTo(const FeelCase& c, std::ostream* os) { *os << c.name; }

class DrivingFeel : public DrivableCarWorld, public ::testing::WithParamInterface<FeelCase> {
 public:
  DrivingFeel& Settle() { return Wait(1.0f); }
  DrivingFeel& Wait(float seconds) {
    Seconds(seconds);
    return *this;
  }
  // From rest up to `kmh` (negative: reversing), then the pedal let go, or the brake pressed.
  DrivingFeel& Coast(float kmh) {
    Settle().ReachSpeed(kmh * kKmh);
    return *this;
  }
  DrivingFeel& Brake(float kmh) {
    Coast(kmh).input->brake = 1.0f;
    return *this;
  }
  DrivingFeel& Rest() {
    SecondsToRest();
    return *this;
  }

  // From rest, `pedal` held for `seconds`: the forward speed then (m/s).
  float PedalFor(float& pedal, float seconds) {
    Settle();
    pedal = 1.0f;
    Seconds(seconds);
    return vehicle->forwardSpeed();
  }
  // How far the car moves over `seconds` (m).
  float MovedOver(float seconds) {
    Vector3 start = Position();
    Seconds(seconds);
    return glm::length(Position() - start);
  }
  // At `kmh`, the gas held and the wheel turned to `steer` for 5 s: the rear's largest slip
  // angle.
  float SteerWithGasHeld(float kmh, float steer) {
    Coast(kmh);
    input->gas = 1.0f;
    input->steer = steer;
    return LargestOver(5.0f, [this] { return RearSlip(); });
  }

  // Seconds until the body's speed drops below 0.01 m/s for good (it then stays below for a
  // second), with the pedals as they are; `limit` when it does not.
  float SecondsToRest(float limit = 10.0f) {
    int moving = 0;  // steps until the last one that still moved
    for (int step = 1; step <= StepsIn(limit) && step - moving <= StepsIn(1.0f); ++step) {
      Steps(1);
      if (Speed() >= 0.01f) moving = step;
    }
    return static_cast<float>(moving) * engine::Time::fixedDeltaTime;
  }

  // The largest value of `measure` after each step over `seconds`.
  static float LargestOver(float seconds, const std::function<float()>& measure) {
    float largest = 0.0f;
    for (int i = 0; i < StepsIn(seconds); ++i) {
      Steps(1);
      largest = std::max(largest, measure());
    }
    return largest;
  }
  float FastestOver(float seconds) {
    return LargestOver(seconds, [this] { return Speed(); });
  }

  // Distance travelled until rest, with the pedals as they are.
  float DistanceToRest() {
    Vector3 start = Position();
    SecondsToRest();
    return glm::length(Position() - start);
  }

  // Reaches a forward (or, negative, a reverse) speed with the pedal held.
  void ReachSpeed(float speed) {
    float& pedal = speed > 0.0f ? input->gas : input->gasBack;
    pedal = 1.0f;
    for (int i = 0; i < StepsIn(30.0f) && std::fabs(vehicle->forwardSpeed()) < std::fabs(speed); ++i) Steps(1);
    pedal = 0.0f;
  }

  // The larger slip angle of the rear tyres (degrees).
  float RearSlip() const {
    float worst = 0.0f;
    for (std::size_t k = 2; k < 4; ++k) {
      engine::WheelHit hit;
      if (vehicle->wheels[k].collider->GetGroundHit(hit)) {
        worst = std::max(worst, std::atan(std::fabs(hit.sidewaysSlip)) * engine::mathf::Rad2Deg);
      }
    }
    return worst;
  }

  // Diameter of the circle the outer front wheel draws at full lock at walking pace (the
  // kerb-to-kerb turning circle), forwards or backwards. The pedal is tapped as a player keeps
  // the pace; the second of two turns is measured.
  float TurningCircle(float steer, bool reverse) {
    Settle();
    input->steer = steer;
    const std::size_t outer = steer > 0.0f ? 0 : 1;
    std::vector<Vector3> path;
    float turned = 0.0f, previous = Yaw();
    for (int i = 0; i < StepsIn(120.0f) && std::fabs(turned) < 720.0f; ++i) {
      float pace = std::fabs(vehicle->forwardSpeed());
      (reverse ? input->gasBack : input->gas) = pace < 1.4f ? 1.0f : 0.0f;
      Steps(1);
      float yaw = Yaw(), step = yaw - previous;
      previous = yaw;
      turned += step > 180.0f ? step - 360.0f : step < -180.0f ? step + 360.0f : step;
      if (std::fabs(turned) < 360.0f) continue;
      Vector3 wheel;
      engine::Quaternion rotation;
      vehicle->wheels[outer].collider->GetWorldPose(wheel, rotation);
      path.push_back(wheel);
    }
    float diameter = 0.0f;
    for (const Vector3& a : path) {
      for (const Vector3& b : path) diameter = std::max(diameter, glm::length(Vector3(a.x - b.x, 0.0f, a.z - b.z)));
    }
    return diameter;
  }

  // A handbrake turn to the right from `kmh`, the handbrake pulled for `hold` seconds with the
  // wheel at full lock; returns the largest drift angle (degrees) reached while it is pulled.
  float HandbrakeTurn(float kmh, float hold = 0.8f) {
    Coast(kmh);
    input->steer = 1.0f;
    input->handbrake = 1.0f;
    float strongest = LargestDriftOver(hold);
    input->handbrake = 0.0f;
    return strongest;
  }
  // The car slides to its left in a right turn: the drift angle is negative.
  float LargestDriftOver(float seconds) {
    return LargestOver(seconds, [this] { return -vehicle->driftAngle(); });
  }

  // After a handbrake turn from `kmh`: full opposite lock until the rear tyres grip again (slip
  // angle under 5 degrees), then the wheel straight, as a driver catches a slide. Seconds until
  // the car runs on with the rear gripping for 0.5 s with the wheel straight.
  float CountersteerRecovery(float kmh, bool gasHeld = false) {
    HandbrakeTurn(kmh);
    input->steer = -1.0f;
    input->gas = gasHeld ? 1.0f : 0.0f;
    int calm = 0, steps = 0;
    for (; steps < StepsIn(5.0f) && calm < StepsIn(0.5f); ++steps) {
      Steps(1);
      bool gripping = RearSlip() < 5.0f;
      if (gripping) input->steer = 0.0f;
      calm = input->steer == 0.0f && gripping ? calm + 1 : 0;
    }
    return static_cast<float>(steps - calm) * engine::Time::fixedDeltaTime;
  }
};

TEST_P(DrivingFeel, StaysWithinItsRange) {
  PlaceCar();
  float measured = GetParam().run(*this);
  RecordProperty("measured", std::to_string(measured));
  EXPECT_GE(measured, GetParam().low);
  EXPECT_LE(measured, GetParam().high);
}

INSTANTIATE_TEST_SUITE_P(
    Car, DrivingFeel,
    ::testing::Values(
        // Placed with its origin on the ground it is already at rest: no drop, no bounce (m).
        FeelCase{"PlacedOnTheGroundMovesAtMost",
                 [](DrivingFeel& t) { return t.LargestOver(3.0f, [&t] { return std::fabs(t.Position().y); }); }, 0.0f,
                 0.01f},
        // The control canvas's reset drops the car from 1.6 m: it lands and is still (s, m).
        FeelCase{"DroppedFromTheResetHeightRestsWithin",
                 [](DrivingFeel& t) {
                   t.body->setPosition(Vector3(0, 1.6f, 0));
                   return t.SecondsToRest();
                 },
                 0.5f, 2.5f},
        FeelCase{"DroppedFromTheResetHeightSettlesAtRestHeight",
                 [](DrivingFeel& t) {
                   t.body->setPosition(Vector3(0, 1.6f, 0));
                   DrivingFeel::Seconds(4.0f);
                   return std::fabs(t.Position().y);
                 },
                 0.0f, 0.01f},
        // Left alone it neither creeps nor trembles (m over 5 s, then m/s at worst).
        FeelCase{"IdleForFiveSecondsMoves", [](DrivingFeel& t) { return t.Settle().MovedOver(5.0f); }, 0.0f, 0.01f},
        FeelCase{"IdleFastestTremble", [](DrivingFeel& t) { return t.Settle().FastestOver(5.0f); }, 0.0f, 0.001f},
        // Parking pace: the drive builds up while a pedal is held, so a short press creeps and a
        // long one goes; the speed after holding it from rest (m/s).
        FeelCase{"GasForAFifthOfASecondCreeps", [](DrivingFeel& t) { return t.PedalFor(t.input->gas, 0.2f); }, 0.05f,
                 0.22f},
        FeelCase{"GasForHalfASecondReaches", [](DrivingFeel& t) { return t.PedalFor(t.input->gas, 0.5f); }, 0.25f,
                 0.6f},
        FeelCase{"GasForOneSecondReaches", [](DrivingFeel& t) { return t.PedalFor(t.input->gas, 1.0f); }, 0.7f, 1.45f},
        FeelCase{"GasForOneAndAHalfSecondsReaches", [](DrivingFeel& t) { return t.PedalFor(t.input->gas, 1.5f); }, 1.8f,
                 2.9f},
        FeelCase{"GasForTwoSecondsReaches", [](DrivingFeel& t) { return t.PedalFor(t.input->gas, 2.0f); }, 3.0f, 5.0f},
        FeelCase{"GasBackForOneAndAHalfSecondsReaches",
                 [](DrivingFeel& t) { return -t.PedalFor(t.input->gasBack, 1.5f); }, 1.8f, 3.2f},
        // Let go, engine braking rolls it out gently, and it then stands still for good (s, m).
        FeelCase{"ReleasedAtParkingPaceRollsToRestIn",
                 [](DrivingFeel& t) { return t.Coast(12.0f).SecondsToRest(); }, 2.0f, 7.0f},
        FeelCase{"RolledToRestThenMovesInFiveSeconds",
                 [](DrivingFeel& t) { return t.Coast(12.0f).Rest().MovedOver(5.0f); }, 0.0f, 0.01f},
        // The brake from 10 km/h, forwards and backwards (m, and s until below 0.01 m/s for good).
        FeelCase{"BrakeFrom10KmhStopsWithin", [](DrivingFeel& t) { return t.Brake(10.0f).DistanceToRest(); }, 0.2f,
                 1.0f},
        FeelCase{"BrakeFrom10KmhAtRestAfter", [](DrivingFeel& t) { return t.Brake(10.0f).SecondsToRest(); }, 0.2f,
                 1.5f},
        FeelCase{"BrakeFrom10KmhReversingStopsWithin", [](DrivingFeel& t) { return t.Brake(-10.0f).DistanceToRest(); },
                 0.2f, 1.2f},
        FeelCase{"BrakeFrom10KmhReversingAtRestAfter", [](DrivingFeel& t) { return t.Brake(-10.0f).SecondsToRest(); },
                 0.2f, 1.5f},
        // Stopped from reversing faster, on the brake: at rest for good, without a tremble of
        // the wheels (s, then the fastest m/s over two seconds after two more).
        FeelCase{"BrakeFrom16KmhReversingAtRestAfter", [](DrivingFeel& t) { return t.Brake(-16.0f).SecondsToRest(); },
                 0.2f, 1.5f},
        FeelCase{"BrakeHeldAfterReversingStopTremble",
                 [](DrivingFeel& t) { return t.Brake(-16.0f).Wait(2.0f).FastestOver(2.0f); }, 0.0f,
                 0.001f},
        // Kerb-to-kerb turning circle at full lock (m), both ways and in reverse.
        FeelCase{"TurningCircleRight", [](DrivingFeel& t) { return t.TurningCircle(1.0f, false); }, 9.5f, 12.0f},
        FeelCase{"TurningCircleLeft", [](DrivingFeel& t) { return t.TurningCircle(-1.0f, false); }, 9.5f, 12.0f},
        FeelCase{"TurningCircleReversing", [](DrivingFeel& t) { return t.TurningCircle(1.0f, true); }, 9.5f, 12.0f},
        // Open road (s; km/h: the engine's power runs out well short of a sports car's pace; m).
        FeelCase{"ZeroTo100KmhIn", [](DrivingFeel& t) { return t.Settle().GasUpTo(100.0f * kKmh, 30.0f); }, 10.0f,
                 16.0f},
        FeelCase{"FullThrottleForHalfAMinuteReaches",
                 [](DrivingFeel& t) { return t.PedalFor(t.input->gas, 30.0f) / kKmh; }, 120.0f, 180.0f},
        FeelCase{"BrakeFrom50KmhStopsWithin", [](DrivingFeel& t) { return t.Brake(50.0f).DistanceToRest(); }, 8.0f,
                 14.0f},
        // Steering with the gas held at moderate speed keeps the rear gripping (the rear tyres'
        // largest slip angle, degrees; their grip peaks at about 10): no spin without the
        // handbrake.
        FeelCase{"HalfLockAt50KmhGasHeldRearSlip", [](DrivingFeel& t) { return t.SteerWithGasHeld(50.0f, 0.5f); }, 0.0f,
                 10.0f},
        FeelCase{"FullLockAt30KmhGasHeldRearSlip", [](DrivingFeel& t) { return t.SteerWithGasHeld(30.0f, 1.0f); }, 0.0f,
                 10.0f},
        // The handbrake breaks the rear loose into a slide (degrees of drift angle)...
        FeelCase{"HandbrakeTurnAt40KmhDrifts", [](DrivingFeel& t) { return t.HandbrakeTurn(40.0f); }, 15.0f, 60.0f},
        FeelCase{"HandbrakeTurnAt60KmhDrifts", [](DrivingFeel& t) { return t.HandbrakeTurn(60.0f); }, 15.0f, 60.0f},
        // ...a short pull sets off a smaller one (degrees, the wheel held at lock for a second)...
        FeelCase{"ShortHandbrakePullAt50KmhDrifts",
                 [](DrivingFeel& t) {
                   float pulled = t.HandbrakeTurn(50.0f, 0.5f);
                   return std::max(pulled, t.LargestDriftOver(1.0f));
                 },
                 8.0f, 40.0f},
        // ...and countersteering ends (s until the rear grips again).
        FeelCase{"CountersteerAfterHandbrakeAt50KmhGripsIn",
                 [](DrivingFeel& t) { return t.CountersteerRecovery(50.0f); }, 0.1f, 2.0f},
        FeelCase{"CountersteerWithGasHeldAfterHandbrakeAt50KmhGripsIn",
                 [](DrivingFeel& t) { return t.CountersteerRecovery(50.0f, true); }, 0.1f, 2.0f}),
    [](const ::testing::TestParamInfo<FeelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace content::car

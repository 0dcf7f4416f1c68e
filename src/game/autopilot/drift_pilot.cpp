#include "game/autopilot/drift_pilot.h"

#include "engine/core/time.h"

namespace game::autopilot {
namespace {

// A control the driver asks for is held when its value is past the middle.
bool Held(float value) { return value > 0.5f; }

const char* PhaseName(DriftDriver::Phase phase) {
  switch (phase) {
    case DriftDriver::Phase::RunUp: return "running up to the circle";
    case DriftDriver::Phase::Kick: return "kicking the tail out";
    case DriftDriver::Phase::Hold: return "holding the drift";
    case DriftDriver::Phase::BackOff: return "backing off a barrier";
  }
  return "";
}

}  // namespace

DriftDriver::Settings DriftPilot::ThroughTheControls() {
  DriftDriver::Settings s;
  s.kickAngle = 16.0f;
  s.kickSeconds = 0.4f;
  s.targetAngle = 32.0f;
  s.anticipation = 0.45f;
  s.angleGain = 1.2f;
  s.yawGain = 0.7f;
  return s;
}

void DriftPilot::Update() {
  if (!car || !hands) return;
  if (!hands->Available()) {
    if (!waiting_) hands->ReleaseAll();
    waiting_ = true;
    return;
  }
  waiting_ = false;
  const DriftControls controls = driver.Drive(*car, engine::Time::deltaTime);
  const bool reverse = Held(controls.reverse);
  hands->Brake(false);
  hands->Handbrake(Held(controls.handbrake));
  hands->Steer(controls.steer);
  if (hands->InReverse() != reverse) {
    // The switch only takes with the gas up: let go this frame, press again the next.
    hands->Gas(false);
    hands->SelectReverse(reverse);
    return;
  }
  hands->Gas(reverse || Held(controls.gas));
}

void DriftPilot::OnDisable() {
  if (hands) hands->ReleaseAll();
}

std::string DriftPilot::note() const {
  return std::string(PhaseName(driver.phase())) + " on circle " + std::to_string(driver.circleIndex() + 1) + ", " +
         std::to_string(driver.lapsDone()) + " laps done";
}

}  // namespace game::autopilot

/*
 * Runs a scripted car round drift circles without a display and measures how it slides. The
 * constructor sets up the ground and the car with its drift components; Run and RunUntilHold then
 * advance the world through Frame, which steps the harness once and reads the car, the
 * DriftManager and the driver into figures_. ResetFigures clears the measurements but leaves the
 * car, the driver and the clock as they are, so a run-up can be left out.
 */
#include "content/drift/drift_trial.h"

#include <algorithm>
#include <cmath>

#include "content/car/drivable_car.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/runtime/headless_harness.h"
#include "engine/vehicle/vehicle_physics.h"
#include "game/driving/scripted_drift.h"
#include "game/levels/drift_add_on.h"
#include "game/levels/drift_manager.h"

namespace content::drift {

namespace {
constexpr float kFrame = 1.0f / 30.0f;
}

DriftTrial::DriftTrial(std::vector<game::DriftCircle> circles, engine::Vector3 start, float yaw, bool tuned)
    : harness_(std::make_unique<engine::HeadlessHarness>(kFrame)) {
  engine::GameObject* ground = engine::GameObject::Create("pad");
  // The box is 1 m thick, so lowering it by half puts its top at y = 0.
  ground->transform()->setPosition({0, -0.5f, 0});
  ground->AddComponent<engine::BoxCollider>()->setSize({2000, 1, 2000});
  engine::GameObject* car = engine::Instantiate(car::DrivableCarPrefab(), start, engine::AngleAxis(yaw, {0, 1, 0}));
  vehicle_ = car->GetComponent<engine::VehiclePhysics>();
  manager_ = car->AddComponent<game::DriftManager>();
  if (tuned) car->AddComponent<game::DriftAddOn>();
  scripted_ = car->AddComponent<game::ScriptedDrift>();
  scripted_->driver.circles = std::move(circles);
}

// Defined here because the header only forward-declares HeadlessHarness, and unique_ptr needs the
// complete type to delete it.
DriftTrial::~DriftTrial() = default;

game::DriftDriver& DriftTrial::driver() { return scripted_->driver; }

void DriftTrial::ResetFigures() {
  figures_ = {};
  angleSum_ = 0.0;
  angleFrames_ = 0;
  // A drift already under way is timed from this moment; -1 means that no drift is being timed.
  driftStart_ = manager_->isDriftActive ? clock_ : -1.0f;
}

void DriftTrial::Run(float seconds) {
  // Part frames round up: 0.05 s is 1.5 frames and runs 2. The small subtraction stops float error
  // from turning an exact 60 into 61.
  int frames = static_cast<int>(std::ceil(seconds / kFrame - 1e-4f));
  for (int i = 0; i < frames; ++i) Frame();
}

bool DriftTrial::RunUntilHold(float limit) {
  for (float t = 0.0f; t < limit; t += kFrame) {
    if (scripted_->driver.phase() == game::DriftDriver::Phase::Hold) return true;
    Frame();
  }
  // Checked once more because the last frame of the loop may be the one that reached the hold.
  return scripted_->driver.phase() == game::DriftDriver::Phase::Hold;
}

void DriftTrial::Frame() {
  // Read before the step, so that the change of isDriftStarted from true to false can be seen
  // after it.
  const bool wasStarted = manager_->isDriftStarted;
  harness_->Frames(1);
  clock_ += kFrame;
  // As the scene manager counts it: every frame of an active drift adds the last scoring frame.
  if (manager_->isDriftActive) figures_.score += manager_->realInstantScore;
  const float angle = std::fabs(vehicle_->driftAngle());
  if (manager_->isDriftActive && manager_->driftPauseTime == 0.0f) {
    figures_.scoringSeconds += kFrame;
    if (scripted_->driver.phase() == game::DriftDriver::Phase::Hold) {
      angleSum_ += angle;
      // The first sample replaces the initial 0, which would otherwise remain the minimum. The
      // maximum can start from 0 because the angle is absolute.
      figures_.lowAngle = angleFrames_ == 0 ? angle : std::min(figures_.lowAngle, angle);
      figures_.highAngle = std::max(figures_.highAngle, angle);
      ++angleFrames_;
      figures_.meanAngle = static_cast<float>(angleSum_ / angleFrames_);
    }
  }
  const game::DriftDriver& driver = scripted_->driver;
  if (driver.phase() == game::DriftDriver::Phase::Hold && !driver.circles.empty()) {
    const game::DriftCircle& c = driver.circles[static_cast<std::size_t>(driver.circleIndex())];
    engine::Vector3 offset = vehicle_->transform()->position() - c.centre;
    offset.y = 0.0f;
    const float off = glm::length(offset) - c.radius;
    // Both limits start at 0, so a car at 11.4 m on a 12 m circle gives insideLine -0.6 while
    // outsideLine stays 0.
    figures_.insideLine = std::min(figures_.insideLine, off);
    figures_.outsideLine = std::max(figures_.outsideLine, off);
  }
  if (wasStarted && !manager_->isDriftStarted) {
    ++figures_.drifts;
    driftStart_ = clock_;
  }
  // A drift lasts from its first scoring frame to its last one; breaks inside it count.
  if (driftStart_ >= 0.0f && manager_->isDriftActive && manager_->driftPauseTime == 0.0f) {
    // The extra frame counts the first one in full: there the clock equals driftStart_, yet 1/30 s
    // has been driven.
    figures_.longestDrift = std::max(figures_.longestDrift, clock_ - driftStart_ + kFrame);
  }
  if (!manager_->isDriftActive) driftStart_ = -1.0f;
  // Turns the multiplier into whole tenths above 1: 1.3 becomes 13.5, is cut to 13 and gives step
  // 3. Adding 0.5 rounds away float error.
  figures_.bestCombo = std::max(figures_.bestCombo, static_cast<int>(manager_->ReachedMaxCombo() * 10.0f + 0.5f) - 10);
}

}  // namespace content::drift

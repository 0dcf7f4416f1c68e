#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "game/driving/drift_driver.h"

namespace engine {
class HeadlessHarness;
class VehiclePhysics;
}  // namespace engine

namespace game {
class DriftManager;
class ScriptedDrift;
}  // namespace game

namespace content::drift {

// What a drift trial measured.
struct DriftFigures {
  int score = 0;                 // the level score the drifts earned, counted as the level counts it
  float scoringSeconds = 0.0f;   // seconds of scoring frames
  float longestDrift = 0.0f;     // seconds of the longest drift, from its first scoring frame to its end
  int drifts = 0;                // drifts started
  // The drift angle over the scoring frames of the hold phase (degrees, the tail-out side).
  float meanAngle = 0.0f, lowAngle = 0.0f, highAngle = 0.0f;
  int bestCombo = 0;             // highest multiplier step reached
  // How far the car strayed from the line it drifts round over the hold phase (m, negative
  // inside the circle).
  float insideLine = 0.0f, outsideLine = 0.0f;
};

// A drift trial: the player's drivable car on a flat open pad, with the drift level's
// DriftManager and, when `tuned`, the drift tune-up, driven round `circles` by a ScriptedDrift
// (gas, steering and handbrake only) in frames of 1/30 s as the headless game runs them. The
// trial owns the engine's world while it lives.
class DriftTrial {
 public:
  DriftTrial(std::vector<game::DriftCircle> circles, engine::Vector3 start, float yaw, bool tuned = true);
  ~DriftTrial();
  DriftTrial(const DriftTrial&) = delete;
  DriftTrial& operator=(const DriftTrial&) = delete;

  // Drives for `seconds` more.
  void Run(float seconds);
  // Drives until the driver holds a slide (at most `limit` seconds); false if it never does.
  bool RunUntilHold(float limit);
  // Only the counting from now on: the figures start again (the run-up left out).
  void ResetFigures();

  const DriftFigures& figures() const { return figures_; }
  game::DriftDriver& driver();
  engine::VehiclePhysics& vehicle() { return *vehicle_; }

 private:
  void Frame();

  std::unique_ptr<engine::HeadlessHarness> harness_;
  engine::VehiclePhysics* vehicle_ = nullptr;
  game::DriftManager* manager_ = nullptr;
  game::ScriptedDrift* scripted_ = nullptr;
  DriftFigures figures_;
  double angleSum_ = 0.0;
  int angleFrames_ = 0;
  float driftStart_ = -1.0f;
  float clock_ = 0.0f;
};

}  // namespace content::drift

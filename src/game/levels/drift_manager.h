#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/vehicle/vehicle_physics.h"

namespace game {

// Whether a car moving at `forwardSpeed` (along its heading) with `driftAngle` degrees between
// its velocity and its heading slides enough to score: strictly faster than `minSpeed` and
// strictly past `minAngle` to either side.
inline constexpr float kMinDriftAngle = 7.0f;
bool IsScoringSlide(float forwardSpeed, float driftAngle, float minSpeed, float minAngle = kMinDriftAngle);

// Added to the drift level's car (on the object with its rigid body, so that it hears the car's
// collisions): finds drifts, scores them frame by frame into GameManagerDrift::instance and
// drives the drift display (pop-in effect, multiplier text, break indicator).
//
// A drift starts on the first scoring frame, survives breaks (frames without a slide) of up to
// maxDriftPauseTime, and ends after a longer break or a barrier hit. Each scoring frame earns
// deltaTime * timeMultiplier plus the angle bonus |angle| * angleMultiplier * deltaTime (both
// truncated); while a drift lasts, also during its breaks, the last scoring frame's points go
// to the level's score every frame. The multiplier rises by xMultiplier_Step after every
// xMultiplierChangeTime seconds of the drift, up to xMultiplier_MaxValue; it is shown and its
// best value counted (comboCount) but scales no score. A barrier hit blocks everything for 2 s.
class DriftManager : public engine::Component {
 public:
  static constexpr float xMultiplier_Step = 0.1f;
  static constexpr float kHitBlockSeconds = 2.0f;
  static constexpr float kEffectSeconds = 0.3f;  // pop-in and pop-out of the drift display
  static constexpr float kRadialSmoothing = 10.0f;

  // ---- set on creation ----
  float minSpeedForDrift = 6.0f;
  float angleMultiplier = 5.0f;
  float timeMultiplier = 25.0f;
  float xMultiplier = 1.0f;
  float _xMultiplier_MaxValue = 2.0f;
  float xMultiplierChangeTime = 2.0f;
  float inverse_maxDriftPauseTime = 1.0f / 1.5f;
  engine::Ref<engine::VehiclePhysics> vehicle;  // the car, source of speed and drift angle

  // ---- running state ----
  std::int32_t instantScore = 0;      // points of the current drift
  std::int32_t realInstantScore = 0;  // points of the most recent scoring frame
  std::int32_t angleBonus = 0;        // angle part of the most recent scoring frame
  bool isDriftActive = false;         // a drift is in progress, its break included
  bool isDriftStarted = true;         // the next scoring frame starts a new drift
  float driftPauseTime = 0.0f;        // seconds of the current break
  float driftLooseTimeRadialValue = 0.0f;       // indicator target
  float temp_driftLooseTimeRadialValue = 0.0f;  // smoothed indicator value
  float deltaTime = 0.0f;
  float xMultiplier_Timer = 0.0f;     // seconds towards the next multiplier step
  bool isMultiplierTextOn = false;
  bool isCarHit = false;              // a barrier was hit: scoring is blocked
  float nextDriftTime = 2.0f;         // seconds since the hit (0 from the first frame)
  float reachedMaxCombo = 0.0f;       // highest multiplier reached in the level

  // The longest break that keeps a drift alive.
  virtual float maxDriftPauseTime() const { return 1.5f; }
  float xMultiplier_MaxValue() const { return _xMultiplier_MaxValue; }
  float ReachedMaxCombo() const { return reachedMaxCombo; }
  // Also writes the scene manager's comboCount: the multiplier's steps above 1.
  void ReachedMaxCombo(float value);

  // One frame of the work with frame time `frameTime` (Update passes the engine's).
  void Tick(float frameTime);

  // The drift test of this frame (see the class comment): true on a scoring frame; on a break
  // frame it counts the break and ends the drift once the break is too long.
  bool IsDriftToScore();
  // Ends the current drift: its state cleared, the multiplier back at 1, the display popped out.
  // The points already earned and the best multiplier stay. `success` is not used.
  void EndDrift(bool success);
  // A barrier hit: the drift ends and nothing is scored for kHitBlockSeconds.
  virtual void HandleOnImpact();
  // One frame of the multiplier of an active drift.
  virtual void DealWitXmultiplier();
  // Smooths the indicator towards its target and hands it to the scene manager's slider.
  void SetDriftLooseTimeRadial();
  // The smoothing step: temp moves towards the target by deltaTime * kRadialSmoothing (at most all the way).
  void LerpRadialValue();
  void DriftStartAnim();
  void DriftEndAnim();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game

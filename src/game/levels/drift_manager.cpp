/*
 * Turns the car's slide into points, one frame at a time. Tick first waits out a barrier hit, then
 * IsDriftToScore judges the slide and keeps the break clock, and only while isDriftActive holds
 * does the multiplier advance and the scene manager receive points. EndDrift is the one reset,
 * shared by a break that lasted too long and by a hit. The scene manager is looked up at each use
 * and may be null; the drift state then runs on without a display.
 */
#include "game/levels/drift_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_types.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shortcuts.h"
#include "game/data/const.h"
#include "game/levels/game_manager_drift.h"
#include "game/menu/utils_transitions.h"

namespace game {

namespace {

GameManagerDrift* Scene() { return GameManagerDrift::instance; }

// Tweens the drift display's vertical scale to `to`; a pop-out hides the display at its end.
// A new pop replaces one still running, so a drift that starts while the last one's display is
// closing keeps it shown.
void PopEffect(engine::GameObject* effect, float to, float seconds) {
  if (!effect) return;
  engine::Transform* t = effect->transform();
  engine::Tweens::Kill(t);
  if (to > 0.0f) effect->SetActive(true);
  engine::Vector3 scale = t->localScale();
  scale.y = to;
  engine::Tween tween = engine::TweenLocalScale(t, scale, seconds).SetEase(engine::Ease::OutQuint);
  if (to <= 0.0f) {
    engine::Ref<engine::GameObject> shown = effect;
    tween.OnComplete([shown] {
      if (shown) shown->SetActive(false);
    });
  }
}

}  // namespace

bool IsScoringSlide(float forwardSpeed, float driftAngle, float minSpeed, float minAngle) {
  return forwardSpeed > minSpeed && (driftAngle > minAngle || driftAngle < -minAngle);
}

void DriftManager::Awake() {
  inverse_maxDriftPauseTime = 1.0f / maxDriftPauseTime();
  // Without a VehiclePhysics below or above this object, speed and angle read as 0 and no frame
  // scores.
  vehicle = gameObject()->GetComponentInChildren<engine::VehiclePhysics>(true);
  if (!vehicle) vehicle = gameObject()->GetComponentInParent<engine::VehiclePhysics>();
}

// Clears the field's initial 2.0, with which a first hit would be over after one frame.
void DriftManager::Start() { nextDriftTime = 0.0f; }

void DriftManager::Update() { Tick(engine::Time::deltaTime); }

void DriftManager::Tick(float frameTime) {
  deltaTime = frameTime;
  if (isCarHit) {
    nextDriftTime += deltaTime;
    if (nextDriftTime >= kHitBlockSeconds) {
      nextDriftTime = 0.0f;
      isCarHit = false;
    }
    return;
  }
  if (IsDriftToScore()) {
    // Uses the angleBonus that IsDriftToScore has just set. At 32 degrees and a 0.02 s frame the
    // bonus is 32 * 5 * 0.02 = 3.2, cut to 3, and 0.02 * 25 + 3 = 3.5 gives 3 points.
    realInstantScore = static_cast<std::int32_t>(deltaTime * timeMultiplier + static_cast<float>(angleBonus));
    instantScore += realInstantScore;
  }
  // IsDriftToScore may have ended the drift a moment ago, so the frame that closes a too long
  // break adds nothing.
  if (isDriftActive) {
    DealWitXmultiplier();
    if (GameManagerDrift* scene = Scene()) scene->OnDriftPointEarned(realInstantScore, instantScore);
  }
}

bool DriftManager::IsDriftToScore() {
  const float speed = vehicle ? vehicle->forwardSpeed() : 0.0f;
  const float angle = vehicle ? vehicle->driftAngle() : 0.0f;
  if (IsScoringSlide(speed, angle, minSpeedForDrift)) {
    if (isDriftStarted) {
      DriftStartAnim();
      isDriftStarted = false;
    }
    angleBonus = static_cast<std::int32_t>(std::fabs(angle) * angleMultiplier * deltaTime);
    isDriftActive = true;
    if (driftPauseTime != 0.0f) {
      driftPauseTime = 0.0f;
      driftLooseTimeRadialValue = 1.0f;
    }
    SetDriftLooseTimeRadial();
    return true;
  }
  if (isDriftActive) {
    driftPauseTime += deltaTime;
    // Falls from 1 to 0 over the break: 0.75 s into a limit of 1.5 s gives 0.5.
    driftLooseTimeRadialValue = inverse_maxDriftPauseTime * (maxDriftPauseTime() - driftPauseTime);
    if (driftPauseTime > maxDriftPauseTime()) EndDrift(false);
    SetDriftLooseTimeRadial();
  }
  return false;
}

void DriftManager::EndDrift(bool /*success*/) {
  isDriftActive = false;
  angleBonus = 0;
  driftLooseTimeRadialValue = 0.0f;
  driftPauseTime = 0.0f;
  instantScore = 0;
  // Target and smoothed value are both zeroed, so the indicator drops to 0 at once instead of
  // gliding there.
  temp_driftLooseTimeRadialValue = 0.0f;
  xMultiplier_Timer = 0.0f;
  isMultiplierTextOn = false;
  SetDriftLooseTimeRadial();
  xMultiplier = 1.0f;
  isDriftStarted = true;
  DriftEndAnim();
}

void DriftManager::HandleOnImpact() {
  // nextDriftTime is left alone, so a second hit 1.5 s into the block does not lengthen it.
  isCarHit = true;
  EndDrift(false);
}

void DriftManager::DealWitXmultiplier() {
  GameManagerDrift* scene = Scene();
  if (!isMultiplierTextOn) {
    isMultiplierTextOn = true;
    if (scene) scene->Increase_X_MultiplierText(xMultiplier, true);
    driftLooseTimeRadialValue = 1.0f;
  }
  // Below the cap the timer only runs here; the step comes in a later frame, once the timer has
  // gone past xMultiplierChangeTime.
  if (xMultiplier < xMultiplier_MaxValue() && xMultiplier_Timer <= xMultiplierChangeTime) {
    xMultiplier_Timer += deltaTime;
    return;
  }
  if (xMultiplier_Timer <= xMultiplierChangeTime) return;  // at the top: the multiplier stays
  xMultiplier = std::clamp(xMultiplier + xMultiplier_Step, 1.0f, xMultiplier_MaxValue());
  if (scene) {
    scene->Increase_X_MultiplierText(xMultiplier, false);
    Utils::SimpleTextUp(scene->X_MultiplierText);
  }
  xMultiplier_Timer = 0.0f;
  if (xMultiplier > reachedMaxCombo) ReachedMaxCombo(xMultiplier);
}

void DriftManager::ReachedMaxCombo(float value) {
  reachedMaxCombo = value;
  // Tenths above 1 as a whole number: 1.3 gives 13 - 10 = 3, and the cap of 2.0 gives 10.
  if (GameManagerDrift* scene = Scene()) scene->comboCount = static_cast<std::int32_t>(value * 10.0f) - 10;
}

void DriftManager::LerpRadialValue() {
  // Capped at 1 because a frame longer than 0.1 s would otherwise overshoot the target.
  const float t = std::min(deltaTime * kRadialSmoothing, 1.0f);
  temp_driftLooseTimeRadialValue += (driftLooseTimeRadialValue - temp_driftLooseTimeRadialValue) * t;
}

void DriftManager::SetDriftLooseTimeRadial() {
  LerpRadialValue();
  if (GameManagerDrift* scene = Scene()) scene->SetDriftLooseTimeRadial(temp_driftLooseTimeRadialValue);
}

void DriftManager::DriftStartAnim() {
  if (GameManagerDrift* scene = Scene()) PopEffect(scene->driftScoreEffect, 1.0f, kEffectSeconds);
}

void DriftManager::DriftEndAnim() {
  if (GameManagerDrift* scene = Scene()) PopEffect(scene->driftScoreEffect, 0.0f, kEffectSeconds);
}

void DriftManager::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.CompareTag(Const::OBSTACLE_TAG)) HandleOnImpact();
}

}  // namespace game

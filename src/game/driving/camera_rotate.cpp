#include "game/driving/camera_rotate.h"

#include "engine/camera_rig/rotation_blend.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace game {

namespace {
const engine::Vector3 kForward{0.0f, 0.0f, 1.0f};
// Share of the distance to the wanted one closed each frame.
constexpr float kDistanceEase = 0.1f;
// The idle drift's acceleration and top speed factor per frame.
constexpr float kDriftAcceleration = 0.005f;
constexpr float kDriftStep = 0.001f;
}  // namespace

float CameraRotate::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::mathf::Clamp(angle, min, max);
}

bool CameraRotate::IsPointerOverUI() { return engine::ui::EventSystem::Get().IsPointerOverUI(); }

void CameraRotate::Start() { Init(); }

void CameraRotate::Init() {
  engine::Transform* self = transform();
  if (!targetObject) {
    engine::GameObject* made = engine::GameObject::Create("Cam Target");
    made->transform()->setPosition(self->position() + self->forward() * averageDistance);
    targetObject = made->transform();
  }
  currentDistance_ = desiredDistance_ = averageDistance;
  position_ = self->position();
  rotation_ = currentRotation_ = desiredRotation_ = self->rotation();
  xDeg_ = kDefaultYaw;
  yDeg_ = kDefaultPitch;
  position_ = targetObject->position() - (rotation_ * kForward * currentDistance_ + targetOffset);
  canMoveSlowly_ = true;
  rotateEnabled_ = true;
}

void CameraRotate::LateUpdate() {
  const bool fingerMoving = engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved;
  if ((fingerMoving || test_) && rotateEnabled_) {
    // A drag over the UI belongs to the UI: the view neither turns nor eases this frame.
    if (test_ || !IsPointerOverUI()) RotateByFinger();
  } else {
    Idle();
  }
  Place();
}

void CameraRotate::RotateByFinger() {
  xDeg_ += engine::Input::GetAxis("Mouse X") * xSpeed * kStep;
  yDeg_ -= engine::Input::GetAxis("Mouse Y") * ySpeed * kStep;
  yDeg_ = ClampAngle(yDeg_, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  desiredRotation_ = engine::EulerToQuaternion({yDeg_, xDeg_, 0.0f});
  currentRotation_ = transform()->rotation();
  rotation_ = engine::BlendRotation(currentRotation_, desiredRotation_, zoomDampening * kStep);
  transform()->setRotation(rotation_);
  idleTimer_ = idleSmooth_ = 0.0f;
  test_ = false;
}

void CameraRotate::Idle() {
  if (canMoveSlowly_) {
    idleTimer_ += kStep;
    if (idleTimer_ > rotateOnOff && rotateOnOff > 0.0f) {
      idleSmooth_ = engine::mathf::Clamp01(idleSmooth_ + (idleSmooth_ + kStep) * kDriftAcceleration);
      xDeg_ += idleSmooth_ * xSpeed * kDriftStep;
    }
  }
  yDeg_ = ClampAngle(yDeg_, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  desiredRotation_ = engine::EulerToQuaternion({yDeg_, xDeg_, 0.0f});
  rotation_ = engine::BlendRotation(transform()->rotation(), desiredRotation_, zoomDampening * kStep * 2.0f);
  transform()->setRotation(rotation_);
}

void CameraRotate::Place() {
  if (!targetObject) return;
  desiredDistance_ = engine::mathf::Clamp(desiredDistance_, minDistance, maxDistance);
  currentDistance_ = engine::mathf::Lerp(currentDistance_, desiredDistance_, kDistanceEase);
  position_ = targetObject->position() - (rotation_ * kForward * currentDistance_ + targetOffset);
  transform()->setPosition(position_);
}

void CameraRotate::SetPosition(const engine::Vector3& rot) {
  xDeg_ = rot.y;
  yDeg_ = rot.x;
  rotateEnabled_ = true;
  test_ = true;
}

void CameraRotate::SetPosition(const engine::Vector3& rot, const engine::Vector3& offset) {
  SetPosition(rot);
  targetOffset = offset;
}

void CameraRotate::SetDecalPosition(const engine::Vector3& rot, bool isTop) {
  xDeg_ = rot.y;
  yDeg_ = rot.x;
  canMoveSlowly_ = false;
  rotateEnabled_ = false;
  targetOffset = isTop ? kTopViewOffset : targetOffsetNormal;
}

void CameraRotate::EnableRotation() {
  rotateEnabled_ = true;
  targetOffset = targetOffsetNormal;
  xDeg_ = kDefaultYaw;
  yDeg_ = kDefaultPitch;
}

}  // namespace game

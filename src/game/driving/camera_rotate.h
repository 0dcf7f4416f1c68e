#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace game {

// The garage camera of the menu scene. It orbits its target on a sphere 4 units away: a finger
// dragged over the screen (not over the UI) turns it, a garage screen or a decal-editor view
// jumps it to a preset, and left alone it drifts slowly around the car. It runs after all other
// per-frame code (LateUpdate).
//
// Angles: xDeg is the yaw and yDeg the pitch of the view, in degrees; the pitch stays within
// yMinLimit..yMaxLimit.
class CameraRotate : public engine::Component {
 public:
  // Seen from the decal editor's top view, the target is offset to centre the roof.
  static constexpr engine::Vector3 kTopViewOffset{-0.15f, -1.0f, 0.4f};
  static constexpr float kDefaultYaw = -126.0f;
  static constexpr float kDefaultPitch = 10.0f;
  // Per-frame steps: the drag's sensitivity scale, the idle counter's growth.
  static constexpr float kStep = 0.02f;

  engine::Ref<engine::Transform> targetObject;  // created ("Cam Target") at start when empty
  engine::Vector3 targetOffset{0.0f};
  engine::Vector3 targetOffsetNormal{0.0f};
  float averageDistance = 4.0f;
  float maxDistance = 20.0f;
  float minDistance = 4.0f;
  float xSpeed = 100.0f;
  float ySpeed = 100.0f;
  int yMinLimit = 0;
  int yMaxLimit = 90;
  float zoomDampening = 5.0f;
  // The idle drift starts once the idle counter passes this; 0 or less: no drift.
  float rotateOnOff = 1.0f;

  // Brings an angle into -360..360 once, then clamps it.
  static float ClampAngle(float angle, float min, float max);

  // A garage screen's preset: rot = (pitch, yaw, ignored). The next frame turns towards it even
  // without a finger and over the UI; later frames ease the rest of the way.
  void SetPosition(const engine::Vector3& rot);
  void SetPosition(const engine::Vector3& rot, const engine::Vector3& offset);
  // A decal-editor view: rotation by finger and drift off, the top view with its own offset.
  void SetDecalPosition(const engine::Vector3& rot, bool isTop);
  // Leaving the decal editor: finger rotation back on, the normal offset and the default view.
  // The idle drift stays off.
  void EnableRotation();
  // Whether the pointer is over a UI element that takes pointers.
  static bool IsPointerOverUI();

  float xDeg() const { return xDeg_; }
  float yDeg() const { return yDeg_; }
  float currentDistance() const { return currentDistance_; }
  float idleTimer() const { return idleTimer_; }
  float idleSmooth() const { return idleSmooth_; }
  bool canMoveSlowly() const { return canMoveSlowly_; }
  bool rotateEnabled() const { return rotateEnabled_; }

  void Start() override;
  void LateUpdate() override;

 private:
  void Init();
  void RotateByFinger();
  void Idle();
  void Place();

  float xDeg_ = 0.0f;
  float yDeg_ = 0.0f;
  float currentDistance_ = 0.0f;
  float desiredDistance_ = 0.0f;
  engine::Quaternion currentRotation_{1, 0, 0, 0};
  engine::Quaternion desiredRotation_{1, 0, 0, 0};
  engine::Quaternion rotation_{1, 0, 0, 0};
  engine::Vector3 position_{0.0f};
  float idleTimer_ = 0.0f;
  float idleSmooth_ = 0.0f;
  bool canMoveSlowly_ = false;
  bool rotateEnabled_ = true;
  bool test_ = false;
};

// The garage screens' preset views for CameraRotate::SetPosition, as (pitch, yaw, unused).
namespace garage_views {
inline constexpr engine::Vector3 kSpoiler{12, -55, 0};
inline constexpr engine::Vector3 kCarColor{8, -124, 0};
inline constexpr engine::Vector3 kRims{8, -90, 0};
inline constexpr engine::Vector3 kSticker{22, 0, 0};
inline constexpr engine::Vector3 kPlate{10, 0, 0};
inline constexpr engine::Vector3 kWindowText{10, 0, 0};
inline constexpr engine::Vector3 kHood{17, 180, 0};
inline constexpr engine::Vector3 kExhaust{0, -40, 0};
inline constexpr engine::Vector3 kBaggage{12, -17, 0};
inline constexpr engine::Vector3 kSuspension{8, -90, 0};
inline constexpr engine::Vector3 kCamber{8, -90, 0};
inline constexpr engine::Vector3 kWindowColor{8, -90, 0};
inline constexpr engine::Vector3 kGrill{3, 180, 0};
// The decal editor's views, for CameraRotate::SetDecalPosition (the top one with isTop).
inline constexpr engine::Vector3 kDecalLeft{8, 90, 0};
inline constexpr engine::Vector3 kDecalTop{92, 0, 0};  // the pitch limit holds it at 90
inline constexpr engine::Vector3 kDecalRight{8, -90, 0};
}  // namespace garage_views

}  // namespace game

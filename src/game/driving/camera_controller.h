#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/scene/camera.h"
#include "engine/vehicle/vehicle_physics.h"

namespace game {

class MobileDrag;

// The level camera that follows the player's car. It sits on its own object with the Camera on a
// child; the drag area's view index picks one of three views each frame:
//  - 0, third person (Tps): behind and above the car's look-at point, its orientation smoothed
//    towards the car's, leaning into sideways slides, pitched down a little more at standstill,
//    and pulled in front of anything between the car and the camera;
//  - 1, interior (InteriorCam): at the driver's eyes, with a limited look-around;
//  - 2, hood (HoodCam): on the bonnet, looking forward.
// Dragging over the drag area turns the view around the car (Orbit, Orbit2). In reverse gear the
// third-person view swings round to look past the car's rear, easing over kReverseSwingSeconds,
// and swings back in drive; the "reverseView" setting (on unless 0) turns that off.
class CameraController : public engine::Component {
 public:
  static constexpr int kThirdPerson = 0;
  static constexpr int kInterior = 1;
  static constexpr int kHood = 2;
  // The drag's per-frame step: sensitivity x pointer pixels x this.
  static constexpr float kOrbitStep = 0.02f;
  // Interior look-around limits, degrees.
  static constexpr float kInteriorMinYaw = -30.0f, kInteriorMaxYaw = 50.0f;
  static constexpr float kInteriorMinPitch = 0.0f, kInteriorMaxPitch = 50.0f;
  // Sideways speed (units per second) that gives the full lean.
  static constexpr float kFullLeanSpeed = 50.0f;
  // Seconds of play during which the third-person view snaps instead of smoothing.
  static constexpr float kSnapTime = 1.0f;
  // How long the third-person view takes to swing round to the rear in reverse, and back.
  static constexpr float kReverseSwingSeconds = 0.8f;

  engine::Ref<engine::VehiclePhysics> playerCar;
  engine::Ref<engine::Rigidbody> playerRigid;
  engine::Ref<engine::Camera> cam, m_camera;
  engine::Ref<engine::GameObject> pivot;
  engine::LayerMask collisionMask = ~engine::Layers::Bit(2);
  float orbitX = 0.0f, orbitY = 0.0f;
  float minOrbitY = -20.0f, maxOrbitY = 80.0f;
  float orbitXSpeed = 7.5f, orbitYSpeed = 5.0f;
  engine::Quaternion currentRotation{1, 0, 0, 0}, wantedRotation{1, 0, 0, 0};
  float TPSTiltAngle = 0.0f;
  engine::Vector3 targetPosition{0.0f};
  float TPSDistance = 6.0f;  // replaced at start by the car's view distance
  float TPSHeight = 2.0f;
  float TPSRotationDamping = 5.0f;
  float TPSTiltMaximum = 15.0f;
  float TPSTiltMultiplier = 2.0f;
  float TPSYawAngle = 0.0f;  // base roll of the view
  float TPSPitchAngle = 7.0f;
  bool TPSFreeRotation = false;
  engine::Ref<MobileDrag> m_drag;
  engine::Vector3 upVector{0.0f, 0.25f, 0.0f};
  engine::Ref<engine::Transform> interiorTarget, frontViewTarget;
  engine::VehicleView vehicleView;
  float orbitSmooth = 10.0f;
  engine::Quaternion orbitRotation{1, 0, 0, 0};
  // How far the third-person view has swung towards the rear: 0 behind the car, 1 looking back.
  float reverseSwing = 0.0f;

  // Whether the car is in reverse gear: the control canvas's gear, or else the followed car's
  // reversing lights (which the timed-parking gear lever switches).
  bool ReverseGear() const;
  // Whether the "reverseView" setting lets the view look back in reverse.
  static bool ReverseViewEnabled();

  // Takes the camera under this object, the first car in the scene and the car's view points.
  void Initialize();
  // Back to an upright, centred perspective camera with the look-around cleared, detached from
  // any parent (the drag area calls it on every view change).
  void Reset();

  void Tps();
  void InteriorCam();
  void HoodCam();
  // The third-person look-around: pitch limited, yaw free.
  void Orbit();
  // The interior look-around, smoothed into orbitRotation.
  void Orbit2();
  // Moves this object in front of whatever lies between the car and it.
  void PullIn();

  void Start() override;
  void Update() override;

 private:
  engine::Transform* LookAtPoint() const;
  // Moves reverseSwing a frame towards the gear's side; the eased yaw it gives, degrees.
  float SwingForGear(float dt);
  // The drag's movement added to the look-around angles.
  void AddDrag();
  // Puts this object at a point of the car, turning it (effectively at once) to `wanted`.
  void MountAt(const engine::Transform& point, const engine::Quaternion& wanted);
};

}  // namespace game

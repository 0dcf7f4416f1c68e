#include "game/driving/camera_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/camera_rig/rotation_blend.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/vehicle/vehicle_effects.h"
#include "game/driving/control_ui.h"
#include "game/driving/mobile_drag.h"
#include "game/data/settings_keys.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;
namespace mathf = engine::mathf;

namespace {

const Vector3 kUp{0.0f, 1.0f, 0.0f};
const Vector3 kRight{1.0f, 0.0f, 0.0f};
const Vector3 kForward{0.0f, 0.0f, 1.0f};
const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};
// Camera-local smoothing rates (per second) of the lean shift and of the ease back to centre.
constexpr float kLeanShiftRate = 3.0f;
constexpr float kRecentreRate = 10.0f;
// Rate at which the interior and hood views take the car's orientation: effectively rigid.
constexpr float kMountedRate = 50.0f;
// Extra pitch falls to this share of TPSPitchAngle at 100 km/h.
constexpr float kPitchAtSpeed = 0.75f;
constexpr float kMsToKmh = 3.6f;
// The lean shifts the camera sideways by the lean angle over this.
constexpr float kLeanShiftPerDegree = 10.0f;
// Clearance added to the near plane's half height for the collision sphere.
constexpr float kCollisionMargin = 0.1f;

}  // namespace

void CameraController::Start() { Initialize(); }

void CameraController::Initialize() {
  engine::Camera* found = GetComponentInChildren<engine::Camera>(true);
  cam = found;
  m_camera = found;
  pivot = found ? found->gameObject() : nullptr;
  if (!playerCar) playerCar = engine::FindFirstObjectByType<engine::VehiclePhysics>();
  if (!playerCar) return;
  playerRigid = playerCar->body();
  vehicleView = playerCar->view;
  interiorTarget = vehicleView.driverView;
  frontViewTarget = vehicleView.frontView;
  TPSDistance = vehicleView.viewDistance;
  // Start behind the car however late the level is loaded, so the smoothing has nothing to
  // catch up with when the snapping second is long past.
  currentRotation = wantedRotation = playerCar->transform()->rotation();
}

void CameraController::Update() {
  if (!m_drag) return;
  switch (m_drag->nextCamIndex) {
    case kThirdPerson:
      Tps();
      break;
    case kHood:
      HoodCam();
      break;
    default:
      InteriorCam();
      break;
  }
}

engine::Transform* CameraController::LookAtPoint() const {
  if (vehicleView.lookAt) return vehicleView.lookAt;
  return playerCar ? playerCar->transform() : nullptr;
}

bool CameraController::ReverseGear() const {
  if (const ControlUI* controls = ControlUI::instance.get()) return controls->gear;
  // Other controls (the gear lever) show the car's reversing lights exactly while in reverse.
  const engine::VehicleEffects* lights = playerCar ? playerCar->GetComponent<engine::VehicleEffects>() : nullptr;
  return lights && lights->reverseLights && lights->reverseLights->activeSelf();
}

bool CameraController::ReverseViewEnabled() { return engine::Preferences::GetInt(SettingsKeys::kReverseView, 1) != 0; }

float CameraController::SwingForGear(float dt) {
  const float target = ReverseGear() && ReverseViewEnabled() ? 1.0f : 0.0f;
  const float step = dt / kReverseSwingSeconds;
  reverseSwing += mathf::Clamp(target - reverseSwing, -step, step);
  // Eased at both ends, so the view starts and settles gently.
  const float s = reverseSwing;
  return 180.0f * s * s * (3.0f - 2.0f * s);
}

void CameraController::Tps() {
  if (!playerCar) return;
  engine::Transform* car = playerCar->transform();
  engine::Transform* self = transform();
  engine::Transform* lens = cam ? cam->transform() : nullptr;
  const float dt = engine::Time::deltaTime;

  const float swing = SwingForGear(dt);
  wantedRotation = car->rotation() * engine::AngleAxis(orbitX + swing, kUp) * engine::AngleAxis(orbitY, kRight);
  if (engine::Time::time > kSnapTime) {
    currentRotation = engine::BlendRotation(currentRotation, wantedRotation, TPSRotationDamping * dt);
  } else {
    currentRotation = wantedRotation;
  }

  const Vector3 velocity = playerRigid ? playerRigid->velocity() : Vector3(0.0f);
  const Vector3 local = car->InverseTransformDirection(velocity);
  TPSTiltAngle = mathf::Lerp(0.0f, TPSTiltMaximum * mathf::Clamp(-local.x, -1.0f, 1.0f),
                             std::fabs(local.x) / kFullLeanSpeed) *
                 TPSTiltMultiplier;

  const Quaternion frame = TPSFreeRotation ? self->rotation() : currentRotation;
  targetPosition = LookAtPoint()->position() - (frame * kForward) * TPSDistance + kUp * TPSHeight;
  self->setPosition(targetPosition);
  if (lens) {
    const Vector3 shift{TPSTiltAngle / kLeanShiftPerDegree, 0.0f, 0.0f};
    lens->setLocalPosition(engine::Lerp(lens->localPosition(), shift, dt * kLeanShiftRate));
  }

  self->LookAt(car->position());
  const float speedKmh = glm::length(velocity) * kMsToKmh;
  const float pitch = engine::QuaternionToEuler(currentRotation).x +
                      TPSPitchAngle * mathf::Lerp(1.0f, kPitchAtSpeed, speedKmh / 100.0f);
  const float yaw = self->eulerAngles().y;
  const float roll = TPSYawAngle - mathf::Clamp(TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum);
  self->setRotation(engine::EulerToQuaternion({pitch, yaw, roll}));

  if (lens) {
    lens->setLocalPosition(engine::Lerp(lens->localPosition(), Vector3(0.0f), dt * kRecentreRate));
    lens->setLocalRotation(engine::BlendRotation(lens->localRotation(), kIdentity, dt * kRecentreRate));
  }

  PullIn();
  Orbit();
}

void CameraController::PullIn() {
  engine::Transform* car = playerCar->transform();
  engine::Transform* self = transform();
  const Vector3 origin = car->position() + upVector;
  const Vector3 offset = self->position() - car->position();
  const float length = glm::length(offset);
  if (length < 1e-5f) return;
  const Vector3 direction = offset / length;
  const float nearClip = cam ? cam->nearClipPlane : 0.3f;
  const float fieldOfView = cam ? cam->fieldOfView : 60.0f;
  const float radius = nearClip * std::tan(fieldOfView * 0.5f * mathf::Deg2Rad) + kCollisionMargin;
  const float sweep = std::max(0.0f, length - nearClip);

  engine::QueryFilter filter;
  filter.layerMask = collisionMask;
  filter.triggers = engine::QueryTriggerInteraction::Ignore;
  // The car's own colliders, wherever they sit in its hierarchy, never block its camera.
  for (engine::Collider* own : playerCar->gameObject()->GetComponentsInChildren<engine::Collider>(true)) {
    filter.ignore.push_back(own);
  }
  engine::RaycastHit hit;
  float distance = sweep;
  if (engine::Physics::SphereCast(origin, radius, direction, hit, sweep, filter)) distance = hit.distance;
  self->setPosition(origin + direction * distance);
}

void CameraController::Orbit() {
  orbitY = mathf::Clamp(orbitY, minOrbitY, maxOrbitY);
  AddDrag();
}

void CameraController::AddDrag() {
  orbitX += m_drag->orbitX * orbitXSpeed * kOrbitStep;
  orbitY -= m_drag->orbitY * orbitYSpeed * kOrbitStep;
}

void CameraController::MountAt(const engine::Transform& point, const Quaternion& wanted) {
  engine::Transform* self = transform();
  self->setPosition(point.position());
  self->setRotation(engine::BlendRotation(self->rotation(), wanted, engine::Time::deltaTime * kMountedRate));
}

void CameraController::InteriorCam() {
  if (!playerCar || !interiorTarget) return;
  MountAt(*interiorTarget, playerCar->transform()->rotation() * orbitRotation);
  Orbit2();
}

void CameraController::Orbit2() {
  orbitX = mathf::Clamp(orbitX, kInteriorMinYaw, kInteriorMaxYaw);
  orbitY = mathf::Clamp(orbitY, kInteriorMinPitch, kInteriorMaxPitch);
  orbitRotation = engine::BlendRotation(orbitRotation, engine::EulerToQuaternion({orbitY, orbitX, 0.0f}),
                                        orbitSmooth * engine::Time::deltaTime);
  AddDrag();
}

void CameraController::HoodCam() {
  if (!playerCar || !frontViewTarget) return;
  MountAt(*frontViewTarget, playerCar->transform()->rotation());
}

void CameraController::Reset() {
  TPSTiltAngle = 0.0f;
  for (engine::Transform* t : {cam ? cam->transform() : nullptr, pivot ? pivot->transform() : nullptr}) {
    if (!t) continue;
    t->setLocalPosition(Vector3(0.0f));
    t->setLocalRotation(kIdentity);
  }
  orbitX = orbitY = 0.0f;
  if (cam) cam->orthographic = false;
  transform()->SetParent(nullptr, true);
}

}  // namespace game

#include "engine/camera_rig/virtual_camera.h"

#include <cmath>

#include "engine/camera_rig/orbital_follow.h"
#include "engine/core/game_object.h"
#include "engine/render/scene/enabled_list.h"

namespace engine {

namespace {

constexpr float kMinAimDistance = 1e-4f;

// The target's yaw alone: its forward laid flat. A target looking straight up or down keeps no
// heading, and the frame is the world's.
Quaternion HeadingOf(const Transform& target) {
  Vector3 forward = target.forward();
  forward.y = 0.0f;
  if (glm::length(forward) < 1e-5f) return Quaternion(1, 0, 0, 0);
  return LookRotation(forward);
}

}  // namespace

Vector3 VirtualCamera::DesiredPosition() const {
  if (!follow) return transform()->position();
  Quaternion frame = HeadingOf(*follow);
  if (auto* orbit = GetComponent<OrbitalFollow>(); orbit && orbit->enabled()) frame = orbit->OffsetRotation() * frame;
  return follow->position() + frame * followOffset;
}

void VirtualCamera::UpdateState(float deltaTime) {
  Transform* self = transform();
  if (follow) {
    const Vector3 desired = DesiredPosition();
    if (snap_ || damping <= 0.0f) {
      self->setPosition(desired);
    } else {
      const float fraction = 1.0f - std::exp(-deltaTime / damping);
      self->setPosition(Lerp(self->position(), desired, fraction));
    }
  }
  snap_ = false;

  if (lookAt) {
    const Vector3 aim = lookAt->position() - self->position();
    if (glm::length(aim) > kMinAimDistance) {
      self->setRotation(LookRotation(aim));
      return;
    }
  }
  if (follow) self->setRotation(HeadingOf(*follow));
}

const std::vector<VirtualCamera*>& VirtualCamera::ActiveCameras() { return EnabledList<VirtualCamera>::All(); }

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* camera : ActiveCameras()) {
    if (!best || camera->priority >= best->priority) best = camera;
  }
  return best;
}

void VirtualCamera::OnEnable() {
  snap_ = true;
  EnabledList<VirtualCamera>::Add(this);
}

void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Remove(this); }

}  // namespace engine

#include "engine/camera_rig/camera_brain.h"

#include "engine/camera_rig/rotation_blend.h"
#include "engine/camera_rig/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// Eases in and out, so a blend neither jerks at its start nor stops abruptly.
float SmoothStep(float t) {
  const float f = mathf::Clamp01(t);
  return f * f * (3.0f - 2.0f * f);
}

}  // namespace

void CameraBrain::StartBlend(const Camera& camera) {
  fromPosition_ = camera.transform()->position();
  fromRotation_ = camera.transform()->rotation();
  fromFieldOfView_ = camera.fieldOfView;
  blendElapsed_ = 0.0f;
  blendDuration_ = blendTime;
}

void CameraBrain::LateUpdate() {
  if (!outputCamera) outputCamera = GetComponent<Camera>();
  const float dt = Time::deltaTime;
  // A copy: a camera's update must not change the set being walked.
  const std::vector<VirtualCamera*> active = VirtualCamera::ActiveCameras();
  for (VirtualCamera* camera : active) camera->UpdateState(dt);

  VirtualCamera* live = VirtualCamera::Live();
  Camera* output = outputCamera.get();
  if (live != live_.get()) {
    if (output && live_ && blendTime > 0.0f) {
      StartBlend(*output);
    } else {
      blendElapsed_ = blendDuration_ = 0.0f;
    }
    live_ = live;
  }
  if (!live || !output) return;

  Transform* shown = live->transform();
  Transform* lens = output->transform();
  if (isBlending()) {
    blendElapsed_ += dt;
    const float t = SmoothStep(blendElapsed_ / blendDuration_);
    lens->SetPositionAndRotation(Lerp(fromPosition_, shown->position(), t),
                                 Slerp(fromRotation_, shown->rotation(), t));
    output->fieldOfView = mathf::Lerp(fromFieldOfView_, live->fieldOfView, t);
    return;
  }
  lens->SetPositionAndRotation(shown->position(), shown->rotation());
  output->fieldOfView = live->fieldOfView;
}

}  // namespace engine

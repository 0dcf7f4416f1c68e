#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/scene/camera.h"

namespace engine {

class VirtualCamera;

// Shows the live VirtualCamera (see VirtualCamera::Live) through the Camera on its object. Every
// frame, after all other per-frame code has moved the targets, it updates the active virtual
// cameras and gives the live one's pose and field of view to the camera. When the live camera
// changes it cuts, or with blendTime above 0 eases from the pose the camera had to the new live
// camera over that many seconds.
class CameraBrain : public Component {
 public:
  float blendTime = 0.0f;    // seconds; 0 cuts
  Ref<Camera> outputCamera;  // the Camera on this object when left empty

  VirtualCamera* liveCamera() const { return live_.get(); }
  bool isBlending() const { return blendElapsed_ < blendDuration_; }

  void LateUpdate() override;

 private:
  void StartBlend(const Camera& camera);

  Ref<VirtualCamera> live_;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  Vector3 fromPosition_{0.0f};
  Quaternion fromRotation_{1, 0, 0, 0};
  float fromFieldOfView_ = 60.0f;
};

}  // namespace engine

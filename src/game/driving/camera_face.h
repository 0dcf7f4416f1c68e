#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace game {

// Turns a floating text of a scene so that it faces the way the level camera looks: each frame,
// after the camera has moved, it takes the camera object's yaw and stays upright.
class CameraFace : public engine::Component {
 public:
  // The object of the first CameraController in the scene, found at start when empty.
  engine::Ref<engine::Transform> target;

  void Start() override;
  void LateUpdate() override;
};

}  // namespace game

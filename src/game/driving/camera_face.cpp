#include "game/driving/camera_face.h"

#include "engine/core/world.h"
#include "game/driving/camera_controller.h"

namespace game {

void CameraFace::Start() {
  if (target) return;
  if (auto* controller = engine::FindFirstObjectByType<CameraController>()) target = controller->transform();
}

void CameraFace::LateUpdate() {
  if (!target) return;
  transform()->setRotation(engine::EulerToQuaternion({0.0f, target->eulerAngles().y, 0.0f}));
}

}  // namespace game

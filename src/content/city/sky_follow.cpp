/*
 * Holds its object at height zero while it tracks the camera sideways, and leaves it where it
 * stands when there is no camera.
 */
#include "content/city/sky_follow.h"

#include "engine/core/transform.h"
#include "engine/render/scene/camera.h"

namespace content::city {

void SkyFollow::LateUpdate() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera && !engine::Camera::allCameras().empty()) camera = engine::Camera::allCameras().front();
  if (!camera) return;
  const engine::Vector3 eye = camera->transform()->position();
  transform()->setPosition({eye.x, 0.0f, eye.z});
}

}  // namespace content::city

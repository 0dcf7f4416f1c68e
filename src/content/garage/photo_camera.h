#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/render/scene/camera.h"
#include "engine/ui/sprite.h"

namespace content::garage {

// A camera for pictures of the garage car: off (it draws only when asked), near and far planes
// for a car-sized scene, a plain background.
engine::Camera* PhotoCamera(const std::string& name, engine::Transform* parent, float fieldOfView,
                            const engine::Color& background);

// Draws the camera once into a new picture of width x height. Null without a render device (a
// headless run that takes no screenshots) or when the picture cannot be read back.
std::shared_ptr<engine::ui::Sprite> TakePhoto(engine::Camera* camera, int width, int height);

}  // namespace content::garage

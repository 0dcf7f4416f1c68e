/*
 * Makes cameras that stay disabled and draws them on demand into a texture, whose pixels come back
 * as a sprite. PhotoCamera sets up the camera once; TakePhoto can then be called on it repeatedly.
 */
#include "content/garage/photo_camera.h"

#include "engine/core/game_object.h"
#include "engine/render/scene/render_system.h"
#include "engine/render/scene/render_texture.h"
#include "game/decals/decal_material.h"

namespace content::garage {

engine::Camera* PhotoCamera(const std::string& name, engine::Transform* parent, float fieldOfView,
                            const engine::Color& background) {
  engine::GameObject* eye = engine::GameObject::Create(name, parent);
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = fieldOfView;
  camera->nearClipPlane = 0.05f;
  camera->farClipPlane = 40.0f;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = background;
  camera->cullingMask &= ~game::kDecalCullingMask;  // the decal layers are drawn only onto the paint
  camera->setEnabled(false);
  return camera;
}

std::shared_ptr<engine::ui::Sprite> TakePhoto(engine::Camera* camera, int width, int height) {
  if (!camera || !engine::RenderSystem::Main().device()) return nullptr;
  // The target is kept on the camera and reused while the size stays the same; another width or
  // height replaces it.
  if (!camera->targetTexture || camera->targetTexture->width() != width || camera->targetTexture->height() != height) {
    camera->targetTexture = std::make_shared<engine::RenderTexture>(width, height);
  }
  if (!camera->Render()) return nullptr;
  // The pixels are moved into an image of the sprite's own, so the next photo drawn into the same
  // target leaves earlier sprites unchanged.
  auto pixels = camera->targetTexture->ReadPixels();
  if (!pixels) return nullptr;
  return engine::ui::Sprite::Create(std::make_shared<const engine::Image>(std::move(*pixels)), camera->gameObject()->name);
}

}  // namespace content::garage

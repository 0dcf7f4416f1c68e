#include "engine/ui/sprite.h"

namespace engine::ui {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const engine::Image> picture, std::string name) {
  if (!picture) return nullptr;
  Rect whole(0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
  return Create(std::move(picture), whole, {0, 0, 0, 0}, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const engine::Image> picture, const Rect& area,
                                       const Vector4& border, std::string name) {
  if (!picture) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  Rect whole(0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height()));
  sprite->rect = area.Intersect(whole);
  sprite->border = glm::max(border, Vector4(0.0f));
  sprite->texture = std::move(picture);
  sprite->name = std::move(name);
  return sprite;
}

}  // namespace engine::ui

#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/image.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// A part of a picture that images show. Shared between images: a sprite is made once and handed
// around as a std::shared_ptr.
struct Sprite {
  std::shared_ptr<const engine::Image> texture;
  // The part shown, in texture pixels. Its y counts from the picture's top row (row 0 of
  // engine::Image), so a full picture is (0, 0, width, height).
  Rect rect;
  // Borders in pixels kept unscaled when an image draws the sprite sliced: left, bottom, right,
  // top.
  Vector4 border{0, 0, 0, 0};
  std::string name;

  Vector2 size() const { return rect.size(); }

  // A sprite showing the whole picture; null for a null picture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<const engine::Image> picture, std::string name = {});
  // A sprite showing `area` of the picture (clipped to it), sliced at `border`.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<const engine::Image> picture, const Rect& area,
                                        const Vector4& border = {0, 0, 0, 0}, std::string name = {});
};

}  // namespace engine::ui

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/scene/material.h"
#include "engine/render/scene/texture_2d.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// A text printed on the car: a number plate or the rear-window text. Its object is the anchor
// the car model gives (the text lies in the anchor's x/y plane, read from its -z side, x to the
// right, centred); the component draws a quad of `size` metres there whose picture is the text,
// laid out at the largest size that fits, painted once per change. Any UTF-8 text shows
// (Turkish letters included); an empty text shows nothing.
class CarLabel : public engine::Component {
 public:
  engine::Vector2 size{0.46f, 0.085f};
  engine::Color color{0.08f, 0.08f, 0.10f, 1.0f};
  bool bold = true;
  // Picture pixels per metre.
  float resolution = 560.0f;

  void SetText(std::string_view text);
  const std::string& text() const { return text_; }
  // The picture painted for the current text (empty before the first SetText).
  const engine::Image* picture() const;

  void Awake() override;

 private:
  void Paint();

  std::string text_;
  bool painted_ = false;
  engine::MeshRenderer* renderer_ = nullptr;
  std::shared_ptr<engine::Texture2D> texture_;
  std::shared_ptr<engine::Material> material_;
};

}  // namespace game

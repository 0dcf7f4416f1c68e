#pragma once

#include <string_view>

#include "engine/platform/image.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_layout.h"
#include "engine/ui/sprite.h"

namespace content::theme::testing {

// A rectangle in picture pixels, from the top-left corner, y down.
struct Box {
  float x = 0, y = 0, width = 0, height = 0;
};

// Draws theme sprites and texts into a picture on the CPU the way the UI draws them (stretched
// or 9-sliced, tinted, blended), so the look can be checked and saved without a GPU.
class PreviewCanvas {
 public:
  PreviewCanvas(int width, int height, engine::Rgba8 background = {0, 0, 0, 255});

  void Draw(const engine::ui::Sprite& sprite, const Box& box, const engine::Color& tint = engine::Color::White());
  void DrawSliced(const engine::ui::Sprite& sprite, const Box& box, const engine::Color& tint = engine::Color::White());
  // Only the left `fraction` of the box, showing the same part of the sprite (a filled image).
  void DrawFilled(const engine::ui::Sprite& sprite, const Box& box, float fraction, const engine::Color& tint);
  void DrawText(engine::FontCatalog& fonts, std::string_view text, const Box& box, float size, const engine::Color& color,
                engine::HorizontalAlignment h = engine::HorizontalAlignment::Center,
                engine::VerticalAlignment v = engine::VerticalAlignment::Middle, bool bold = true);

  const engine::Image& Picture() const { return image_; }

 private:
  // Maps a destination offset along one axis to a source texel coordinate, keeping the two
  // borders at their size.
  static float SliceMap(float offset, float length, float sourceLength, float startBorder, float endBorder);
  void Blit(const engine::ui::Sprite& sprite, const Box& box, const engine::Color& tint, bool sliced, float fraction);

  engine::Image image_;
};

}  // namespace content::theme::testing

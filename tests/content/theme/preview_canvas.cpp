#include "preview_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/text/text_painter.h"

namespace content::theme::testing {

using engine::Color;

namespace {

Color Sample(const engine::Image& image, float u, float v) {
  // Bilinear, clamped at the edges, in texel units.
  const float x = std::clamp(u - 0.5f, 0.0f, static_cast<float>(image.Width() - 1));
  const float y = std::clamp(v - 0.5f, 0.0f, static_cast<float>(image.Height() - 1));
  const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
  const int x1 = std::min(x0 + 1, image.Width() - 1), y1 = std::min(y0 + 1, image.Height() - 1);
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  float r = 0, g = 0, b = 0, a = 0;
  auto add = [&](int px, int py, float w) {
    const engine::Rgba8 p = image.At(px, py);
    const float pa = p.a / 255.0f * w;
    r += p.r / 255.0f * pa;
    g += p.g / 255.0f * pa;
    b += p.b / 255.0f * pa;
    a += pa;
  };
  add(x0, y0, (1 - fx) * (1 - fy));
  add(x1, y0, fx * (1 - fy));
  add(x0, y1, (1 - fx) * fy);
  add(x1, y1, fx * fy);
  return a > 0 ? Color{r / a, g / a, b / a, a} : Color::Clear();
}

}  // namespace

PreviewCanvas::PreviewCanvas(int width, int height, engine::Rgba8 background) : image_(width, height, background) {}

float PreviewCanvas::SliceMap(float offset, float length, float sourceLength, float startBorder, float endBorder) {
  // Borders shrink together when the box is smaller than both of them.
  const float squeeze = std::min(1.0f, length / std::max(startBorder + endBorder, 1e-3f));
  const float start = startBorder * squeeze, end = endBorder * squeeze;
  if (offset < start) return offset / squeeze;
  if (offset >= length - end) return sourceLength - (length - offset) / squeeze;
  const float middle = std::max(length - start - end, 1e-3f);
  return startBorder + (offset - start) / middle * (sourceLength - startBorder - endBorder);
}

void PreviewCanvas::Blit(const engine::ui::Sprite& sprite, const Box& box, const Color& tint, bool sliced,
                         float fraction) {
  if (!sprite.texture) return;
  const engine::Image& src = *sprite.texture;
  const float sw = sprite.rect.width, sh = sprite.rect.height;
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  const int x1 = std::min(image_.Width(), static_cast<int>(std::ceil(box.x + box.width * fraction)));
  const int y1 = std::min(image_.Height(), static_cast<int>(std::ceil(box.y + box.height)));
  for (int y = y0; y < y1; ++y) {
    const float oy = static_cast<float>(y) + 0.5f - box.y;
    // Sprite borders are left, bottom, right, top; rows here run from the top.
    const float v = sliced ? SliceMap(oy, box.height, sh, sprite.border.w, sprite.border.y) : oy / box.height * sh;
    for (int x = x0; x < x1; ++x) {
      const float ox = static_cast<float>(x) + 0.5f - box.x;
      const float u = sliced ? SliceMap(ox, box.width, sw, sprite.border.x, sprite.border.z) : ox / box.width * sw;
      Color c = Sample(src, sprite.rect.x + u, sprite.rect.y + v);
      c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
      image_.Set(x, y, engine::BlendOver(image_.At(x, y), c.WithAlpha(1), c.a));
    }
  }
}

void PreviewCanvas::Draw(const engine::ui::Sprite& sprite, const Box& box, const Color& tint) {
  Blit(sprite, box, tint, false, 1);
}

void PreviewCanvas::DrawSliced(const engine::ui::Sprite& sprite, const Box& box, const Color& tint) {
  Blit(sprite, box, tint, true, 1);
}

void PreviewCanvas::DrawFilled(const engine::ui::Sprite& sprite, const Box& box, float fraction, const Color& tint) {
  Blit(sprite, box, tint, false, std::clamp(fraction, 0.0f, 1.0f));
}

void PreviewCanvas::DrawText(engine::FontCatalog& fonts, std::string_view text, const Box& box, float size,
                             const Color& color, engine::HorizontalAlignment h, engine::VerticalAlignment v,
                             bool bold) {
  const engine::Font* font = fonts.Find("", bold);
  if (!font) return;
  engine::TextLayoutSettings s;
  s.rect = {box.x, static_cast<float>(image_.Height()) - box.y - box.height, box.width, box.height};
  s.fontSize = size;
  s.horizontal = h;
  s.vertical = v;
  s.wrap = false;
  s.overflow = engine::TextOverflow::BestFit;
  s.minFontSize = size * 0.5f;
  const engine::TextLayout layout = engine::LayOutText(text, *font, fonts.Atlas(), s);
  engine::PaintText(image_, layout, fonts.Atlas(), color);
}

}  // namespace content::theme::testing

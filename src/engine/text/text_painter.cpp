#include "engine/text/text_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rgba8 BlendOver(Rgba8 dst, const Color& color, float coverage) {
  const float a = mathf::Clamp01(color.a * coverage);
  if (a <= 0) return dst;
  const float da = static_cast<float>(dst.a) / 255.0f;
  const float outA = a + da * (1 - a);
  auto channel = [&](float src, std::uint8_t d) {
    const float v = (mathf::Clamp01(src) * a + static_cast<float>(d) / 255.0f * da * (1 - a)) / outA;
    return static_cast<std::uint8_t>(std::lround(v * 255.0f));
  };
  return {channel(color.r, dst.r), channel(color.g, dst.g), channel(color.b, dst.b),
          static_cast<std::uint8_t>(std::lround(outA * 255.0f))};
}

void PaintText(Image& target, const TextLayout& layout, const GlyphAtlas& atlas, const Color& color,
               float pixelsPerUnit) {
  const float pageSize = static_cast<float>(atlas.PageSize());
  const float height = static_cast<float>(target.Height());
  for (const GlyphQuad& q : layout.quads) {
    if (q.page < 0 || q.page >= atlas.PageCount()) continue;
    const Image& page = atlas.Page(q.page);
    // Source texels of the glyph (rows from the top) and destination pixels of the quad.
    const float sx = q.uvMin.x * pageSize, sy = (1 - q.uvMax.y) * pageSize;
    const float sw = (q.uvMax.x - q.uvMin.x) * pageSize, sh = (q.uvMax.y - q.uvMin.y) * pageSize;
    const int dx0 = static_cast<int>(std::lround(q.min.x * pixelsPerUnit));
    const int dx1 = static_cast<int>(std::lround(q.max.x * pixelsPerUnit));
    const int dy0 = static_cast<int>(std::lround(height - q.max.y * pixelsPerUnit));
    const int dy1 = static_cast<int>(std::lround(height - q.min.y * pixelsPerUnit));
    if (dx1 <= dx0 || dy1 <= dy0) continue;
    const float fx = sw / static_cast<float>(dx1 - dx0), fy = sh / static_cast<float>(dy1 - dy0);
    for (int y = std::max(dy0, 0); y < std::min(dy1, target.Height()); ++y) {
      const int ty = std::clamp(static_cast<int>(sy + (static_cast<float>(y - dy0) + 0.5f) * fy), 0, page.Height() - 1);
      for (int x = std::max(dx0, 0); x < std::min(dx1, target.Width()); ++x) {
        const int tx = std::clamp(static_cast<int>(sx + (static_cast<float>(x - dx0) + 0.5f) * fx), 0, page.Width() - 1);
        const std::uint8_t coverage = page.At(tx, ty).a;
        if (coverage) target.Set(x, y, BlendOver(target.At(x, y), color, static_cast<float>(coverage) / 255.0f));
      }
    }
  }
}

}  // namespace engine

#include "content/theme/panel_painter.h"

#include <algorithm>
#include <cmath>

#include "content/theme/shape_painter.h"

namespace content::theme {

using engine::Color;
using engine::Vector2;

SlicedPicture PaintPanel(const PanelStyle& s) {
  const float radius = std::max(s.cornerRadius, 0.0f);
  // Rows and columns the corners, border, gloss and lip need; the middle slice is flat.
  const int cornerSpan = static_cast<int>(std::ceil(std::max({radius, s.borderWidth, 1.0f})));
  const int minSide = 2 * cornerSpan + 4;
  // Sizes below what the corners and the lip need grow to it, so the picture always slices.
  const int width = std::max(s.width, minSide);
  const int height = std::max(s.height, minSide + static_cast<int>(std::ceil(s.lipHeight)));
  const int margin = s.shadowBlur > 0 ? static_cast<int>(std::ceil(s.shadowBlur)) : 0;
  const int shadowDown = static_cast<int>(std::ceil(std::max(s.shadowOffset, 0.0f)));
  const int padTop = std::max(margin - shadowDown, 0), padBottom = margin + shadowDown;

  SlicedPicture out;
  out.image = engine::Image(width + 2 * margin, height + padTop + padBottom);
  const Vector2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
  const Vector2 center(static_cast<float>(margin) + half.x, static_cast<float>(padTop) + half.y);
  const float top = center.y - half.y;
  // The face is the shape without the lip at its bottom.
  const Vector2 faceHalf(half.x, half.y - s.lipHeight * 0.5f);
  const Vector2 faceCenter(center.x, center.y - s.lipHeight * 0.5f);
  const float faceHeight = faceHalf.y * 2;

  auto shade = [&](Vector2 p) {
    const float d = RoundedBoxDistance(p, center, half, radius);
    const float shape = Coverage(d);
    Color shadow = Color::Clear();
    if (s.shadowBlur > 0) {
      const float ds = RoundedBoxDistance(p - Vector2(0, s.shadowOffset), center, half, radius);
      const float falloff = 1 - SmoothStep(-0.5f * s.shadowBlur, s.shadowBlur, ds);
      shadow = s.shadow.WithAlpha(s.shadow.a * falloff * (1 - shape));
    }
    if (shape <= 0) return shadow;

    const float along = std::clamp((p.y - top) / std::max(faceHeight, 1.0f), 0.0f, 1.0f);
    Color face = Mix(s.fillTop, s.fillBottom, along);
    if (s.gloss > 0) {
      // Strongest at the top edge, gone a little below the corners.
      const float reach = std::max(radius, 8.0f);
      const float sheen = s.gloss * std::clamp(1 - (p.y - top) / reach, 0.0f, 1.0f);
      face = Over(Color::White().WithAlpha(sheen), face);
    }
    Color body = face;
    if (s.lipHeight > 0) {
      const float faceCover = Coverage(RoundedBoxDistance(p, faceCenter, faceHalf, radius));
      body = Mix(s.lip, face, faceCover);
    }
    if (s.borderWidth > 0) {
      const float inner = Coverage(d + s.borderWidth);
      const float ring = std::clamp(1 - inner, 0.0f, 1.0f);
      body = Over(s.border.WithAlpha(s.border.a * ring), body);
    }
    body.a *= shape;
    return Over(body, shadow);
  };

  // Away from the sides nothing changes across a row, so the middle columns are copies of the
  // first one past the left border (wide bars paint in a fraction of the time).
  const int sideColumns = margin + cornerSpan + 1;
  engine::Image& image = out.image;
  for (int y = 0; y < image.Height(); ++y) {
    const float py = static_cast<float>(y) + 0.5f;
    for (int x = 0; x < image.Width(); ++x) {
      const bool middle = x > sideColumns && x < image.Width() - sideColumns - 1;
      image.Set(x, y, middle ? image.At(sideColumns, y) : ToRgba8(shade({static_cast<float>(x) + 0.5f, py})));
    }
  }

  const auto side = static_cast<float>(cornerSpan + 1);
  out.border = {static_cast<float>(sideColumns), static_cast<float>(padBottom) + side + std::ceil(s.lipHeight),
                static_cast<float>(sideColumns), static_cast<float>(padTop) + side};
  out.padding = {static_cast<float>(margin), static_cast<float>(padBottom), static_cast<float>(margin),
                 static_cast<float>(padTop)};
  return out;
}

}  // namespace content::theme

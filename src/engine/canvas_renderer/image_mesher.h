#pragma once

#include <vector>

#include "engine/canvas_renderer/pixel_transform.h"
#include "engine/canvas_renderer/ui_geometry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"

namespace engine::ui {

// The part of a sprite's texture it shows, as texture coordinates: (0, 0) is the texture's
// bottom-left corner, as the devices sample. A full unit square for an image without a sprite.
Rect SpriteUvRect(const Sprite* sprite);

// Turns an image into anti-aliased triangles in screen pixels: the picture (or, without a
// sprite, a flat panel with optionally rounded corners) stretched, 9-sliced or cut to its fill
// amount as the image's type says. Keeps its scratch storage between calls.
class ImageMesher {
 public:
  // `rect` is the element's rectangle in its local units; `color` the final vertex colour.
  void Build(const Image& image, const Rect& rect, const PixelTransform& toPixels, const Vector4& color,
             UiGeometry& out);

 private:
  void BuildSliced(const Image& image, const Rect& rect, const PixelTransform& toPixels, const Vector4& color,
                   UiGeometry& out);
  // The outline of the drawing rectangle, its corners rounded by `cornerRadius` (local units).
  void MakeOutline(float cornerRadius, const Rect& drawn, const PixelTransform& toPixels);
  // Keeps the part of the outline between lo and hi on one axis.
  void ClipOutline(int axis, float lo, float hi);
  // Replaces the outline by the sector a radial fill shows.
  void CutSector(const Image& image, const Rect& drawn);
  // Adds the outline as a feathered polygon, its texture coordinates mapping `drawn` onto the
  // sprite's part of its texture.
  void EmitOutline(const Rect& drawn, const Sprite* sprite, const PixelTransform& toPixels, const Vector4& color,
                   UiGeometry& out);

  std::vector<Vector2> outline_;  // local units, counter-clockwise
  std::vector<Vector2> scratch_;
  std::vector<std::pair<float, int>> swept_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine::ui

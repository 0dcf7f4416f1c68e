#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine::ui {

enum class ImageType {
  Simple,  // the sprite stretched over the rectangle
  Sliced,  // the sprite's borders kept at their pixel size, the middle stretched
  Filled,  // only fillAmount of the rectangle, as the fill method says
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// fillOrigin values per fill method.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// A picture (a sprite) or, without one, a flat panel of its colour with optionally rounded
// corners.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts: an OriginHorizontal, OriginVertical or Origin360 value by method.
  int fillOrigin = 0;
  // Radial fills turn clockwise from the origin when set.
  bool fillClockwise = true;
  // 0..1; read clamped.
  float fillAmount = 1.0f;
  // Keeps the sprite's width-to-height ratio, fitting it inside the rectangle (centred on the
  // pivot's side as the pivot says).
  bool preserveAspect = false;
  // Corner radius in canvas units of a panel without sprite.
  float cornerRadius = 0.0f;

  float clampedFillAmount() const { return mathf::Clamp01(fillAmount); }
  bool isLinearFill() const {
    return type == ImageType::Filled && (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical);
  }
  // Where the picture goes, given the element's rectangle (both in local units): the rectangle,
  // or with preserveAspect the largest part of it with the sprite's ratio, placed by the pivot.
  Rect DrawingRect(const Rect& rect) const;
  // For horizontal and vertical fills, the filled part of the drawing rectangle; the whole of it
  // otherwise (radial fills are cut by angle, see IsFilledAt).
  Rect FilledRect(const Rect& rect) const;
  // The part of the sprite FilledRect shows, as fractions 0..1 of the sprite (x right, y up).
  Rect FilledUv() const;
  // Whether a local point lies in the filled part: for a radial fill, the sector that starts at
  // the origin side's direction from the centre and turns fillAmount x 360 degrees (clockwise
  // when fillClockwise).
  bool IsFilledAt(const Vector2& localPoint, const Rect& rect) const;
  // Sets the rectangle's size to the sprite's size in pixels (one canvas unit per pixel).
  void SetNativeSize();

  // Filled images are hit only on their filled part.
  bool RaycastLocal(const Vector2& localPoint, const Rect& rect) const override;
};

}  // namespace engine::ui

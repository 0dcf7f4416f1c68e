#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/draw_item.h"

namespace engine::ui {

class RectTransform;

// The root of a UI tree, drawn over the cameras in screen space.
//
// Canvas units: the canvas scales a reference resolution (1920 x 1080 by default) to the screen,
// matching the height by default, so a canvas is 1080 units tall and 1080 x aspect units wide.
// Canvas space has its origin at the bottom-left corner, x right, y up. Screen pixels are canvas
// units times scaleFactor(). The screen size is Input::screenSize().
//
// A canvas inside another canvas is laid out as an ordinary element of the outer one.
class Canvas : public Component {
 public:
  // Canvases draw in ascending order (later ones on top); equal orders keep creation order.
  int sortingOrder = 0;
  Vector2 referenceResolution{1920.0f, 1080.0f};
  // 0 matches the width, 1 the height; between them the scale interpolates logarithmically.
  float matchWidthOrHeight = 1.0f;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas size in canvas units.
  Vector2 size() const;
  Vector2 ScreenToCanvasPoint(const Vector2& screenPoint) const;
  Vector2 CanvasToScreenPoint(const Vector2& canvasPoint) const;

  RectTransform* rectTransform() const;
  bool isRootCanvas() const;
  // The outermost canvas above or on this one.
  Canvas* rootCanvas() const;

  // The graphics to draw, in draw order (hierarchy order: parents before children, later
  // siblings on top), with their placement, colour and clipping. Graphics on inactive objects
  // and disabled graphics are left out; transparent ones stay, since they still take pointers
  // (the renderer skips what has zero alpha).
  void BuildDrawList(std::vector<DrawItem>& out) const;

  // Root canvases that are active and enabled, in draw order.
  static std::vector<Canvas*> ActiveRootCanvases();
  // Lays out every active canvas: layout groups and size fitters position their children, and
  // every element's Transform is brought in step with its anchored values. The event system
  // calls it before it handles pointers and before drawing.
  static void UpdateCanvases();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine::ui

#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/text.h"

namespace engine::ui {

// Space kept free inside a layout's rectangle, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// Places the active children of its element on a grid of equal cells. Cells fill from the
// start corner along the start axis; the number of columns (or rows) is fixed by the constraint
// or, when flexible, is as many as fit. The grid as a whole is placed in the free area by
// childAlignment. Each child gets anchors and pivot at its parent's top-left corner (0, 1) and
// the cell's size. Canvas::UpdateCanvases applies it every frame; ApplyLayout does it at once.
class GridLayoutGroup : public Component {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  RectOffset padding;
  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{0.0f, 0.0f};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void ApplyLayout();
  // Columns and rows for a number of children in the current rectangle.
  Vector2 GridSize(int childCount) const;
  // The size the grid needs for its children, padding included.
  Vector2 PreferredSize() const;

 private:
  int ActiveChildCount() const;
};

}  // namespace engine::ui

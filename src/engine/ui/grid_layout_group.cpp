#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject* object) {
  std::vector<RectTransform*> children;
  for (auto& child : object->children()) {
    if (!child->activeSelf() || !child->IsAlive()) continue;
    if (auto* rt = dynamic_cast<RectTransform*>(child->transform())) children.push_back(rt);
  }
  return children;
}

int CeilDiv(int n, int d) { return d <= 0 ? 0 : (n + d - 1) / d; }

// Places a child `position` units in from its parent's left edge (axis 0) or top edge (axis 1),
// `size` units long.
void SetChildAlongAxis(RectTransform* child, int axis, float position, float size) {
  child->anchorMin[axis] = child->anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  Vector2 sizeDelta = child->sizeDelta();
  sizeDelta[axis] = size;
  child->setSizeDelta(sizeDelta);
  Vector2 anchored = child->anchoredPosition();
  anchored[axis] = axis == 0 ? position + size * child->pivot.x : -position - size * (1.0f - child->pivot.y);
  child->setAnchoredPosition(anchored);
}

}  // namespace

int GridLayoutGroup::ActiveChildCount() const { return static_cast<int>(LaidOutChildren(gameObject()).size()); }

// Columns and rows that fit the rectangle, before the children's count limits them.
Vector2 GridLayoutGroup::GridSize(int childCount) const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  Vector2 size = rt ? rt->rect().size() : Vector2(0.0f);
  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = std::max(1, CeilDiv(childCount, columns));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = std::max(1, CeilDiv(childCount, rows));
  } else {
    auto fit = [](float space, float cell, float gap) {
      return cell + gap <= 0 ? 1 << 20 : std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
    };
    columns = fit(size.x - padding.left - padding.right, cellSize.x, spacing.x);
    rows = fit(size.y - padding.top - padding.bottom, cellSize.y, spacing.y);
  }
  int n = std::max(childCount, 1);
  if (startAxis == Axis::Horizontal) {
    int perRow = columns;
    columns = std::clamp(columns, 1, n);
    rows = std::clamp(rows, 1, std::max(1, CeilDiv(n, perRow)));
  } else {
    int perColumn = rows;
    rows = std::clamp(rows, 1, n);
    columns = std::clamp(columns, 1, std::max(1, CeilDiv(n, perColumn)));
  }
  return {static_cast<float>(columns), static_cast<float>(rows)};
}

Vector2 GridLayoutGroup::PreferredSize() const {
  int n = ActiveChildCount();
  int columns = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    columns = std::max(1, constraintCount);
    rows = CeilDiv(n, columns);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
    columns = CeilDiv(n, rows);
  } else {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    float width = rt ? rt->rect().width : 0.0f;
    columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    int fitting = cellSize.x + spacing.x <= 0
                      ? 1 << 20
                      : std::max(1, static_cast<int>(std::floor((width - padding.left - padding.right + spacing.x + 0.001f) /
                                                                (cellSize.x + spacing.x))));
    rows = CeilDiv(n, fitting);
  }
  auto extent = [](int count, float cell, float gap) { return count <= 0 ? 0.0f : count * (cell + gap) - gap; };
  return {padding.left + padding.right + extent(columns, cellSize.x, spacing.x),
          padding.top + padding.bottom + extent(rows, cellSize.y, spacing.y)};
}

void GridLayoutGroup::ApplyLayout() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  std::vector<RectTransform*> children = LaidOutChildren(gameObject());
  int n = static_cast<int>(children.size());
  if (n == 0) return;
  Vector2 grid = GridSize(n);
  int columns = static_cast<int>(grid.x), rows = static_cast<int>(grid.y);
  int perLine = startAxis == Axis::Horizontal ? columns : rows;
  Vector2 required(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
  Vector2 size = rt->rect().size();
  Vector2 alignment = Text::AlignmentFractions(childAlignment);
  // The grid's offset from the left and top edges: padding plus its share of the spare room.
  float startX = padding.left + (size.x - required.x - padding.left - padding.right) * alignment.x;
  float startY = padding.top + (size.y - required.y - padding.top - padding.bottom) * (1.0f - alignment.y);
  bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < n; ++i) {
    int column = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
    int row = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
    if (fromRight) column = columns - 1 - column;
    if (fromBottom) row = rows - 1 - row;
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 0, startX + (cellSize.x + spacing.x) * column, cellSize.x);
    SetChildAlongAxis(children[static_cast<std::size_t>(i)], 1, startY + (cellSize.y + spacing.y) * row, cellSize.y);
  }
}

}  // namespace engine::ui

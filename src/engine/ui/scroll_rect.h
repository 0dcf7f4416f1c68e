#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"

namespace engine::ui {

class RectTransform;

// A scroll view: dragging or the wheel moves `content` inside `viewport` (this element's own
// rectangle when no viewport is set). Released content keeps moving and slows down (inertia);
// the movement type keeps it inside the viewport:
//   Clamped: content never leaves the bounds;
//   Elastic: content can be pulled past the bounds and springs back after release;
//   Unrestricted: no bounds.
// "Inside" means: where content is larger than the viewport, no gap shows at either edge; where
// it is smaller, it counts as the viewport's size about its pivot, so a top-pivoted list that
// fits stays at the top.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  // Seconds the elastic spring takes to bring content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The fraction of speed left after one second of coasting.
  float decelerationRate = 0.135f;
  // Canvas units per wheel notch.
  float scrollSensitivity = 50.0f;
  // Content speed in canvas units per second.
  Vector2 velocity{0, 0};
  // normalizedPosition() after every change of the content's position.
  Event<Vector2> onValueChanged;

  // 0 at the left / bottom end of the scroll range, 1 at the right / top end.
  Vector2 normalizedPosition() const;
  void setNormalizedPosition(const Vector2& position);
  void StopMovement() { velocity = {0, 0}; }
  bool isDragging() const { return dragging_; }

  void LateUpdate() override;
  void OnDisable() override;

  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnEndDrag(PointerEventData& data) override;
  void OnScroll(PointerEventData& data) override;

 private:
  RectTransform* ViewRect() const;
  // The content's bounding box in the viewport's local units, grown to the viewport's size about
  // the content's pivot where it is smaller.
  Rect ContentBounds() const;
  // How far the content must move to be inside the bounds after moving by `delta`.
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentPosition(Vector2 position);
  std::optional<Vector2> ViewLocal(const Vector2& screenPoint) const;

  bool dragging_ = false;
  Vector2 pointerStartLocal_{0, 0};
  Vector2 contentStartPosition_{0, 0};
  Vector2 previousPosition_{0, 0};
};

}  // namespace engine::ui

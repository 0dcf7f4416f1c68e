#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

// What a pointer handler learns about the pointer. Positions are screen pixels (y up).
struct PointerEventData {
  // The finger id; virtual presses (EventSystem::Press) use ids from kVirtualPointerBase down.
  int pointerId = 0;
  Vector2 position{0, 0};
  // Movement since the previous event of this pointer.
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  // Wheel notches, for scroll events.
  Vector2 scrollDelta{0, 0};

  // The topmost graphic's object under the pointer when the event was raised.
  Ref<GameObject> pointerCurrentRaycast;
  // The object the press went to (the first handler above the pressed graphic) and the object
  // of the graphic that was pressed.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  // The object that receives drag events of this press.
  Ref<GameObject> pointerDrag;

  bool dragging = false;
  // A click fires on release over the pressed element while this holds; starting to drag
  // something other than the pressed element clears it.
  bool eligibleForClick = false;
  // Whether a drag starts only after the pointer moved EventSystem::pixelDragThreshold pixels.
  // A handler may clear it in OnInitializePotentialDrag to drag at once.
  bool useDragThreshold = true;
  // Set by a handler to say it consumed the event (read by callers that care).
  bool used = false;

  void Use() { used = true; }
  bool IsVirtual() const { return pointerId <= kVirtualPointerBase; }

  static constexpr int kVirtualPointerBase = -1000;
};

}  // namespace engine::ui

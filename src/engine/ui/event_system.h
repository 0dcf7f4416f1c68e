#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/draw_item.h"
#include "engine/ui/pointer_event_data.h"

namespace engine::ui {

class Canvas;
class Graphic;

// A graphic under a screen point.
struct RaycastResult {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;
};

// Turns touches into pointer events on UI elements. Runs each frame right after the input
// system: every finger independently hit-tests the topmost raycast-target graphic of the active
// canvases, and its press, drags, release and click go to the handlers above that graphic (see
// event_handlers.h). The mouse wheel scrolls the element under the pointer.
class EventSystem : public FrameSystem {
 public:
  static constexpr int kOrder = -900;

  // The one event system, installed into the world together with the input system.
  static EventSystem& Install();
  static EventSystem& Get();

  // Pixels a pointer moves from its press before a drag starts.
  float pixelDragThreshold = 10.0f;

  // --- Hit tests ----------------------------------------------------------------------------
  // Graphics under a screen point that take pointers, topmost first.
  std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);
  std::optional<RaycastResult> Raycast(const Vector2& screenPoint);
  // Whether any UI element takes pointers at the point.
  bool IsPointerOverUI(const Vector2& screenPoint);
  // Whether the pointer (Input::mousePosition) is over the UI.
  bool IsPointerOverUI();
  // Whether a finger's current position is over the UI, and whether it came down over the UI.
  bool IsPointerOverGameObject(int fingerId);
  bool PointerBeganOverUI(int fingerId) const;

  // --- Scripted presses ---------------------------------------------------------------------
  // Presses an element exactly as a finger landing on its centre would, without hit testing (a
  // key mapped to an on-screen button, or a script). False when the object is missing, inactive
  // or already pressed this way.
  bool Press(GameObject* element);
  // Releases an element pressed with Press, over it: pointer up, then the click. False when it
  // was not pressed.
  bool Release(GameObject* element);
  // Press and Release at once.
  bool Tap(GameObject* element);
  bool IsPressed(GameObject* element) const;
  // The screen position of an element's centre; nothing without a RectTransform under a canvas.
  static std::optional<Vector2> ScreenCenterOf(const GameObject* element);

  // --- Selection ----------------------------------------------------------------------------
  GameObject* currentSelectedGameObject() const { return selected_; }
  void SetSelectedGameObject(GameObject* object);

  // The event data of a pointer that is down, or null.
  const PointerEventData* FindPointer(int pointerId) const;

  void BeginFrame() override;
  void Render() override;
  void Reset() override;
  int Order() const override { return kOrder; }

 private:
  void ProcessPress(PointerEventData& data, GameObject* hit);
  void ProcessMove(PointerEventData& data, const Vector2& position);
  void ProcessRelease(PointerEventData& data, GameObject* hit, bool canceled);
  void ProcessTouches();
  void ProcessScroll();
  void DropOrphanedPresses();
  // Hit tests topmost first; stops at the first hit when firstOnly.
  void RaycastInto(const Vector2& screenPoint, bool firstOnly, std::vector<RaycastResult>& out);
  GameObject* HitObject(const Vector2& screenPoint);
  PointerEventData* FindVirtual(const GameObject* element);

  std::map<int, PointerEventData> pointers_;
  std::map<int, PointerEventData> virtualPointers_;
  std::map<int, bool> beganOverUI_;
  Ref<GameObject> selected_;
  int nextVirtualId_ = PointerEventData::kVirtualPointerBase;
  std::vector<DrawItem> scratch_;
};

}  // namespace engine::ui

#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event_handlers.h"

namespace game {

class CameraController;

// The drag area of a level's control canvas: a full-screen transparent element (an Image that
// takes pointers, placed behind the controls) whose drags turn the level camera, and the view
// button's handler.
//
// orbitX, orbitY hold the pointer movement of the last drag event in screen pixels. The event
// system sends a drag event only in frames in which the finger moved, and the value is kept
// between events, so a finger that rests after moving keeps turning the view by its last
// movement each frame; the end of the drag (or the area being hidden) sets both to 0.
class MobileDrag : public engine::Component, public engine::ui::IDragHandler, public engine::ui::IEndDragHandler {
 public:
  static constexpr int kViewCount = 3;

  float orbitX = 0.0f;
  float orbitY = 0.0f;
  int nextCamIndex = 0;  // 0 third person, 1 interior, 2 hood
  engine::Ref<CameraController> camController;

  // The view button: resets the camera, then moves to the next view (0, 1, 2, 0, ...).
  void NextCam();

  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  void OnDisable() override;
};

}  // namespace game

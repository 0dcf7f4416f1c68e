#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

// A receiver that turns the pointer events reaching its object into events others subscribe to,
// for elements that are not buttons (the steering wheel's image, a drag area). It takes every
// kind of pointer event, so none of them passes on to the parents.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler {
 public:
  Event<PointerEventData&> onPointerDown;
  Event<PointerEventData&> onPointerUp;
  Event<PointerEventData&> onPointerClick;
  Event<PointerEventData&> onBeginDrag;
  Event<PointerEventData&> onDrag;
  Event<PointerEventData&> onEndDrag;
  Event<PointerEventData&> onScroll;

  void OnPointerDown(PointerEventData& data) override { onPointerDown.Invoke(data); }
  void OnPointerUp(PointerEventData& data) override { onPointerUp.Invoke(data); }
  void OnPointerClick(PointerEventData& data) override { onPointerClick.Invoke(data); }
  void OnBeginDrag(PointerEventData& data) override { onBeginDrag.Invoke(data); }
  void OnDrag(PointerEventData& data) override { onDrag.Invoke(data); }
  void OnEndDrag(PointerEventData& data) override { onEndDrag.Invoke(data); }
  void OnScroll(PointerEventData& data) override { onScroll.Invoke(data); }
};

}  // namespace engine::ui

#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/event.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

// A receiver that turns the pointer events reaching its object into events others subscribe to,
// for elements that are not buttons (the steering wheel's image, a drag area). It takes every
// kind of pointer event, so none of them passes on to the parents. Hidden while pointers hold it
// down, it raises their onEndDrag and onPointerUp there and then (the ups that follow would go
// to an inactive element and never be heard), so a held wheel lets go.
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

  void OnPointerDown(PointerEventData& data) override {
    held_[data.pointerId] = data;
    onPointerDown.Invoke(data);
  }
  void OnPointerUp(PointerEventData& data) override {
    held_.erase(data.pointerId);
    onPointerUp.Invoke(data);
  }
  void OnPointerClick(PointerEventData& data) override { onPointerClick.Invoke(data); }
  void OnBeginDrag(PointerEventData& data) override {
    Track(data);
    onBeginDrag.Invoke(data);
  }
  void OnDrag(PointerEventData& data) override {
    Track(data);
    onDrag.Invoke(data);
  }
  void OnEndDrag(PointerEventData& data) override {
    if (auto it = held_.find(data.pointerId); it != held_.end()) it->second.dragging = false;
    onEndDrag.Invoke(data);
  }
  void OnDisable() override {
    std::map<int, PointerEventData> held;
    held.swap(held_);
    if (gameObject()->activeInHierarchy()) return;  // destroyed, not hidden: it ends quietly
    for (auto& [id, data] : held) {
      data.delta = Vector2(0.0f);
      if (data.dragging) onEndDrag.Invoke(data);
      data.dragging = false;
      data.eligibleForClick = false;
      onPointerUp.Invoke(data);
    }
  }
  void OnScroll(PointerEventData& data) override { onScroll.Invoke(data); }

 private:
  // The last event of each pointer whose press this element heard, until its up.
  void Track(const PointerEventData& data) {
    if (auto it = held_.find(data.pointerId); it != held_.end()) {
      it->second = data;
      it->second.dragging = true;
    }
  }
  std::map<int, PointerEventData> held_;
};

}  // namespace engine::ui

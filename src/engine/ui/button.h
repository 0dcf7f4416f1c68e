#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// A pressable element. onPointerDown and onPointerUp follow each press and release (the driving
// pedals use them), onClick a release over the button. A button hidden while held raises
// onPointerUp then (without a click), so whatever it holds down is let go. A button that is not interactable still
// takes the pointer (nothing behind it reacts) but raises nothing.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  Event<> onPointerDown;
  Event<> onPointerUp;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;

 protected:
  void OnPressesCancelled() override;
};

}  // namespace engine::ui

#include "engine/ui/button.h"

namespace engine::ui {

void Button::OnPointerDown(PointerEventData& data) {
  if (BeginPress(data)) onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& data) {
  if (EndPress(data)) onPointerUp.Invoke();
}

void Button::OnPressesCancelled() { onPointerUp.Invoke(); }

void Button::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine::ui

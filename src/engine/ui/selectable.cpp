#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (auto* rt = dynamic_cast<const RectTransform*>(transform()); rt; rt = rt->parentRectTransform()) {
    CanvasGroup* group = rt->parts().group;
    if (group && group->IsAlive() && group->enabled() && !group->interactable) return false;
  }
  return true;
}

Image* Selectable::image() const { return dynamic_cast<Image*>(targetGraphic.get()); }

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  UpdateTint();
}

void Selectable::OnDisable() {
  const bool held = !pressedBy_.empty();
  pressedBy_.clear();
  UpdateTint();
  // Hidden, not removed: an element being destroyed ends its presses quietly.
  if (held && !gameObject()->activeInHierarchy()) OnPressesCancelled();
}

void Selectable::LateUpdate() { UpdateTint(); }

bool Selectable::BeginPress(const PointerEventData& data) {
  if (!IsInteractable() || std::find(pressedBy_.begin(), pressedBy_.end(), data.pointerId) != pressedBy_.end()) {
    return false;
  }
  pressedBy_.push_back(data.pointerId);
  UpdateTint();
  return true;
}

bool Selectable::EndPress(const PointerEventData& data) {
  auto it = std::find(pressedBy_.begin(), pressedBy_.end(), data.pointerId);
  if (it == pressedBy_.end()) return false;
  pressedBy_.erase(it);
  UpdateTint();
  return true;
}

void Selectable::OnPointerDown(PointerEventData& data) { BeginPress(data); }

void Selectable::OnPointerUp(PointerEventData& data) { EndPress(data); }

void Selectable::UpdateTint() {
  Graphic* graphic = targetGraphic.get();
  if (!graphic) return;
  if (!IsInteractable()) {
    graphic->tint = colors.disabledColor;
  } else if (IsPressed()) {
    graphic->tint = colors.pressedColor;
  } else {
    graphic->tint = colors.normalColor;
  }
}

}  // namespace engine::ui

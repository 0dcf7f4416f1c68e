#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine::ui {

void Toggle::Awake() {
  Selectable::Awake();
  UpdateGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

void Toggle::setIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::LateUpdate() {
  Selectable::LateUpdate();
  UpdateGraphic();
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) {
    UpdateGraphic();
    return;
  }
  ToggleGroup* g = group_.get();
  if (g && !g->isActiveAndEnabled()) g = nullptr;
  if (!on && g && !g->allowSwitchOff) {
    // The group keeps one toggle on: this one goes off only when another is on.
    bool otherOn = false;
    for (const Ref<Toggle>& t : g->toggles()) otherOn = otherOn || (t && t.get() != this && t->isOn());
    if (!otherOn) return;
  }
  isOn_ = on;
  UpdateGraphic();
  if (on && g) g->NotifyOn(this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    if (isOn_) group->NotifyOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) setIsOn(!isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* mark = graphic.get()) mark->setEnabled(isOn_);
}

}  // namespace engine::ui

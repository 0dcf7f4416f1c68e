#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Graphic;
class ToggleGroup;

// An on/off switch flipped by a click. Its graphic (the check mark) is enabled exactly while it
// is on (brought in step at every change and every frame).
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  // Raises onValueChanged when the value changes.
  void setIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_; }
  // Joins a group (null: leaves it). A toggle that is on turns the group's others off.
  void SetGroup(ToggleGroup* group);

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine::ui {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff the one that is on cannot be
// clicked off.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  // The toggle that is on, or null.
  Toggle* ActiveToggle() const;
  void SetAllTogglesOff();
  const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Register(Toggle* toggle);
  void Unregister(Toggle* toggle);
  // A toggle of the group turned on: the others go off.
  void NotifyOn(Toggle* toggle);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui

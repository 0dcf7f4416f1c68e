#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace engine::ui {

void ToggleGroup::Register(Toggle* toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  for (const Ref<Toggle>& t : toggles_) {
    if (t.get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
  std::vector<Ref<Toggle>> others = toggles_;  // a callback may change the group
  for (const Ref<Toggle>& t : others) {
    if (t && t.get() != toggle && t->isOn()) t->setIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_) {
    if (t && t->isOn()) return t.get();
  }
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  allowSwitchOff = true;
  std::vector<Ref<Toggle>> all = toggles_;
  for (const Ref<Toggle>& t : all) {
    if (t) t->setIsOn(false);
  }
  allowSwitchOff = keep;
}

}  // namespace engine::ui

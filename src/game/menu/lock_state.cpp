#include "game/menu/lock_state.h"

#include <charconv>

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "game/data/save_manager.h"
#include "game/garage/customize.h"

namespace game {
namespace {
constexpr int kLockCar = 0;  // the catalogue always shows the ownership of car 0
}  // namespace

void LockState::OnEnable() {
  Customize::OnPartLockAction.Subscribe(this, &LockState::Unlock);
  engine::GameObject* parent = gameObject()->parent();
  index = parent ? IndexFromName(parent->name) : 0;
  ShowIcon(!SaveManager::instance->IsOwnedPart(thisPart, kLockCar, index));
}

void LockState::OnDisable() { Customize::OnPartLockAction.Unsubscribe(this, &LockState::Unlock); }

void LockState::Unlock(CarParts cp, int i) {
  if (cp == thisPart && i == index) ShowIcon(false);
}

int LockState::IndexFromName(std::string_view name) {
  constexpr std::string_view kSpaces = " \t\n\r\f\v";
  std::size_t first = name.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return 0;
  name = name.substr(first, name.find_last_not_of(kSpaces) - first + 1);
  // from_chars takes a minus sign but not a plus sign.
  if (name.size() > 1 && name.front() == '+' && name[1] != '-') name.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
  return error == std::errc() && end == name.data() + name.size() ? value : 0;
}

void LockState::ShowIcon(bool visible) {
  if (auto* icon = GetComponent<engine::ui::Graphic>()) icon->setEnabled(visible);
}

}  // namespace game

#include "game/levels/layout_registry.h"

#include <utility>

namespace game {

void LayoutRegistry::Register(std::string name, engine::Prefab builder) {
  if (!builder) return;
  builders_.insert_or_assign(std::move(name), std::move(builder));
}

const engine::Prefab* LayoutRegistry::Find(std::string_view name) const {
  auto found = builders_.find(name);
  return found == builders_.end() ? nullptr : &found->second;
}

}  // namespace game

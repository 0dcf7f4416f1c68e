#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/prefab.h"

namespace game {

// The level layouts and drift barrier maps by name. The level list assets name their templates;
// the content layer registers a builder under each name before the lists are loaded, and the
// loaders resolve the names through this registry.
class LayoutRegistry {
 public:
  // Registers (or replaces) the builder of a name. An empty builder is ignored.
  void Register(std::string name, engine::Prefab builder);
  // The builder of a name; null when none is registered.
  const engine::Prefab* Find(std::string_view name) const;

 private:
  std::map<std::string, engine::Prefab, std::less<>> builders_;
};

}  // namespace game

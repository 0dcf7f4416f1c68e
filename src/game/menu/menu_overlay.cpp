#include "game/menu/menu_overlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/object.h"

namespace game {
namespace {

// Every marker made so far; destroyed ones read null and are dropped as the list is read.
std::vector<engine::Ref<MenuOverlay>>& Markers() {
  static std::vector<engine::Ref<MenuOverlay>> markers;
  return markers;
}

}  // namespace

void MenuOverlay::Awake() { Markers().emplace_back(this); }

bool MenuOverlay::AnyShown() {
  auto& markers = Markers();
  std::erase_if(markers, [](const engine::Ref<MenuOverlay>& marker) { return !marker; });
  return std::any_of(markers.begin(), markers.end(),
                     [](const engine::Ref<MenuOverlay>& marker) { return marker->isActiveAndEnabled(); });
}

}  // namespace game

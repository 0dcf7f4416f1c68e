#pragma once

#include <string>

#include "engine/core/component.h"

namespace content {

// What a level scene shows until its mode is built: the mode's title and pictogram, and whether
// it counts numbered levels (parking, slalom and drift do; the free-drive maps do not).
struct LevelPlaceholder {
  std::string titleKey;
  char32_t icon = 0;
  bool numberedLevels = false;
};

// Builds a level scene that says its mode is coming soon, with a button back to the menu (the
// back key does the same). A numbered mode names the level the menu chose.
void BuildLevelPlaceholder(const LevelPlaceholder& level);

// The controller of a placeholder level: back to the menu by its button or the back key.
class PlaceholderLevel : public engine::Component {
 public:
  void Update() override;
  void BackToMenu();

 private:
  bool leaving_ = false;
};

}  // namespace content

#pragma once

#include "engine/core/component.h"

namespace game {

// Marks a window that sits over the main menu (the first-run window, the first-car marketplace).
// While any such window is shown, the main menu is not the topmost screen, so the back key leaves
// it alone (it would otherwise open the quit confirmation under the window).
class MenuOverlay : public engine::Component {
 public:
  void Awake() override;

  // Whether a marked window is active in its scene and its marker enabled.
  static bool AnyShown();
};

}  // namespace game

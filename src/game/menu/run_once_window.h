#pragma once

#include <string>

#include "engine/core/component.h"

namespace game {

// A window that is shown once only: whoever opens it does so while the preference `doneKey` is
// absent, and the window calls Finish() once the player has been through it, which stores that
// preference, so it never opens again. The menu puts one on its first-run window.
class RunOnceWindow : public engine::Component {
 public:
  std::string doneKey;

  // Whether a window with this key has run (its preference is present).
  static bool HasRun(const std::string& doneKey);
  // Stores `doneKey` (as 1) and writes the preferences at once, so a crash right after keeps it.
  void Finish();
};

}  // namespace game

#include "game/menu/run_once_window.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"

namespace game {

bool RunOnceWindow::HasRun(const std::string& doneKey) { return engine::Preferences::HasKey(doneKey); }

void RunOnceWindow::Finish() {
  if (doneKey.empty()) {
    engine::Log::Error("a window meant to run once has no preference to mark it done");
    return;
  }
  engine::Preferences::SetInt(doneKey, 1);
  engine::Preferences::Save();
}

}  // namespace game

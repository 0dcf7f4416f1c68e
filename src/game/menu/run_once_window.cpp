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
  // The failed write is logged where it failed; the mark stays in the store for the next save.
  if (!engine::Preferences::Save()) engine::Log::Warning("the window may show again: its mark is not on disk yet");
}

}  // namespace game

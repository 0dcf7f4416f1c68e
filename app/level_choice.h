#pragma once

#include <optional>
#include <string>

namespace app {

// A level scene started straight from the command line (--scene 1 for parking, 2 slalom,
// 3 drift) plays what the menu's mode choice would: the record's highest unlocked level of that
// mode, or the level --level asks for, which must be one of the mode's list (1 to its count).
// Creates the save manager the scene would otherwise create itself, loads the records into it
// and sets the level it plays. Other scenes are left alone, and --level with one is refused.
// Returns an error line, or empty.
std::string ChooseStartLevel(int scene, std::optional<int> requested);

}  // namespace app

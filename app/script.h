#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of an input script: a verb and its arguments, with the line number for messages.
struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
  // The numeric arguments in order, as the parser read and checked them: the player uses these,
  // never the text again.
  std::vector<double> numbers;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when the script is malformed
  bool ok() const { return error.empty(); }
};

// Lines longer than this are refused rather than read (and never echoed whole).
inline constexpr std::size_t kMaxScriptLine = 4096;

// Parses a script: one command a line, `#` starts a comment, blank lines are skipped, a leading
// byte-order mark is skipped. An argument in double quotes may hold spaces (a PATH through an
// object whose name has one). Verbs, argument counts, keys and numbers (with their ranges) are
// checked here, so a typo stops the run before it starts:
//   wait SECONDS | frames N | tap PATH | press PATH | release PATH | hold PATH SECONDS |
//   drag PATH DX DY SECONDS | drag PATH FROMX FROMY DX DY SECONDS | tilt ANGLE |
//   swipe X Y DX DY SECONDS | pinch X Y SPREAD RATIO SECONDS | twist X Y SPREAD DEGREES SECONDS |
//   scroll X Y NOTCHES |
//   key NAME | keydown NAME | keyup NAME | type TEXT | background | foreground |
//   screenshot FILE | quit
// and three checks that stop the run when they do not hold (for end-to-end tests):
//   expect-active PATH | expect-inactive PATH | expect-scene N
// Seconds run from 0 to a day, frame counts to ten million, pixels to 100000 either way, tilt
// angles from -90 to 90 degrees, pinch ratios from 0.01 to 100, twists to 3600 degrees either
// way and wheel notches to 100 either way. Screen points (X Y) are pixels from the bottom-left
// corner, y up.
ScriptParse ParseScript(std::string_view text);

}  // namespace app

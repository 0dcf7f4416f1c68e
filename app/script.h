#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// One line of an input script: a verb and its arguments, with the line number for messages.
struct ScriptCommand {
  int line = 0;
  std::string verb;
  std::vector<std::string> args;
};

struct ScriptParse {
  std::vector<ScriptCommand> commands;
  std::string error;  // "line N: ..." when the script is malformed
  bool ok() const { return error.empty(); }
};

// Parses a script: one command a line, `#` starts a comment, blank lines are skipped. Verbs and
// argument counts and numbers are checked here, so a typo stops the run before it starts:
//   wait SECONDS | frames N | tap PATH | press PATH | release PATH | hold PATH SECONDS |
//   drag PATH DX DY SECONDS | key NAME | keydown NAME | keyup NAME | type TEXT |
//   screenshot FILE | quit
// and three checks that stop the run when they do not hold (for end-to-end tests):
//   expect-active PATH | expect-inactive PATH | expect-scene N
ScriptParse ParseScript(std::string_view text);

}  // namespace app

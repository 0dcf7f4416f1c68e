#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  int windowWidth = 1280;
  int windowHeight = 720;
  int frames = -1;               // stop after this many frames; -1 runs until quit
  float frameTime = 1.0f / 30.0f;  // fixed frame time of the headless loop
  int scene = 0;                 // scene number to start in
  std::optional<int> level;      // level number a level scene started directly plays
  std::string dataDir;           // overrides the per-application data directory
  std::string screenshot;        // write the last frame here as PNG
  std::string script;            // scripted input file
  bool draw = false;             // headless: draw the screen every frame, not only for screenshots
  bool verbose = false;
  std::optional<std::uint32_t> seed;  // seeds the random draws so a scripted run repeats
  bool autopilot = false;        // the built-in driver plays the level (see app/autopilot_run.h)
  bool help = false;
  // "save decode FILE" / "save encode ID JSONFILE": the save inspector's words after "save".
  std::vector<std::string> saveCommand;
  // "livery export FILE" / "livery import FILE": the words after "livery".
  std::vector<std::string> liveryCommand;
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // one line, naming the option, when options is empty
};

// Reads the arguments after the program name. Every value is checked here (numbers through the
// same reader as the script's); what needs the game's data (a level number against the mode's
// level list) is checked when the game starts.
ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app

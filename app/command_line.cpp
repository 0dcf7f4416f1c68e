#include "app/command_line.h"

#include <functional>

#include "app/number_text.h"

namespace app {
namespace {

// An option of the game's command line: its name, the name of its value (none for a flag), the
// line of the usage text, and what it does with its value (an error text, or empty).
struct OptionRow {
  const char* name;
  const char* value;  // nullptr: a flag
  const char* help;
  std::function<std::string(Options&, const std::string&)> apply;
};

// Reads a number of the option's range into `out` (an integer type or float).
template <class T>
std::string Number(const std::string& option, const std::string& text, const NumberRange& range, T& out) {
  NumberRead read = ReadNumber(text, range);
  if (!read.value) return option + ": " + read.error;
  out = static_cast<T>(*read.value);
  return {};
}

std::string NotEmpty(const std::string& option, const std::string& text, const char* what, std::string& out) {
  if (text.empty()) return option + " needs " + what + ", not an empty text";
  out = text;
  return {};
}

std::string Size(const std::string& text, Options& o) {
  const std::string error = "--window needs a size such as 1280x720, each side from 64 to 16384";
  auto x = text.find('x');
  if (x == std::string::npos) return error;
  const NumberRange side{64, 16384, true};
  auto w = ReadNumber(text.substr(0, x), side);
  auto h = ReadNumber(text.substr(x + 1), side);
  if (!w.value || !h.value) return error;
  o.windowWidth = static_cast<int>(*w.value);
  o.windowHeight = static_cast<int>(*h.value);
  return {};
}

const std::vector<OptionRow>& OptionTable() {
  static const std::vector<OptionRow> rows = {
      {"--headless", nullptr, "run without a window (fixed frame time, no sound)",
       [](Options& o, const std::string&) { o.headless = true; return std::string(); }},
      {"--frames", "N", "stop after N frames",
       [](Options& o, const std::string& v) { return Number("--frames", v, {1, 2147483647, true}, o.frames); }},
      {"--frame-time", "SECONDS", "frame length of the headless loop (default 0.0333)",
       [](Options& o, const std::string& v) { return Number("--frame-time", v, {0.001, 1, false}, o.frameTime); }},
      {"--scene", "N", "start in scene N instead of the menu",
       [](Options& o, const std::string& v) { return Number("--scene", v, {0, 2147483647, true}, o.scene); }},
      {"--level", "N", "the level a level scene started with --scene plays (default: the highest unlocked)",
       [](Options& o, const std::string& v) {
         int level = 0;
         std::string error = Number("--level", v, {1, 2147483647, true}, level);
         if (error.empty()) o.level = level;
         return error;
       }},
      {"--window", "WxH", "window size (default 1280x720)", [](Options& o, const std::string& v) { return Size(v, o); }},
      {"--fullscreen", nullptr, "start in full screen",
       [](Options& o, const std::string&) { o.fullscreen = true; return std::string(); }},
      {"--data-dir", "DIR", "keep saves and settings in DIR",
       [](Options& o, const std::string& v) { return NotEmpty("--data-dir", v, "a directory", o.dataDir); }},
      {"--screenshot", "FILE", "write the last frame to FILE as PNG",
       [](Options& o, const std::string& v) { return NotEmpty("--screenshot", v, "a file name", o.screenshot); }},
      {"--script", "FILE", "play scripted input from FILE",
       [](Options& o, const std::string& v) { return NotEmpty("--script", v, "a file name", o.script); }},
      {"--draw", nullptr, "headless: draw every frame (otherwise only frames a screenshot is taken of)",
       [](Options& o, const std::string&) { o.draw = true; return std::string(); }},
      {"--seed", "N", "make the random draws (bonus, parked cars) repeatable",
       [](Options& o, const std::string& v) {
         std::uint32_t seed = 0;
         std::string error = Number("--seed", v, {0, 4294967295.0, true}, seed);
         if (error.empty()) o.seed = seed;
         return error;
       }},
      {"--autopilot", nullptr, "the built-in driver plays the level of --scene (exit 0 finished, 1 failed, 3 not finished)",
       [](Options& o, const std::string&) { o.autopilot = true; return std::string(); }},
      {"--verbose", nullptr, "print diagnostic log lines",
       [](Options& o, const std::string&) { o.verbose = true; return std::string(); }},
      {"--help", nullptr, "show this text", [](Options& o, const std::string&) { o.help = true; return std::string(); }},
  };
  return rows;
}

const OptionRow* Find(const std::string& name) {
  for (const OptionRow& option : OptionTable()) {
    if (name == option.name || (name == "-h" && std::string(option.name) == "--help")) return &option;
  }
  return nullptr;
}

// Checks that need several options together.
std::string CheckTogether(const Options& o) {
  if (o.level && o.scene == 0) return "--level needs a level scene given with --scene";
  if (o.draw && !o.headless) return "--draw is for headless runs (a window draws every frame)";
  return {};
}

}  // namespace

std::string UsageText() {
  std::string text =
      "usage: marvek [options]\n"
      "       marvek save decode FILE\n"
      "       marvek save encode ID JSONFILE [--data-dir DIR]\n"
      "       marvek livery export FILE [--data-dir DIR]\n"
      "       marvek livery import FILE [--data-dir DIR]\n"
      "\n"
      "options:\n";
  for (const OptionRow& option : OptionTable()) {
    std::string left = std::string("  ") + option.name + (option.value ? std::string(" ") + option.value : "");
    left.resize(std::max<std::size_t>(left.size() + 2, 24), ' ');
    text += left + option.help + "\n";
  }
  return text;
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  if (!args.empty() && (args[0] == "save" || args[0] == "livery")) {
    std::vector<std::string>& words = args[0] == "save" ? o.saveCommand : o.liveryCommand;
    for (std::size_t i = 1; i < args.size(); ++i) {
      if (args[i] == "--data-dir") {
        if (i + 1 >= args.size()) return {std::nullopt, "--data-dir needs a directory"};
        if (std::string error = NotEmpty("--data-dir", args[++i], "a directory", o.dataDir); !error.empty())
          return {std::nullopt, error};
      } else {
        words.push_back(args[i]);
      }
    }
    if (words.empty()) {
      return {std::nullopt, args[0] == "save" ? "save needs a command: decode or encode"
                                               : "livery needs a command: export or import"};
    }
    return {o, {}};
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionRow* option = Find(args[i]);
    if (!option) return {std::nullopt, "unknown option: " + QuoteInput(args[i])};
    std::string value;
    if (option->value) {
      if (i + 1 >= args.size()) return {std::nullopt, std::string(option->name) + " needs " + option->value};
      value = args[++i];
    }
    if (std::string error = option->apply(o, value); !error.empty()) return {std::nullopt, error};
  }
  if (std::string error = CheckTogether(o); !error.empty()) return {std::nullopt, error};
  return {o, {}};
}

}  // namespace app

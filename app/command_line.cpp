#include "app/command_line.h"

#include <charconv>
#include <cstdio>

namespace app {
namespace {

bool ParseInt(const std::string& text, int& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseInt(text.substr(0, x), w) && ParseInt(text.substr(x + 1), h) && w >= 64 && h >= 64 && w <= 16384 &&
         h <= 16384;
}

}  // namespace

std::string UsageText() {
  return "usage: marvek [options]\n"
         "       marvek save decode FILE\n"
         "       marvek save encode ID JSONFILE [--data-dir DIR]\n"
         "\n"
         "options:\n"
         "  --headless            run without a window (fixed frame time, no sound)\n"
         "  --frames N            stop after N frames\n"
         "  --frame-time SECONDS  frame length of the headless loop (default 0.0333)\n"
         "  --scene N             start in scene N instead of the menu\n"
         "  --window WxH          window size (default 1280x720)\n"
         "  --fullscreen          start in full screen\n"
         "  --data-dir DIR        keep saves and settings in DIR\n"
         "  --screenshot FILE     write the last frame to FILE as PNG\n"
         "  --script FILE         play scripted input from FILE\n"
         "  --seed N              make the random draws (bonus, parked cars) repeatable\n"
         "  --verbose             print diagnostic log lines\n"
         "  --help                show this text\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  auto value = [&](std::size_t& i, std::string& out) {
    if (i + 1 >= args.size()) return false;
    out = args[++i];
    return true;
  };
  std::size_t i = 0;
  if (!args.empty() && args[0] == "save") {
    for (i = 1; i < args.size(); ++i) {
      if (args[i] == "--data-dir") {
        if (!value(i, o.dataDir)) return {std::nullopt, "--data-dir needs a directory"};
      } else {
        o.saveCommand.push_back(args[i]);
      }
    }
    if (o.saveCommand.empty()) return {std::nullopt, "save needs a command: decode or encode"};
    return {o, {}};
  }
  for (; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!value(i, v) || !ParseInt(v, o.frames) || o.frames < 0) return {std::nullopt, "--frames needs a count"};
    } else if (a == "--frame-time") {
      if (!value(i, v) || std::sscanf(v.c_str(), "%f", &o.frameTime) != 1 || !(o.frameTime > 0 && o.frameTime <= 1))
        return {std::nullopt, "--frame-time needs seconds between 0 and 1"};
    } else if (a == "--scene") {
      if (!value(i, v) || !ParseInt(v, o.scene)) return {std::nullopt, "--scene needs a scene number"};
    } else if (a == "--window") {
      if (!value(i, v) || !ParseSize(v, o.windowWidth, o.windowHeight))
        return {std::nullopt, "--window needs a size such as 1280x720"};
    } else if (a == "--data-dir") {
      if (!value(i, o.dataDir)) return {std::nullopt, "--data-dir needs a directory"};
    } else if (a == "--screenshot") {
      if (!value(i, o.screenshot)) return {std::nullopt, "--screenshot needs a file name"};
    } else if (a == "--seed") {
      int seed = 0;
      if (!value(i, v) || !ParseInt(v, seed) || seed < 0) return {std::nullopt, "--seed needs a whole number of at least 0"};
      o.seed = static_cast<std::uint32_t>(seed);
    } else if (a == "--script") {
      if (!value(i, o.script)) return {std::nullopt, "--script needs a file name"};
    } else {
      return {std::nullopt, "unknown option: " + a};
    }
  }
  return {o, {}};
}

}  // namespace app

#include "app/script.h"

#include <charconv>
#include <map>

#include "engine/input/key.h"

namespace app {
namespace {

struct Shape {
  int args;          // fixed count; -1 means "the rest of the line as one argument"
  int firstNumber;   // index of the first numeric argument, or -1
};

const std::map<std::string, Shape, std::less<>>& Verbs() {
  static const std::map<std::string, Shape, std::less<>> verbs = {
      {"wait", {1, 0}},     {"frames", {1, 0}}, {"tap", {1, -1}},     {"press", {1, -1}},
      {"release", {1, -1}}, {"hold", {2, 1}},   {"drag", {4, 1}},     {"key", {1, -1}},
      {"keydown", {1, -1}}, {"keyup", {1, -1}}, {"type", {-1, -1}},   {"screenshot", {-1, -1}},
      {"quit", {0, -1}},       {"expect-active", {1, -1}}, {"expect-inactive", {1, -1}},
      {"expect-scene", {1, 0}},
  };
  return verbs;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool IsNumber(const std::string& s) {
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  return ec == std::errc() && end == s.data() + s.size();
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  while (!(s = Trim(s)).empty()) {
    std::size_t end = s.find_first_of(" \t");
    words.emplace_back(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  }
  return words;
}

}  // namespace

ScriptParse ParseScript(std::string_view text) {
  ScriptParse result;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t newline = text.find('\n');
    std::string_view raw = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    ++lineNumber;
    std::string_view line = raw;
    // Comments run from a '#' to the end of the line, except inside the text of "type".
    std::string_view head = Trim(line);
    bool isType = head.rfind("type", 0) == 0 && (head.size() == 4 || head[4] == ' ' || head[4] == '\t');
    if (!isType) line = line.substr(0, line.find('#'));
    line = Trim(line);
    if (line.empty() || line.front() == '#') continue;

    std::size_t verbEnd = line.find_first_of(" \t");
    ScriptCommand command;
    command.line = lineNumber;
    command.verb = std::string(line.substr(0, verbEnd));
    std::string_view rest = verbEnd == std::string_view::npos ? std::string_view{} : Trim(line.substr(verbEnd));
    auto fail = [&](const std::string& why) {
      result.error = "line " + std::to_string(lineNumber) + ": " + why;
      result.commands.clear();
      return result;
    };
    auto verb = Verbs().find(command.verb);
    if (verb == Verbs().end()) return fail("unknown command '" + command.verb + "'");
    const Shape& shape = verb->second;
    if (shape.args < 0) {
      if (rest.empty()) return fail(command.verb + " needs " + (command.verb == "type" ? "a text" : "a file name"));
      command.args.emplace_back(rest);
    } else {
      command.args = Words(rest);
      if (static_cast<int>(command.args.size()) != shape.args) {
        return fail(command.verb + " takes " + std::to_string(shape.args) + " argument" + (shape.args == 1 ? "" : "s") +
                    ", not " + std::to_string(command.args.size()));
      }
      for (int i = std::max(0, shape.firstNumber); shape.firstNumber >= 0 && i < shape.args; ++i) {
        if (!IsNumber(command.args[static_cast<std::size_t>(i)]))
          return fail("'" + command.args[static_cast<std::size_t>(i)] + "' is not a number");
      }
      if (command.verb == "frames" && std::stod(command.args[0]) < 0) return fail("frames needs a count of 0 or more");
      if ((command.verb == "wait" || command.verb == "hold") && std::stod(command.args.back()) < 0)
        return fail(command.verb + " needs seconds of 0 or more");
      if ((command.verb == "key" || command.verb == "keydown" || command.verb == "keyup") &&
          !engine::KeyFromName(command.args[0])) {
        return fail("unknown key '" + command.args[0] + "'");
      }
    }
    result.commands.push_back(std::move(command));
  }
  return result;
}

}  // namespace app

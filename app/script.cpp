#include "app/script.h"

#include <map>

#include "app/number_text.h"
#include "engine/input/key.h"

namespace app {
namespace {

// The kinds of argument a command takes; a number kind carries its range.
enum class Arg { Word, Key, Seconds, Count, Pixels, Angle, Scene, Ratio, Turn, Notches };

const NumberRange* RangeOf(Arg kind) {
  static const NumberRange seconds{0.0, 86400.0, false};
  static const NumberRange count{0.0, 1e7, true};
  static const NumberRange pixels{-1e5, 1e5, false};
  static const NumberRange angle{-90.0, 90.0, false};
  static const NumberRange scene{-2147483648.0, 2147483647.0, true};
  static const NumberRange ratio{0.01, 100.0, false};
  static const NumberRange turn{-3600.0, 3600.0, false};
  static const NumberRange notches{-100.0, 100.0, false};
  switch (kind) {
    case Arg::Seconds: return &seconds;
    case Arg::Count: return &count;
    case Arg::Pixels: return &pixels;
    case Arg::Angle: return &angle;
    case Arg::Scene: return &scene;
    case Arg::Ratio: return &ratio;
    case Arg::Turn: return &turn;
    case Arg::Notches: return &notches;
    default: return nullptr;
  }
}

struct Verb {
  std::vector<std::vector<Arg>> forms;  // the argument lists it accepts, told apart by length
  const char* restOfLine = nullptr;     // set: one argument, the rest of the line, named so
};

const std::map<std::string, Verb, std::less<>>& Verbs() {
  using enum Arg;
  static const std::map<std::string, Verb, std::less<>> verbs = {
      {"wait", {{{Seconds}}}},
      {"frames", {{{Count}}}},
      {"tap", {{{Word}}}},
      {"press", {{{Word}}}},
      {"release", {{{Word}}}},
      {"hold", {{{Word, Seconds}}}},
      {"drag", {{{Word, Pixels, Pixels, Seconds}, {Word, Pixels, Pixels, Pixels, Pixels, Seconds}}}},
      {"tilt", {{{Angle}}}},
      {"swipe", {{{Pixels, Pixels, Pixels, Pixels, Seconds}}}},
      {"pinch", {{{Pixels, Pixels, Pixels, Ratio, Seconds}}}},
      {"twist", {{{Pixels, Pixels, Pixels, Turn, Seconds}}}},
      {"scroll", {{{Pixels, Pixels, Notches}}}},
      {"key", {{{Key}}}},
      {"keydown", {{{Key}}}},
      {"keyup", {{{Key}}}},
      {"type", {{}, "a text"}},
      {"background", {{{}}}},
      {"foreground", {{{}}}},
      {"screenshot", {{}, "a file name"}},
      {"quit", {{{}}}},
      {"drift", {{{}}}},
      {"expect-active", {{{Word}}}},
      {"expect-inactive", {{{Word}}}},
      {"expect-scene", {{{Scene}}}},
  };
  return verbs;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The words of a line; a word in double quotes may hold spaces (an object named "Content Left").
// An error text when a quote is not closed.
std::string Words(std::string_view s, std::vector<std::string>& words) {
  while (!(s = Trim(s)).empty()) {
    if (s.front() == '"') {
      std::size_t close = s.find('"', 1);
      if (close == std::string_view::npos) return "a quote is not closed";
      words.emplace_back(s.substr(1, close - 1));
      s = s.substr(close + 1);
      if (!s.empty() && !IsBlank(s.front())) return "a closing quote is followed by more than a space";
      continue;
    }
    std::size_t end = s.find_first_of(" \t\r");
    words.emplace_back(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end);
  }
  return {};
}

std::string CountsText(const Verb& verb) {
  std::string text;
  for (std::size_t i = 0; i < verb.forms.size(); ++i) {
    if (i > 0) text += " or ";
    text += std::to_string(verb.forms[i].size());
  }
  bool one = verb.forms.size() == 1 && verb.forms[0].size() == 1;
  return text + (one ? " argument" : " arguments");
}

// Checks one command's arguments against its verb; an error text, or empty.
std::string ReadArguments(const Verb& verb, std::string_view rest, ScriptCommand& command) {
  if (verb.restOfLine) {
    if (rest.empty()) return command.verb + " needs " + verb.restOfLine;
    command.args.emplace_back(rest);
    return {};
  }
  if (std::string error = Words(rest, command.args); !error.empty()) return error;
  const std::vector<Arg>* form = nullptr;
  for (const auto& f : verb.forms) {
    if (f.size() == command.args.size()) form = &f;
  }
  if (!form) return command.verb + " takes " + CountsText(verb) + ", not " + std::to_string(command.args.size());
  for (std::size_t i = 0; i < form->size(); ++i) {
    const std::string& arg = command.args[i];
    Arg kind = (*form)[i];
    if (kind == Arg::Key && !engine::KeyFromName(arg)) return "unknown key '" + QuoteInput(arg) + "'";
    if (const NumberRange* range = RangeOf(kind)) {
      NumberRead number = ReadNumber(arg, *range);
      if (!number.value) return number.error;
      command.numbers.push_back(*number.value);
    }
  }
  return {};
}

}  // namespace

ScriptParse ParseScript(std::string_view text) {
  ScriptParse result;
  // Editors on some systems start a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    result.error = "line " + std::to_string(lineNumber) + ": " + why;
    result.commands.clear();
    return result;
  };
  while (!text.empty()) {
    std::size_t newline = text.find('\n');
    std::string_view line = text.substr(0, newline);
    text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
    ++lineNumber;
    if (line.size() > kMaxScriptLine) return fail("longer than " + std::to_string(kMaxScriptLine) + " characters");
    // Comments run from a '#' to the end of the line, except inside the text of "type".
    std::string_view head = Trim(line);
    bool isType = head.starts_with("type") && (head.size() == 4 || IsBlank(head[4]));
    if (!isType) line = line.substr(0, line.find('#'));
    line = Trim(line);
    if (line.empty()) continue;

    std::size_t verbEnd = line.find_first_of(" \t");
    ScriptCommand command;
    command.line = lineNumber;
    command.verb = std::string(line.substr(0, verbEnd));
    std::string_view rest = verbEnd == std::string_view::npos ? std::string_view{} : Trim(line.substr(verbEnd));
    auto verb = Verbs().find(command.verb);
    if (verb == Verbs().end()) return fail("unknown command '" + QuoteInput(command.verb) + "'");
    std::string error = ReadArguments(verb->second, rest, command);
    if (!error.empty()) return fail(error);
    result.commands.push_back(std::move(command));
  }
  return result;
}

}  // namespace app

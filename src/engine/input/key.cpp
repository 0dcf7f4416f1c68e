#include "engine/input/key.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {

constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

// Script names in the order of the enumeration.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "none",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",
    "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "escape", "space", "enter", "backspace", "tab", "delete", "insert", "home", "end", "page up", "page down",
    "left", "right", "up", "down",
    "left shift", "right shift", "left ctrl", "right ctrl", "left alt", "right alt",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "minus", "equals", "comma", "period", "slash",
    "mouse 0", "mouse 1", "mouse 2",
};

struct Alias {
  std::string_view name;
  Key key;
};

constexpr Alias kAliases[] = {
    {"return", Key::Enter}, {"esc", Key::Escape},      {"back", Key::Escape},      {"shift", Key::LeftShift},
    {"ctrl", Key::LeftControl}, {"control", Key::LeftControl}, {"alt", Key::LeftAlt}, {"del", Key::Delete},
    {"-", Key::Minus},      {"=", Key::Equals},        {",", Key::Comma},          {".", Key::Period},
    {"/", Key::Slash},      {" ", Key::Space},
};

}  // namespace

std::string_view KeyName(Key key) {
  auto i = static_cast<std::size_t>(key);
  return i < kKeyCount ? kNames[i] : kNames[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (std::size_t i = 1; i < kKeyCount; ++i) {
    if (kNames[i] == lower) return static_cast<Key>(i);
  }
  for (const Alias& alias : kAliases) {
    if (alias.name == lower) return alias.key;
  }
  return std::nullopt;
}

}  // namespace engine

#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Keyboard keys and mouse buttons. Scripts name them in lower case: "escape", "space", "left",
// "a".."z", "0".."9", "mouse 0" (see KeyName).
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Escape, Space, Enter, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
  Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, Comma, Period, Slash,
  Mouse0, Mouse1, Mouse2,
  Count,
};

// The phone's back key is Escape.
inline constexpr Key kBackKey = Key::Escape;

// The script name of a key ("escape", "left shift", "mouse 0"); "none" for Key::None.
std::string_view KeyName(Key key);
// A key by its script name, ignoring case; a few aliases are known ("return" and "enter",
// "shift" for the left shift key, "ctrl", "alt", "esc", "back").
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine

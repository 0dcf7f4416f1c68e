#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace game {

// Reads the value of one line of the decal configuration file ("key=value"). Each operation takes
// the whole line; the value is the text after the first "=" up to the next "=" (or the end).
// Nothing when the value does not parse.
//
// The plain forms read numbers in the current culture; the "Server" forms first turn every ","
// of the line into "." and then read culture-independently, so they take a text written under
// any culture with either decimal separator.
class SaveParser {
 public:
  static std::string_view GetString(std::string_view input);
  static std::optional<std::int32_t> GetInt(std::string_view input);
  static std::optional<float> GetFloat(std::string_view input);
  // True exactly when the value is the integer 1.
  static bool GetBool(std::string_view input);
  // The value split at "*": the first three pieces as x, y, z.
  static std::optional<engine::Vector3> GetVector3(std::string_view input);
  // The value split at "*": the first four pieces as r, g, b, a.
  static std::optional<engine::Color> GetColor(std::string_view input);
  static std::optional<float> GetFloatServer(std::string_view input);
  static std::optional<engine::Vector3> GetVector3Server(std::string_view input);
  static std::optional<engine::Color> GetColorServer(std::string_view input);
};

}  // namespace game

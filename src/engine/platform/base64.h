#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet) with '=' padding and no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);

// Strict decoding: the length must be a multiple of four, padding may only end the text, unused
// bits of the last group must be zero, and no other character (not even whitespace) is allowed.
// Nothing when the text is not such Base64.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace engine

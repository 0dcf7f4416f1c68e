#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

// Helpers for UTF-8 text that count characters as Unicode code points.

// The number of code points; each malformed byte counts as one.
std::size_t Length(std::string_view text);
// The byte offset of code point `index` (the text's size when index is past the end).
std::size_t ByteOffset(std::string_view text, std::size_t index);
// The length in bytes of the sequence starting at `offset` (1 for a malformed byte).
std::size_t SequenceLength(std::string_view text, std::size_t offset);
// Whether the text is exactly one well-formed sequence.
bool ValidSequence(std::string_view text);
// The text with malformed bytes removed.
std::string Sanitize(std::string_view text);
// The first `count` code points.
std::string Truncate(std::string_view text, std::size_t count);

}  // namespace engine::ui::utf8

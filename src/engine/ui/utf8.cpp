#include "engine/ui/utf8.h"

namespace engine::ui::utf8 {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length a lead byte announces; 0 for a byte that cannot start a sequence.
std::size_t Announced(unsigned char c) {
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

// The length of a well-formed sequence at `offset`, or 0.
std::size_t ValidLength(std::string_view text, std::size_t offset) {
  auto lead = static_cast<unsigned char>(text[offset]);
  std::size_t n = Announced(lead);
  if (n == 0 || offset + n > text.size()) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[offset + i]))) return 0;
  }
  if (n >= 3) {
    auto second = static_cast<unsigned char>(text[offset + 1]);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // past U+10FFFF
  }
  return n;
}

}  // namespace

std::size_t SequenceLength(std::string_view text, std::size_t offset) {
  if (offset >= text.size()) return 0;
  std::size_t n = ValidLength(text, offset);
  return n == 0 ? 1 : n;
}

bool ValidSequence(std::string_view text) { return !text.empty() && ValidLength(text, 0) == text.size(); }

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += SequenceLength(text, i)) ++count;
  return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < index && offset < text.size(); ++i) offset += SequenceLength(text, offset);
  return offset;
}

std::string Sanitize(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = ValidLength(text, i);
    if (n > 0) clean.append(text.substr(i, n));
    i += n == 0 ? 1 : n;
  }
  return clean;
}

std::string Truncate(std::string_view text, std::size_t count) { return std::string(text.substr(0, ByteOffset(text, count))); }

}  // namespace engine::ui::utf8

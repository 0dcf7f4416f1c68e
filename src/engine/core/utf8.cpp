#include "engine/core/utf8.h"

#include <cstdint>

namespace engine {

namespace {

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

Utf8Sequence ReadUtf8(std::string_view text, std::size_t offset) {
  auto byteAt = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  const std::uint8_t lead = byteAt(offset);
  if (lead < 0x80) return {lead, 1, true};

  // The lead byte fixes the length and the range the second byte must fall in; every later
  // byte is a plain continuation byte. These ranges rule out overlong forms, surrogates and
  // values above U+10FFFF (the Unicode table of well-formed byte sequences).
  int length = 0;
  std::uint8_t low = 0x80, high = 0xBF;
  char32_t value = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1, false};  // a continuation byte without a lead, or C0, C1, F5..FF
  }

  std::size_t i = offset + 1;
  for (int k = 1; k < length; ++k, ++i) {
    // Cut short by the end or by a byte that does not fit: the bytes so far are one ill-formed
    // subpart, and the offending byte starts the next read.
    if (i >= text.size()) return {kReplacementCharacter, i - offset, false};
    const std::uint8_t byte = byteAt(i);
    const bool inRange = k == 1 ? (byte >= low && byte <= high) : IsContinuation(byte);
    if (!inRange) return {kReplacementCharacter, i - offset, false};
    value = (value << 6) | (byte & 0x3F);
  }
  return {value, i - offset, true};
}

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
  const Utf8Sequence read = ReadUtf8(text, offset);
  offset += read.length;
  return read.codePoint;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) out.push_back(DecodeUtf8(text, i));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacementCharacter;
  auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

std::string EncodeUtf8(char32_t codePoint) {
  std::string out;
  AppendUtf8(out, codePoint);
  return out;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) AppendUtf8(out, cp);
  return out;
}

bool IsWellFormedUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Sequence read = ReadUtf8(text, i);
    if (!read.wellFormed) return false;
    i += read.length;
  }
  return true;
}

namespace utf8 {

std::size_t SequenceLength(std::string_view text, std::size_t offset) {
  return offset < text.size() ? ReadUtf8(text, offset).length : 0;
}

bool ValidSequence(std::string_view text) {
  if (text.empty()) return false;
  const Utf8Sequence read = ReadUtf8(text, 0);
  return read.wellFormed && read.length == text.size();
}

std::size_t Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); i += ReadUtf8(text, i).length) ++count;
  return count;
}

std::size_t ByteOffset(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t i = 0; i < index && offset < text.size(); ++i) offset += ReadUtf8(text, offset).length;
  return offset;
}

std::string Sanitize(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8Sequence read = ReadUtf8(text, i);
    if (read.wellFormed) clean.append(text.substr(i, read.length));
    i += read.length;
  }
  return clean;
}

std::string Truncate(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, ByteOffset(text, count)));
}

}  // namespace utf8

}  // namespace engine

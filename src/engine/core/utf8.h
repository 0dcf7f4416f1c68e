#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The one UTF-8 decoder of the engine: text layout, input fields, number formatting and the
// record store all count and check text with it, so they agree on what a character is.
//
// Ill-formed input (stray continuation bytes, overlong forms, surrogates, values above U+10FFFF,
// sequences cut short) is read as one replacement character per maximal ill-formed subpart (the
// longest start of a well-formed sequence, or a single byte that starts none): "\xE2\x82" "A" is
// two characters, U+FFFD and "A", and the byte that cut a sequence short starts the next one.

// Shown in place of bytes that are not well-formed UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// One step of the decoder: the code point read (U+FFFD when ill-formed), how many bytes it took
// (at least 1) and whether they were a well-formed sequence.
struct Utf8Sequence {
  char32_t codePoint = 0;
  std::size_t length = 0;
  bool wellFormed = false;
};

// Reads the character that starts at `offset`, which must be below text.size().
Utf8Sequence ReadUtf8(std::string_view text, std::size_t offset);

// Decodes the character that starts at `offset` and moves `offset` past it. `offset` must be
// below text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);

// The whole text decoded as above.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

// Whether the whole text is well-formed UTF-8 (the empty text is).
bool IsWellFormedUtf8(std::string_view text);

namespace utf8 {

// The number of characters, as the decoder reads them.
std::size_t Length(std::string_view text);
// The byte offset of character `index` (the text's size when index is past the end).
std::size_t ByteOffset(std::string_view text, std::size_t index);
// The bytes of the character starting at `offset` (0 at or past the end).
std::size_t SequenceLength(std::string_view text, std::size_t offset);
// Whether the text is exactly one well-formed character.
bool ValidSequence(std::string_view text);
// The text with its ill-formed parts removed.
std::string Sanitize(std::string_view text);
// The first `count` characters.
std::string Truncate(std::string_view text, std::size_t count);

}  // namespace utf8

}  // namespace engine

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Shown in place of bytes that are not well-formed UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `offset` and moves `offset` past it. Ill-formed input
// (stray continuation bytes, overlong forms, surrogates, values above U+10FFFF, sequences cut
// short) decodes as U+FFFD, one per maximal ill-formed subpart, so the bytes after a broken
// sequence are read normally. `offset` must be below text.size().
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);

// The whole text decoded as above.
std::u32string DecodeUtf8(std::string_view text);

// Appends the UTF-8 form of a code point; surrogates and values above U+10FFFF append U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

}  // namespace engine

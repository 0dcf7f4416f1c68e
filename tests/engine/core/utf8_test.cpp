#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr char32_t R = kReplacementCharacter;

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class Utf8Decode : public ::testing::TestWithParam<DecodeCase> {};

// Every reader of text agrees with the decoder: the length is the number of decoded characters,
// the text is well-formed exactly when nothing decodes as a replacement of broken bytes, and
// cleaning it keeps only the well-formed characters.
TEST_P(Utf8Decode, GivesExpectedCodePointsAndEveryCounterAgrees) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
  EXPECT_EQ(utf8::Length(c.bytes), c.expected.size());
  const bool broken = c.expected.find(R) != std::u32string::npos;
  EXPECT_EQ(IsWellFormedUtf8(c.bytes), !broken);
  std::u32string kept = c.expected;
  std::erase(kept, R);
  EXPECT_EQ(utf8::Sanitize(c.bytes), EncodeUtf8(kept));
  // Character offsets step over exactly what the decoder reads.
  std::size_t offset = 0;
  for (std::size_t i = 0; i < c.expected.size(); ++i) {
    EXPECT_EQ(utf8::ByteOffset(c.bytes, i), offset) << i;
    offset += utf8::SequenceLength(c.bytes, offset);
  }
  EXPECT_EQ(offset, c.bytes.size());
  EXPECT_EQ(utf8::ByteOffset(c.bytes, c.expected.size() + 3), c.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(
    Table, Utf8Decode,
    ::testing::Values(
        DecodeCase{"Ascii", "Park 1!", U"Park 1!"},
        DecodeCase{"TurkishLower", "\xC3\xA7\xC4\x9F\xC4\xB1\xC3\xB6\xC5\x9F\xC3\xBC", U"çğıöşü"},
        DecodeCase{"TurkishUpper", "\xC3\x87\xC4\x9E\x49\xC4\xB0\xC3\x96\xC5\x9E\xC3\x9C", U"ÇĞIİÖŞÜ"},
        DecodeCase{"Word", "Ayarlar \xE2\x80\x94 Ses", U"Ayarlar — Ses"},
        DecodeCase{"FontAwesomePlay", "\xEF\x81\x8B", U"\uF04B"},
        DecodeCase{"FourByte", "\xF0\x9F\x9A\x97", U"\U0001F697"},
        DecodeCase{"Boundaries", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
                   U"\x7F\x80\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        DecodeCase{"StrayContinuation", "a\x80" "b", {U'a', R, U'b'}},
        DecodeCase{"InvalidLeadBytes", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
        DecodeCase{"OverlongSlash", "\xC0\xAF", {R, R}},
        DecodeCase{"OverlongThreeByte", "\xE0\x80\xAF", {R, R, R}},
        DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
        DecodeCase{"AboveMaximum", "\xF4\x90\x80\x80", {R, R, R, R}},
        // A sequence cut short is one replacement, and the byte that cut it is read normally.
        DecodeCase{"TruncatedThenAscii", "\xE2\x82" "A", {R, U'A'}},
        DecodeCase{"TruncatedThenLead", "\xC3\xC3\xA7", {R, U'ç'}},
        DecodeCase{"TruncatedAtEnd", "ok\xF0\x9F\x9A", {U'o', U'k', R}},
        DecodeCase{"Empty", "", U""}),
    [](const ::testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

TEST(Utf8, DecodeAdvancesOverWholeSequence) {
  const std::string text = "\xC4\xB1x";
  std::size_t offset = 0;
  EXPECT_EQ(DecodeUtf8(text, offset), U'ı');
  EXPECT_EQ(offset, 2u);
  EXPECT_EQ(DecodeUtf8(text, offset), U'x');
  EXPECT_EQ(offset, 3u);
}

TEST(Utf8, CutsAndChecksSingleCharactersByCodePoint) {
  EXPECT_EQ(utf8::Truncate("İstanbul", 3), "İst");
  EXPECT_EQ(utf8::Truncate("a\xE2\x82" "bc", 2), "a\xE2\x82");  // a broken sequence is one character
  EXPECT_EQ(utf8::ByteOffset("çğı", 2), 4u);
  EXPECT_TRUE(utf8::ValidSequence("ş"));
  EXPECT_TRUE(utf8::ValidSequence("\xEF\xBF\xBD"));  // U+FFFD itself is well-formed
  EXPECT_FALSE(utf8::ValidSequence("\xC5"));
  EXPECT_FALSE(utf8::ValidSequence("ab"));
  EXPECT_FALSE(utf8::ValidSequence(""));
  EXPECT_TRUE(IsWellFormedUtf8("\xEF\xBF\xBD"));
}

TEST(Utf8, EncodeRoundTripsAndRejectsNonCharacters) {
  const std::u32string text = U"İstanbul \uF013 \U0001F3C1 ~";
  EXPECT_EQ(DecodeUtf8(EncodeUtf8(text)), text);
  EXPECT_EQ(EncodeUtf8(char32_t{0xF04B}), "\xEF\x81\x8B");
  EXPECT_EQ(EncodeUtf8(char32_t{0xD800}), "\xEF\xBF\xBD");
  EXPECT_EQ(EncodeUtf8(char32_t{0x110000}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "engine/ui/utf8.h"

using namespace engine::ui;

namespace {

TEST(Utf8, CountsAndCutsByCodePoint) {
  EXPECT_EQ(utf8::Length("çğıİöşü"), 7u);
  EXPECT_EQ(utf8::Length("a€😀"), 3u);
  EXPECT_EQ(utf8::ByteOffset("çğı", 2), 4u);
  EXPECT_EQ(utf8::ByteOffset("çğı", 9), 6u);
  EXPECT_EQ(utf8::Truncate("İstanbul", 3), "İst");
}

TEST(Utf8, MalformedBytesAreDroppedAndCountedAlone) {
  const std::string broken = "a\xC3" "b\xE0\x80\x80" "c\xED\xA0\x80" "d\xF5" "e\xC3\xA7";
  EXPECT_EQ(utf8::Sanitize(broken), "abcdeç");
  EXPECT_EQ(utf8::Length("\xC3"), 1u);
  EXPECT_TRUE(utf8::ValidSequence("ş"));
  EXPECT_FALSE(utf8::ValidSequence("\xC5"));
  EXPECT_FALSE(utf8::ValidSequence("ab"));
}

}  // namespace

#include "engine/platform/base64.h"

#include <gtest/gtest.h>

#include <numeric>

namespace engine {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Base64, EncodesAndDecodesStandardVectors) {
  struct Case {
    std::string_view plain, encoded;
  };
  const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
                        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xBF", "+/+/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoded);
    EXPECT_EQ(Base64Encode(c.plain), c.encoded);
    EXPECT_EQ(Base64Decode(c.encoded), Bytes(c.plain));
  }
}

TEST(Base64, RoundTripsEveryByteValueAtEveryTailLength) {
  std::vector<std::uint8_t> all(256);
  std::iota(all.begin(), all.end(), 0);
  for (std::size_t size : {254u, 255u, 256u}) {
    std::span<const std::uint8_t> bytes(all.data(), size);
    std::string encoded = Base64Encode(bytes);
    EXPECT_EQ(encoded.size(), (size + 2) / 3 * 4);
    EXPECT_EQ(Base64Decode(encoded), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  }
}

TEST(Base64, RejectsMalformedText) {
  const std::string_view cases[] = {
      "Zg",        // length not a multiple of four
      "Zm9",       //
      "Zg=",       //
      "Z===",      // too much padding
      "====",      //
      "Zg==Zm8=",  // padding before the end
      "Zm=v",      //
      "Zh==",      // unused bits set
      "Zm9=",      //
      "Zm9v!A==",  // character outside the alphabet
      " Zm9v",     // whitespace
      "Zm9v\n",    //
      std::string_view("Zm\0v", 4),
      "Zm9\xC3\xA7",
  };
  for (std::string_view text : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(text)));
    EXPECT_EQ(Base64Decode(text), std::nullopt);
  }
}

}  // namespace
}  // namespace engine

/*
 * Pins down how a number typed by a user is read and how refused input is quoted back. ReadNumber
 * gives either a value or a complete error sentence, and the table checks whichever of the two a
 * case names.
 */
#include "app/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ReadNumber, ReadsWhatItChecksAndRefusesTheRest) {
  const app::NumberRange seconds{0, 86400, false}, count{0, 1e7, true};
  struct Case {
    const char* text;
    const app::NumberRange* range;
    double value;       // when read
    const char* error;  // when refused
  };
  // Both ends of a range belong to it, as 0 and 86400 show. 1e-315 lies between them but is below
  // the smallest normal double, and 1e400 is beyond the largest, so both count as out of range.
  const Case cases[] = {
      {"1.5", &seconds, 1.5, nullptr},
      {"1e3", &count, 1000, nullptr},
      {"0", &count, 0, nullptr},
      {"86400", &seconds, 86400, nullptr},
      {"-0.5", &seconds, 0, "'-0.5' is out of range: use a number from 0 to 86400"},
      {"2.5", &count, 0, "'2.5' is not a whole number: use a whole number from 0 to 10000000"},
      {"1e-315", &seconds, 0, "'1e-315' is out of range: use a number from 0 to 86400"},
      {"1e400", &seconds, 0, "'1e400' is out of range: use a number from 0 to 86400"},
      {"nan", &seconds, 0, "'nan' is not a number"},
      {"infinity", &seconds, 0, "'infinity' is not a number"},
      {"0x10", &count, 0, "'0x10' is not a number"},
      {"", &count, 0, "'' is not a number"},
      {" 1", &count, 0, "' 1' is not a number"},
      {"1 ", &count, 0, "'1 ' is not a number"},
  };
  for (const Case& c : cases) {
    app::NumberRead read = app::ReadNumber(c.text, *c.range);
    if (c.error) {
      EXPECT_FALSE(read.value) << c.text;
      EXPECT_EQ(read.error, c.error);
    } else {
      // Stops the test here, since the next line dereferences the optional.
      ASSERT_TRUE(read.value) << c.text << ": " << read.error;
      EXPECT_EQ(*read.value, c.value);
    }
  }
}

TEST(QuoteInput, CutsLongTextAndShowsWhatCannotBeSeen) {
  EXPECT_EQ(app::QuoteInput("Canvas/Play"), "Canvas/Play");
  EXPECT_EQ(app::QuoteInput("\xEF\xBB\xBFwait\t"), "\\xEF\\xBB\\xBFwait\\x09");
  // The limit counts characters kept: 500 are cut to 10 plus dots, while exactly 10 stay whole.
  EXPECT_EQ(app::QuoteInput(std::string(500, 'x'), 10), "xxxxxxxxxx...");
  EXPECT_EQ(app::QuoteInput(std::string(10, 'x'), 10), "xxxxxxxxxx");
}

}  // namespace

#include "engine/platform/culture.h"

#include "engine/core/log.h"
#include "engine/platform/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace engine {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

const Culture& Inv() { return Culture::Invariant(); }
const Culture& En() { return Culture::English(); }
const Culture& Tr() { return Culture::Turkish(); }

// A culture unlike the built-in ones, to show that every separator and sign comes from it.
Culture Unusual() {
  Culture c;
  c.name = "xx";
  c.decimalSeparator = "\xC2\xB7";  // middle dot
  c.groupSeparator = "\xC2\xA0";    // no-break space
  c.groupSize = 3;
  c.negativeSign = "\xE2\x88\x92";  // minus sign
  c.positiveSign = "#";
  return c;
}

// Collects error lines while alive.
class ErrorCapture {
 public:
  ErrorCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      if (level == LogLevel::Error) errors.emplace_back(line);
    });
  }
  ~ErrorCapture() { Log::SetSink(std::move(previous_)); }
  std::vector<std::string> errors;

 private:
  Log::Sink previous_;
};

using Number = std::variant<std::int32_t, float, double>;

struct FormatCase {
  Number value;
  std::string_view format;
  const Culture& culture;
  std::string_view expected;
};

std::string Describe(const FormatCase& c) {
  std::string value = std::visit([](auto v) { return testing::PrintToString(v); }, c.value);
  return value + " \"" + std::string(c.format) + "\" in \"" + c.culture.name + "\"";
}

void ExpectFormats(std::initializer_list<FormatCase> cases) {
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(Describe(c));
    EXPECT_EQ(std::visit([&](auto v) { return ToString(v, c.format, c.culture); }, c.value), c.expected);
  }
}

// ---- Cultures --------------------------------------------------------------------------------

TEST(Culture, KnownCulturesHaveTheirSeparators) {
  EXPECT_EQ(Tr().name, "tr-TR");
  EXPECT_EQ(Tr().decimalSeparator, ",");
  EXPECT_EQ(Tr().groupSeparator, ".");
  EXPECT_EQ(En().name, "en-US");
  EXPECT_EQ(En().decimalSeparator, ".");
  EXPECT_EQ(En().groupSeparator, ",");
  EXPECT_EQ(Inv().decimalSeparator, ".");
  for (const Culture* c : {&Inv(), &En(), &Tr()}) {
    EXPECT_EQ(c->groupSize, 3);
    EXPECT_EQ(c->negativeSign, "-");
  }
}

TEST(Culture, ChosenFromLocaleNameByLanguage) {
  struct Case {
    std::string_view locale;
    const Culture& expected;
  };
  const Case cases[] = {
      {"tr_TR.UTF-8", Tr()}, {"tr_TR", Tr()},          {"tr", Tr()},         {"TR_tr.utf8", Tr()},
      {"tr_TR@euro", Tr()},  {"tr-TR", Tr()},          {"en_US.UTF-8", En()}, {"en_GB", En()},
      {"en", En()},          {"C", Inv()},             {"C.UTF-8", Inv()},    {"POSIX", Inv()},
      {"", Inv()},           {"de_DE.UTF-8", Inv()},   {"xx", Inv()},         {"turkish", Inv()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(&Culture::FromLocaleName(c.locale), &c.expected);
  }
}

// Sets the locale variables for one test and restores them after.
class LocaleEnvironment : public testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  static void SetAll(const char* all, const char* numeric, const char* lang) {
    Set("LC_ALL", all);
    Set("LC_NUMERIC", numeric);
    Set("LANG", lang);
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, FirstNonEmptyOfLcAllLcNumericLangDecides) {
  struct Case {
    const char* all;
    const char* numeric;
    const char* lang;
    const Culture& expected;
  };
  const Case cases[] = {
      {"tr_TR.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Tr()},
      {"C", "tr_TR.UTF-8", "tr_TR.UTF-8", Inv()},
      {nullptr, "tr_TR.UTF-8", "en_US.UTF-8", Tr()},
      {"", "", "tr_TR.UTF-8", Tr()},
      {nullptr, nullptr, "en_GB.UTF-8", En()},
      {nullptr, nullptr, "de_DE.UTF-8", Inv()},
      {nullptr, nullptr, nullptr, Inv()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.all ? c.all : "-") << " " << (c.numeric ? c.numeric : "-") << " "
                                    << (c.lang ? c.lang : "-"));
    SetAll(c.all, c.numeric, c.lang);
    EXPECT_EQ(&Culture::FromEnvironment(), &c.expected);
  }
}

TEST(Culture, CurrentIsTheDefaultOfFormattingAndParsingUntilRestored) {
  const Culture before = Culture::Current();
  {
    ScopedCulture turkish(Tr());
    EXPECT_EQ(Culture::Current(), Tr());
    EXPECT_EQ(Format("{0:n0} $ {1}", 1234567, 12.5f), "1.234.567 $ 12,5");
    EXPECT_EQ(ToString(0.55f, "F3"), "0,550");
    EXPECT_EQ(ParseFloat("0,550"), 0.55f);
    {
      ScopedCulture english(En());
      EXPECT_EQ(Format("{0:n0}", 1234567), "1,234,567");
      EXPECT_EQ(ParseFloat("0.55"), 0.55f);
    }
    EXPECT_EQ(Culture::Current(), Tr());
  }
  EXPECT_EQ(Culture::Current(), before);
}

// ---- Formatting integers ---------------------------------------------------------------------

TEST(NumberFormat, IntegersWithGroupsPaddingAndPlainDigits) {
  ExpectFormats({
      // groups, no decimals: money and prices
      {0, "N0", En(), "0"},
      {999, "N0", En(), "999"},
      {1000, "N0", En(), "1,000"},
      {1000, "N0", Tr(), "1.000"},
      {1000, "N0", Inv(), "1,000"},
      {-1234567, "N0", En(), "-1,234,567"},
      {-1234567, "N0", Tr(), "-1.234.567"},
      {123456, "N0", Tr(), "123.456"},
      {kMax, "N0", En(), "2,147,483,647"},
      {kMax, "N0", Tr(), "2.147.483.647"},
      {kMin, "N0", En(), "-2,147,483,648"},
      {kMin, "N0", Tr(), "-2.147.483.648"},
      {1234, "N", En(), "1,234.00"},
      {-5, "N1", Tr(), "-5,0"},
      // two-digit padding: minutes and seconds
      {0, "00", Inv(), "00"},
      {5, "00", Tr(), "05"},
      {59, "00", En(), "59"},
      {123, "00", Inv(), "123"},
      {-5, "00", Inv(), "-05"},
      {kMin, "00", Tr(), "-2147483648"},
      // plain: no separators in any culture
      {-42, "", Tr(), "-42"},
      {1234567, "", Tr(), "1234567"},
      {kMax, "G", En(), "2147483647"},
      {kMin, "", Inv(), "-2147483648"},
      {12345, "G2", Inv(), "1.2E+04"},
      // fixed decimals and zero padding
      {1234, "F0", Tr(), "1234"},
      {1234, "F2", Tr(), "1234,00"},
      {-7, "F1", En(), "-7.0"},
      {0, "D3", Inv(), "000"},
      {42, "D5", Inv(), "00042"},
      {-42, "d4", Inv(), "-0042"},
      {kMin, "D", Tr(), "-2147483648"},
      {12345, "E2", Tr(), "1,23E+004"},
      {0, "E2", Inv(), "0.00E+000"},
  });
}

TEST(NumberFormat, Int64AndDoubleUseTheirOwnPrecision) {
  EXPECT_EQ(ToString(std::int64_t{9'223'372'036'854'775'807}, "N0", Tr()), "9.223.372.036.854.775.807");
  EXPECT_EQ(ToString(std::numeric_limits<std::int64_t>::min(), "", Inv()), "-9223372036854775808");
  ExpectFormats({
      {0.1, "", Inv(), "0.1"},
      {1.0 / 3, "", Tr(), "0,333333333333333"},
      {123456789012345678.0, "", Inv(), "1.23456789012346E+17"},
      {1.0005, "F3", Inv(), "1.001"},
      {-2.5, "F0", Inv(), "-3"},
      {1e15, "", Inv(), "1E+15"},
      {999999999999999.0, "", Inv(), "999999999999999"},
  });
}

// ---- Formatting floats -----------------------------------------------------------------------

TEST(NumberFormat, FloatGeneralFormatHasUpToSevenSignificantDigits) {
  ExpectFormats({
      {0.0f, "", Inv(), "0"},
      {-0.0f, "", Inv(), "0"},
      {3.0f, "", Inv(), "3"},
      {330.0f, "", Tr(), "330"},
      {0.1f, "", Inv(), "0.1"},
      {0.2f, "", Tr(), "0,2"},
      {1.3f, "", En(), "1.3"},
      {12.5f, "", Tr(), "12,5"},
      {-0.25f, "", Tr(), "-0,25"},
      {123.456f, "", En(), "123.456"},
      {1.0f / 3, "", Inv(), "0.3333333"},
      {2.0f / 3, "", Tr(), "0,6666667"},
      {1234567.8f, "", Inv(), "1234568"},
      {9999999.0f, "", Inv(), "9999999"},
      {1234566.5f, "", Inv(), "1234567"},  // an exact tie at the seventh digit rounds away from zero
      {12345678.0f, "", Inv(), "1.234568E+07"},
      {12345678.0f, "", Tr(), "1,234568E+07"},
      {1e7f, "", Inv(), "1E+07"},
      {-1e10f, "", En(), "-1E+10"},
      {std::numeric_limits<float>::max(), "", Inv(), "3.402823E+38"},
      {0.0001f, "", Inv(), "0.0001"},
      {-0.00012345f, "", Tr(), "-0,00012345"},
      {1e-5f, "", Inv(), "1E-05"},
      {1.5e-7f, "", Tr(), "1,5E-07"},
      {std::numeric_limits<float>::min(), "", Inv(), "1.175494E-38"},
      {1e-40f, "", Inv(), "9.999946E-41"},  // subnormal
      {0.1f, "G", Inv(), "0.1"},
      {0.1f, "G9", Inv(), "0.100000001"},
      {12345.678f, "g3", Inv(), "1.23e+04"},
  });
}

TEST(NumberFormat, FloatFixedDecimalsRoundSevenDigitsThenHalfAwayFromZero) {
  ExpectFormats({
      // three decimals: the decal file's positions and colours
      {0.55f, "F3", Inv(), "0.550"},
      {0.55f, "F3", Tr(), "0,550"},
      {-0.25f, "F3", Inv(), "-0.250"},
      {-0.25f, "F3", Tr(), "-0,250"},
      {1.0f, "F3", En(), "1.000"},
      {1.01f, "F3", Tr(), "1,010"},
      {0.0f, "F3", Inv(), "0.000"},
      {-0.0001f, "F3", Inv(), "0.000"},  // rounds to zero: no sign
      {-0.0f, "F3", Tr(), "0,000"},
      {1.0005f, "F3", Inv(), "1.001"},  // 1.000499963... is 1.000500 at seven digits
      {-1.0005f, "F3", Tr(), "-1,001"},
      {0.0005f, "F3", Inv(), "0.001"},
      {0.0004999f, "F3", Inv(), "0.000"},
      {1234567.8f, "F3", Inv(), "1234568.000"},
      {12345678.0f, "F1", Inv(), "12345680.0"},  // digits past the seventh are zeros
      // one and two decimals
      {0.05f, "F1", Inv(), "0.1"},
      {0.25f, "F1", Inv(), "0.3"},
      {0.35f, "F1", Inv(), "0.4"},  // 0.349999994 is 0.3500000 at seven digits
      {-0.35f, "F1", Tr(), "-0,4"},
      {0.4999999f, "F1", Inv(), "0.5"},
      {1.005f, "F2", En(), "1.01"},
      {1.5f, "F", Tr(), "1,50"},
      // whole numbers: the rank progress percentage
      {0.0f, "F0", Inv(), "0"},
      {0.5f, "F0", Inv(), "1"},
      {-0.5f, "F0", Tr(), "-1"},
      {-0.25f, "F0", Inv(), "0"},
      {2.5f, "F0", Inv(), "3"},
      {-2.5f, "F0", Inv(), "-3"},
      {49.5f, "F0", Tr(), "50"},
      {0.4999999f, "F0", Inv(), "0"},
      {16.666668f, "F0", Inv(), "17"},
      {99.99999f, "F0", Inv(), "100"},
      {std::numeric_limits<float>::max(), "F0", Inv(), "340282300000000000000000000000000000000"},
      // groups
      {1234567.8f, "N0", En(), "1,234,568"},
      {1234567.8f, "N0", Tr(), "1.234.568"},
      {-1234.5f, "N2", Tr(), "-1.234,50"},
      {999.5f, "N0", En(), "1,000"},
      {0.5f, "N0", Inv(), "1"},
      {-0.4f, "N0", En(), "0"},
      // exponent
      {0.1f, "E", Inv(), "1.000000E-001"},
      {-12345.678f, "e2", Tr(), "-1,23e+004"},
      {0.0f, "E0", Inv(), "0E+000"},
  });
}

TEST(NumberFormat, CustomFormats) {
  ExpectFormats({
      // "0": the timed variant's seconds
      {12.5f, "0", Inv(), "13"},
      {9.4f, "0", Tr(), "9"},
      {0.5f, "0", Inv(), "1"},
      {-0.4f, "0", Inv(), "0"},
      {-2.5f, "0", Tr(), "-3"},
      {0.0f, "0", Inv(), "0"},
      {-0.0f, "0", Inv(), "0"},
      {1234567.8f, "0", Tr(), "1234568"},
      {12345678.0f, "0", Inv(), "12345680"},
      {kMin, "0", Tr(), "-2147483648"},
      // padding, optional digits, decimals
      {5.6f, "00", Inv(), "06"},
      {-5.6f, "00", Inv(), "-06"},
      {7, "000", Inv(), "007"},
      {0, "#", Inv(), ""},
      {5, "#0", Inv(), "5"},
      {1.5f, "0.###", Tr(), "1,5"},
      {2.0f, "0.###", Inv(), "2"},
      {0.05f, "#.##", Inv(), ".05"},
      {0.05f, "0.00", Tr(), "0,05"},
      {-0.001f, "0.00", Inv(), "0.00"},
      // groups and scaling
      {1234.5f, "#,##0.00", Tr(), "1.234,50"},
      {1234567, "#,##0", En(), "1,234,567"},
      {kMax, "#,#", Tr(), "2.147.483.647"},
      {1234567, "#,##0,", Inv(), "1,235"},
      {1234567, "0,,", Inv(), "1"},
      {0.25f, "0%", Inv(), "25%"},
      // literals, sections, exponents
      {5, "0 km", Inv(), "5 km"},
      {5, "0' #0.'", Inv(), "5 #0."},
      {5, "\\#0", Inv(), "#5"},
      {-5, "0;(0)", Inv(), "(5)"},
      {5, "0;(0)", Inv(), "5"},
      {0, "0;(0);zero", Inv(), "zero"},
      {-0.1f, "0;(0);zero", Inv(), "zero"},
      {-0.1f, "0;(0)", Inv(), "0"},
      {12345, "0.00E+00", Tr(), "1,23E+04"},
      {0.00012f, "0.0e0", Inv(), "1.2e-4"},
  });
}

TEST(NumberFormat, SpecialFloatValuesUseTheCultureTexts) {
  const float inf = std::numeric_limits<float>::infinity();
  ExpectFormats({
      {inf, "", Inv(), "Infinity"},
      {-inf, "F3", Tr(), "-Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "0", En(), "NaN"},
      {-std::numeric_limits<double>::infinity(), "N0", Inv(), "-Infinity"},
  });
}

TEST(NumberFormat, EverySeparatorAndSignComesFromTheCulture) {
  const Culture c = Unusual();
  EXPECT_EQ(ToString(-1234567, "N0", c), "\xE2\x88\x92" "1\xC2\xA0" "234\xC2\xA0" "567");
  EXPECT_EQ(ToString(-0.25f, "", c), "\xE2\x88\x92" "0\xC2\xB7" "25");
  EXPECT_EQ(ToString(1e-5f, "", c), "1E\xE2\x88\x92" "05");
  EXPECT_EQ(ToString(1e7f, "", c), "1E#07");
  EXPECT_EQ(ToString(1234.5f, "#,##0.0", c), "1\xC2\xA0" "234\xC2\xB7" "5");
  Culture ungrouped = Inv();
  ungrouped.groupSize = 0;
  EXPECT_EQ(ToString(1234567, "N0", ungrouped), "1234567");
  EXPECT_EQ(ToString(1234567, "#,##0", ungrouped), "1234567");
}

TEST(NumberFormat, UnsupportedStandardFormatLogsAndWritesGeneral) {
  ErrorCapture capture;
  EXPECT_EQ(ToString(255, "X", Inv()), "255");
  EXPECT_EQ(ToString(1.5f, "D2", Tr()), "1,5");
  EXPECT_EQ(capture.errors.size(), 2u);
}

// ---- Composite formats -----------------------------------------------------------------------

TEST(CompositeFormat, FillsItemsBetweenLiteralText) {
  struct Case {
    std::string expected, actual;
  };
  const Case cases[] = {
      {"1,500 $", Format(En(), "{0:n0} $", 1500)},
      {"1.500 $", Format(Tr(), "{0:N0} $", 1500)},
      {"-2.147.483.648", Format(Tr(), "{0:n0}", kMin)},
      {"03:07", Format(Inv(), "{0:00}:{1:00}", 3, 7)},
      {"x1,3", Format(Tr(), "x{0}", 1.3f)},
      {"3 x 120", Format(Inv(), "{0} x 120", 3)},
      {"3/10", Format(Tr(), "{0}/{1}", 3, 10)},
      {"10/3/10", Format(Inv(), "{1}/{0}/{1}", 3, 10)},
      {"0,550*-0,250*1,010", Format(Tr(), "{0:F3}*{1:F3}*{2:F3}", 0.55f, -0.25f, 1.01f)},
      {"a/gd", Format(Inv(), "{0}/{1}", std::string("a"), "gd")},
      {"True False", Format(Inv(), "{0} {1}", true, false)},
      {"7 4000000000", Format(Inv(), "{0} {1}", std::int16_t{7}, 4'000'000'000u)},
      {"{0} }", Format(Inv(), "{{0}} }}", 1)},
      {"[   12|ab  |1,0]", Format(Tr(), "[{0,5}|{1,-4}|{2 , 1:F1}]", 12, "ab", 1.0f)},
      {"[\xC3\xA7\xC3\xA7 ]", Format(Inv(), "[{0,-3}]", "\xC3\xA7\xC3\xA7")},
      {"no items", Format(Inv(), "no items")},
      {"", Format(Inv(), "")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(CompositeFormat, MalformedItemsAreCopiedAndLogged) {
  struct Case {
    std::string_view composite, expected;
  };
  const Case cases[] = {
      {"{1}", "{1}"},          // no such argument
      {"a {0", "a {0"},        // unclosed
      {"a } b {0}", "a } b 5"},  // lone closing brace
      {"{x} {0}", "{x} 5"},    // not an index
      {"{0,} {0}", "{0,} 5"},  // alignment without digits
      {"{0;F} {0}", "{0;F} 5"},
      {"{-1}", "{-1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.composite);
    ErrorCapture capture;
    EXPECT_EQ(Format(Inv(), c.composite, 5), c.expected);
    EXPECT_EQ(capture.errors.size(), 1u);
  }
}

// ---- Parsing ---------------------------------------------------------------------------------

TEST(NumberParse, FloatsInTheirCulture) {
  struct Case {
    std::string_view text;
    const Culture& culture;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {"12.5", Inv(), 12.5f},
      {" -0.25 ", En(), -0.25f},
      {"\t+3\r\n", Inv(), 3.0f},
      {"1,234.5", En(), 1234.5f},
      {"12,345,678", Inv(), 12345678.0f},
      {".5", Inv(), 0.5f},
      {"5.", Inv(), 5.0f},
      {"1E-05", Inv(), 1e-5f},
      {"1,5E-07", Tr(), 1.5e-7f},
      {"2e+3", Inv(), 2000.0f},
      {"-0", Inv(), -0.0f},
      {"12,5", Tr(), 12.5f},
      {"1.234,5", Tr(), 1234.5f},
      {"-0,250", Tr(), -0.25f},
      {"1.000", Tr(), 1000.0f},
      {"3.4028235e38", Inv(), std::numeric_limits<float>::max()},
      {"1e-50", Inv(), 0.0f},  // below the smallest float
      {"1e-40", Inv(), 1e-40f},
      {"Infinity", Inv(), std::numeric_limits<float>::infinity()},
      {" -Infinity ", Tr(), -std::numeric_limits<float>::infinity()},
      // rejected
      {"", Inv(), std::nullopt},
      {"  ", Inv(), std::nullopt},
      {"-", Inv(), std::nullopt},
      {".", Inv(), std::nullopt},
      {"abc", Inv(), std::nullopt},
      {"12a", Inv(), std::nullopt},
      {"1 2", Inv(), std::nullopt},
      {"- 1", Inv(), std::nullopt},
      {"--1", Inv(), std::nullopt},
      {"+-1", Inv(), std::nullopt},
      {"1-", Inv(), std::nullopt},
      {"1.2.3", Inv(), std::nullopt},
      {"1e", Inv(), std::nullopt},
      {"1e+", Inv(), std::nullopt},
      {"0x10", Inv(), std::nullopt},
      {"1,2", Inv(), std::nullopt},     // malformed groups
      {"1,,234", Inv(), std::nullopt},
      {",123", Inv(), std::nullopt},
      {"1,234,", Inv(), std::nullopt},
      {"1234,567", Inv(), std::nullopt},
      {"0,550", Inv(), std::nullopt},   // a decimal comma is not a group
      {"12.5", Tr(), std::nullopt},     // a decimal point is not a group
      {"1.5", Tr(), std::nullopt},
      {"1,234.5", Tr(), std::nullopt},
      {"1e39", Inv(), std::nullopt},    // beyond the largest float
      {"3.4028236e38", Inv(), std::nullopt},
      {"1e99999999999999999999", Inv(), std::nullopt},
      {"infinity", Inv(), std::nullopt},
      {std::string_view("1\0", 2), Inv(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + " in \"" + c.culture.name + "\"");
    const std::optional<float> actual = ParseFloat(c.text, c.culture);
    EXPECT_EQ(actual, c.expected);
    if (actual && c.expected) {
      EXPECT_EQ(std::signbit(*actual), std::signbit(*c.expected));
    }
  }
  EXPECT_TRUE(std::isnan(ParseFloat("NaN", Tr()).value_or(0)));
  EXPECT_EQ(ParseDouble("1,234.5678901234", En()), 1234.5678901234);
  EXPECT_EQ(ParseDouble("1e39", Inv()), 1e39);
  EXPECT_EQ(ParseDouble("1e400", Inv()), std::nullopt);
}

TEST(NumberParse, IntegersInTheirCulture) {
  struct Case {
    std::string_view text;
    const Culture& culture;
    std::optional<std::int32_t> expected;
  };
  const Case cases[] = {
      {"0", Inv(), 0},
      {" +42 ", Inv(), 42},
      {"-42", Tr(), -42},
      {"007", Inv(), 7},
      {"2147483647", Inv(), kMax},
      {"-2147483648", Inv(), kMin},
      {"2,147,483,647", En(), kMax},
      {"-2.147.483.648", Tr(), kMin},
      {"1,000", En(), 1000},
      {"1.000", Tr(), 1000},
      // rejected
      {"2147483648", Inv(), std::nullopt},
      {"-2147483649", Inv(), std::nullopt},
      {"99999999999999999999", Inv(), std::nullopt},
      {"1.5", Inv(), std::nullopt},
      {"1,5", Tr(), std::nullopt},
      {"1.5", Tr(), std::nullopt},
      {"1,000", Tr(), std::nullopt},
      {"1e3", Inv(), std::nullopt},
      {"", Inv(), std::nullopt},
      {"+", Inv(), std::nullopt},
      {"Thumbnail", Inv(), std::nullopt},
      {"3a", Inv(), std::nullopt},
      {"\xD9\xA3", Inv(), std::nullopt},  // an Arabic-Indic digit
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + " in \"" + c.culture.name + "\"");
    EXPECT_EQ(ParseInt(c.text, c.culture), c.expected);
  }
}

TEST(NumberParse, UsesTheCultureSigns) {
  const Culture c = Unusual();
  EXPECT_EQ(ParseFloat("\xE2\x88\x92" "1\xC2\xA0" "234\xC2\xB7" "5", c), -1234.5f);
  EXPECT_EQ(ParseFloat("#2E\xE2\x88\x92" "1", c), 0.2f);
  EXPECT_EQ(ParseInt("#7", c), 7);
  EXPECT_EQ(ParseFloat("-1", c), std::nullopt);
  EXPECT_EQ(ParseFloat("1.5", c), std::nullopt);
}

// ---- Round trips -----------------------------------------------------------------------------

TEST(NumberRoundTrip, FormattedNumbersParseBackInEveryCulture) {
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::int32_t> anyInt(kMin, kMax);
  std::uniform_real_distribution<float> mantissa(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponent(-12, 12);
  for (const Culture* culture : {&Inv(), &En(), &Tr()}) {
    SCOPED_TRACE(culture->name);
    for (std::int32_t value : {0, 1, -1, 999, 1000, -1000, kMax, kMin}) {
      EXPECT_EQ(ParseInt(ToString(value, "N0", *culture), *culture), value);
      EXPECT_EQ(ParseInt(ToString(value, "", *culture), *culture), value);
    }
    for (int i = 0; i < 500; ++i) {
      const std::int32_t value = anyInt(random);
      ASSERT_EQ(ParseInt(ToString(value, "N0", *culture), *culture), value);
      const float f = mantissa(random) * std::pow(10.0f, static_cast<float>(exponent(random)));
      // The general format keeps seven digits: parsing it back gives the value to within half a
      // unit of the seventh digit (and the float rounding of the parse).
      const std::string general = ToString(f, "", *culture);
      const std::optional<float> parsed = ParseFloat(general, *culture);
      ASSERT_TRUE(parsed.has_value()) << general;
      ASSERT_LE(std::fabs(*parsed - f), std::fabs(f) * 6e-7f) << general;
      const std::string fixed = ToString(f, "N3", *culture);
      const std::optional<float> parsedFixed = ParseFloat(fixed, *culture);
      ASSERT_TRUE(parsedFixed.has_value()) << fixed;
      ASSERT_LE(std::fabs(*parsedFixed - f), 0.0005f + std::fabs(f) * 1e-6f) << fixed;
    }
  }
}

TEST(NumberRoundTrip, ShortDecimalsComeBackExactly) {
  for (const Culture* culture : {&Inv(), &En(), &Tr()}) {
    SCOPED_TRACE(culture->name);
    for (float f : {0.1f, 0.2f, -0.25f, 12.5f, 330.0f, 1e-5f, 1.5e-7f, 123456.7f, 1e20f, -3.25e-20f}) {
      EXPECT_EQ(ParseFloat(ToString(f, "", *culture), *culture), f);
    }
    for (float f : {0.55f, -0.25f, 1.01f, 0.6f, -0.3f}) EXPECT_EQ(ParseFloat(ToString(f, "F3", *culture), *culture), f);
  }
}

}  // namespace
}  // namespace engine

/*
 * Checks the text form of a decal configuration: writing it, reading it back, and the line parsers
 * of SaveParser. The text holds one key=value pair per line: the area count, then a layer count
 * for each area, then eight lines per layer from the bottom-most up. The reader stops at the first
 * line it cannot accept and returns the layers completed so far together with the problem. Two
 * constant texts, differing only in their decimal separator, serve as the expected output and as
 * the base that the tests damage.
 */
#include "game/decals/decal_config.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/culture.h"
#include "game/decals/decal_category.h"
#include "game/decals/save_parser.h"

namespace game {
namespace {

using engine::Culture;

// Three areas, two layers in area 2: the bottom-most white from category 0, the top-most red
// from category 1, turned to 330 degrees and mirrored.
DecalConfig TwoLayersInArea2() {
  DecalConfig config;
  config.areas.resize(3);
  // The values stand in the order of the text lines: category, position, rotation, width, height,
  // colour, mirrored, image. Each has few enough decimals to survive writing, so the tests can
  // compare whole configurations with ==.
  config.areas[2].push_back({0, {0.55f, -0.25f, 1.01f}, 0, 0.2f, 0.1f, {1, 1, 1, 1}, false, 4});
  config.areas[2].push_back({1, {0.6f, -0.3f, 1.0f}, 330, 0.1f, 0.1f, {1, 0, 0, 1}, true, 0});
  return config;
}

constexpr std::string_view kTwoLayersEnglish =
    "a=3\nl=0\nl=0\nl=2\n"
    "g=0\np=0.550*-0.250*1.010\nr=0\nw=0.2\nh=0.1\nc=1.000*1.000*1.000*1.000\nf=0\ns=4\n"
    "g=1\np=0.600*-0.300*1.000\nr=330\nw=0.1\nh=0.1\nc=1.000*0.000*0.000*1.000\nf=1\ns=0\n";

constexpr std::string_view kTwoLayersTurkish =
    "a=3\nl=0\nl=0\nl=2\n"
    "g=0\np=0,550*-0,250*1,010\nr=0\nw=0,2\nh=0,1\nc=1,000*1,000*1,000*1,000\nf=0\ns=4\n"
    "g=1\np=0,600*-0,300*1,000\nr=330\nw=0,1\nh=0,1\nc=1,000*0,000*0,000*1,000\nf=1\ns=0\n";

// Only the lengths of the image lists matter, so the sprites stay null. Category 0 has images 0 to
// 7, which makes s=4 valid and s=8 the first index out of range.
DecalCategoryData TwoCategories() {
  DecalCategoryData data;
  data.categories.push_back({"Shapes", 0, 100, true, std::vector<std::shared_ptr<engine::ui::Sprite>>(8)});
  data.categories.push_back({"Wide", 1, 250, false, std::vector<std::shared_ptr<engine::ui::Sprite>>(3)});
  return data;
}

TEST(DecalConfigWriteTest, LinesInKeyOrderWithTheCulturesNumbers) {
  EXPECT_EQ(WriteDecalConfig(TwoLayersInArea2(), Culture::English()), kTwoLayersEnglish);
  EXPECT_EQ(WriteDecalConfig(TwoLayersInArea2(), Culture::Invariant()), kTwoLayersEnglish);
  EXPECT_EQ(WriteDecalConfig(TwoLayersInArea2(), Culture::Turkish()), kTwoLayersTurkish);
}

TEST(DecalConfigWriteTest, EmptyAreasGiveACountLineEach) {
  DecalConfig empty;
  empty.areas.resize(3);
  EXPECT_EQ(WriteDecalConfig(empty, Culture::English()), "a=3\nl=0\nl=0\nl=0\n");
}

// Positions and colours have three fixed decimals, while rotation and size use the short form with
// up to seven digits. Seven digits do not restore 1.0f / 3.0f exactly, so such a value would not
// suit an == round trip. The line feeds in the search strings make each match cover a whole line.
TEST(DecalConfigWriteTest, GeneralNumbersAreShortAndSwitchToExponentsWhenTiny) {
  DecalConfig config;
  config.areas.resize(1);
  config.areas[0].push_back({0, {0, 0, 1}, 12.5f, 0.00001f, 1.0f / 3.0f, {0, 0, 0, 0}, false, 0});
  const std::string text = WriteDecalConfig(config, Culture::English());
  EXPECT_NE(text.find("\nr=12.5\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nw=1E-05\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nh=0.3333333\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\np=0.000*0.000*1.000\n"), std::string::npos) << text;
}

// Both texts are read under both cultures, so the separator has to be found from the text and not
// from the current culture. With null categories there is no list to check g and s against.
TEST(DecalConfigReadTest, ReadsBackWhatWasWrittenUnderEitherSeparator) {
  DecalConfigRules rules{3, nullptr};
  for (std::string_view text : {kTwoLayersEnglish, kTwoLayersTurkish}) {
    for (const Culture* culture : {&Culture::English(), &Culture::Turkish()}) {
      engine::ScopedCulture scoped(*culture);
      DecalConfigReading reading = ReadDecalConfig(text, rules);
      EXPECT_FALSE(reading.problem) << reading.problem->reason;
      EXPECT_EQ(reading.config, TwoLayersInArea2()) << culture->name << "\n" << text;
    }
  }
}

TEST(DecalConfigReadTest, AcceptsCarriageReturnsAByteOrderMarkAndNoFinalLineFeed) {
  std::string text = "\xEF\xBB\xBF";
  for (char c : kTwoLayersEnglish) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Every line feed has become two characters, so cutting two removes exactly the last line end.
  text.resize(text.size() - 2);
  DecalConfigReading reading = ReadDecalConfig(text, {3, nullptr});
  EXPECT_FALSE(reading.problem);
  EXPECT_EQ(reading.config, TwoLayersInArea2());
}

TEST(DecalConfigReadTest, MirroringIsOnlyTheValueOne) {
  std::string text(kTwoLayersEnglish);
  text.replace(text.find("f=1"), 3, "f=2");
  DecalConfigReading reading = ReadDecalConfig(text, {3, nullptr});
  EXPECT_FALSE(reading.problem);
  EXPECT_FALSE(reading.config.areas[2][1].mirrored);
  DecalConfigRules exact{3, nullptr};
  // Normal reading takes f=2 as not mirrored, while exact reading reports it as a problem.
  exact.exact = true;
  EXPECT_TRUE(ReadDecalConfig(text, exact).problem) << "an exact copy holds only 0 or 1";
}

TEST(DecalConfigReadTest, LinesAfterTheLastLayerAreIgnoredExceptInAnExactCopy) {
  std::string text = std::string(kTwoLayersEnglish) + "g=0\nwhatever\n";
  EXPECT_FALSE(ReadDecalConfig(text, {3, nullptr}).problem);
  DecalConfigRules exact{3, nullptr};
  exact.exact = true;
  DecalConfigReading reading = ReadDecalConfig(text, exact);
  ASSERT_TRUE(reading.problem);
  EXPECT_EQ(reading.problem->line, 21);
}

// A bad line stops the reading there: the complete layers before it stay, and the problem
// names the line.
struct BadCase {
  const char* what;
  std::string text;
  // Lines count from 1. For input that ends too early, this is the line that was expected next or
  // the one that was cut off.
  int line;
  int layersKept;
};

std::string Replaced(std::string_view from, std::string_view find, std::string_view with) {
  std::string text(from);
  text.replace(text.find(find), find.size(), with);
  return text;
}

TEST(DecalConfigReadTest, BadInputStopsAtItsLineAndKeepsTheLayersBefore) {
  const std::string good(kTwoLayersEnglish);
  const std::vector<BadCase> cases = {
      {"empty", "", 1, 0},
      {"no area count", "l=0\n", 1, 0},
      {"too many areas", "a=4\nl=0\nl=0\nl=0\nl=0\n", 1, 0},
      {"a negative count", "a=-1\n", 1, 0},
      {"a count of two billion layers", "a=3\nl=0\nl=2000000000\n", 3, 0},
      {"a count beyond an int", "a=3\nl=99999999999\n", 2, 0},
      {"a count the file cannot hold", "a=3\nl=0\nl=0\nl=3\n" + good.substr(good.find("g=0")), 21, 2},
      {"truncated in the second layer", good.substr(0, good.find("r=330")), 15, 1},
      {"truncated in the middle of a line", good.substr(0, good.find("*-0.300")), 14, 1},
      {"a wrong key", Replaced(good, "w=0.1", "x=0.1"), 16, 1},
      {"a line without =", Replaced(good, "h=0.1\nc=1.000*0", "h0.1\nc=1.000*0"), 17, 1},
      {"a number under neither separator", Replaced(good, "w=0.2", "w=0;2"), 8, 0},
      {"two decimal points", Replaced(good, "w=0.2", "w=0.2.5"), 8, 0},
      {"a number with a group separator", Replaced(good, "r=330", "r=3,30.0"), 15, 1},
      {"not a number", Replaced(good, "r=330", "r=NaN"), 15, 1},
      {"an infinite size", Replaced(good, "w=0.1", "w=Infinity"), 16, 1},
      {"a zero size", Replaced(good, "h=0.1", "h=0"), 9, 0},
      {"a size out of range", Replaced(good, "w=0.2", "w=1E+30"), 8, 0},
      {"a position with two numbers", Replaced(good, "p=0.550*-0.250*1.010", "p=0.550*-0.250"), 6, 0},
      {"a position far off the texture", Replaced(good, "p=0.550", "p=55.0"), 6, 0},
      {"a colour above one", Replaced(good, "c=1.000*0.000", "c=2.000*0.000"), 18, 1},
      {"an unknown category", Replaced(good, "g=1", "g=7"), 13, 1},
      {"an unknown image", Replaced(good, "s=4", "s=8"), 12, 0},
      {"a fractional category", Replaced(good, "g=1", "g=1.5"), 13, 1},
      {"binary noise", std::string("a=3\nl=1\n\0\xff\xfe", 11), 3, 0},
  };
  const DecalCategoryData categories = TwoCategories();
  DecalConfigRules rules{3, &categories};
  for (const BadCase& c : cases) {
    DecalConfigReading reading = ReadDecalConfig(c.text, rules);
    // The next line dereferences the problem, so a case without one ends the whole test here.
    ASSERT_TRUE(reading.problem) << c.what;
    EXPECT_EQ(reading.problem->line, c.line) << c.what << ": " << reading.problem->reason;
    EXPECT_EQ(reading.config.layerCount(), c.layersKept) << c.what;
    EXPECT_FALSE(reading.problem->reason.empty());
  }
}

// GetString returns what lies between the first and second equals signs, so "x=a=b" gives "a", and
// a line without one gives an empty string. The Server forms accept a comma or a point whatever
// the culture, and a colour needs all four parts.
TEST(SaveParserTest, ValuesOfALine) {
  EXPECT_EQ(SaveParser::GetString("w=0.2"), "0.2");
  EXPECT_EQ(SaveParser::GetString("x=a=b"), "a");
  EXPECT_EQ(SaveParser::GetString("novalue"), "");
  EXPECT_EQ(SaveParser::GetInt("l=12"), 12);
  EXPECT_FALSE(SaveParser::GetInt("l=twelve"));
  EXPECT_TRUE(SaveParser::GetBool("f=1"));
  EXPECT_FALSE(SaveParser::GetBool("f=0"));
  EXPECT_FALSE(SaveParser::GetBool("f=2"));
  EXPECT_EQ(SaveParser::GetFloatServer("w=12,5"), 12.5f);
  EXPECT_EQ(SaveParser::GetFloatServer("w=12.5"), 12.5f);
  EXPECT_EQ(SaveParser::GetVector3Server("p=0,550*-0,250*1,010"), engine::Vector3(0.55f, -0.25f, 1.01f));
  EXPECT_EQ(SaveParser::GetColorServer("c=1.000*0,500*0*1"), engine::Color(1, 0.5f, 0, 1));
  EXPECT_FALSE(SaveParser::GetColorServer("c=1*1*1"));
}

// The block ends the Turkish scope before the English one starts, so the two overrides are not
// nested.
TEST(SaveParserTest, PlainFormsFollowTheCurrentCulture) {
  {
    engine::ScopedCulture turkish(Culture::Turkish());
    EXPECT_EQ(SaveParser::GetFloat("w=0,25"), 0.25f);
    EXPECT_EQ(SaveParser::GetVector3("p=0,5*-0,25*1"), engine::Vector3(0.5f, -0.25f, 1));
  }
  engine::ScopedCulture english(Culture::English());
  EXPECT_EQ(SaveParser::GetFloat("w=0.25"), 0.25f);
  EXPECT_EQ(SaveParser::GetColor("c=1*0.5*0*1"), engine::Color(1, 0.5f, 0, 1));
}

}  // namespace
}  // namespace game

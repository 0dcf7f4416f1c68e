#include "game/garage/garage_catalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/platform/files.h"
#include <string>

#include "game/data/car_data_asset.h"
#include "game/data/save_fixture.h"

namespace game {
namespace {

using testing::HasSubstr;
using Json = nlohmann::json;

const std::filesystem::path kAssets = std::filesystem::path(MARVEK_SOURCE_DIR) / "assets";

TEST(GarageCatalogue, TheShippedCatalogueMatchesTheFirstRunCarRecord) {
  auto catalogue = GarageCatalogue::Load(kAssets / GarageCatalogue::kAssetFile);
  ASSERT_TRUE(catalogue);
  const CarDataSlots car = FirstRunCarData().carDatas[0];
  for (CarParts kind : kAllCarParts) {
    EXPECT_EQ(catalogue->Count(kind), static_cast<int>(SlotOf(car, kind)->owned->value().size())) << EnumName(kind);
  }
  EXPECT_EQ(catalogue->Count(CarParts::STICKER), 9);
  EXPECT_EQ(catalogue->spoilers[0], "none");
  EXPECT_EQ(catalogue->carColors[0], engine::Color::FromBytes(0xB8, 0x14, 0x10));
  EXPECT_EQ(catalogue->windowColors[3], engine::Color::FromBytes(0x05, 0x06, 0x07, 0xEB));
}

TEST(GarageCatalogue, TheShippedPricesRiseFromAFreeFirstPart) {
  auto catalogue = GarageCatalogue::Load(kAssets / GarageCatalogue::kAssetFile);
  ASSERT_TRUE(catalogue);
  auto prices = LoadPriceData(kAssets / GarageCatalogue::kPriceFile, *catalogue);
  ASSERT_TRUE(prices);
  for (CarParts kind : kAllCarParts) {
    EXPECT_EQ(PriceOf(*prices, kind, 0), kind == CarParts::CAR_COLOR || kind == CarParts::STICKER
                                             ? PriceOf(*prices, kind, 5)
                                             : 0);
    for (int i = 2; i < catalogue->Count(kind); ++i) {
      EXPECT_GE(PriceOf(*prices, kind, i), PriceOf(*prices, kind, i - 1)) << EnumName(kind) << " " << i;
    }
  }
  EXPECT_EQ(PriceOf(*prices, CarParts::SPOILER, 5), 12000);
  EXPECT_EQ(PriceOf(*prices, CarParts::STICKER, 7), prices->stickerPrice);
  EXPECT_EQ(PriceOf(*prices, CarParts::RIM, 8), 0);  // past the list
  EXPECT_EQ(PriceOf(*prices, static_cast<CarParts>(9), 1), 0);
}

std::string Shipped(const char* file) { return *engine::files::ReadText(kAssets / file); }

// The shipped text with `member` replaced by `value`.
std::string With(const char* file, const char* member, const Json& value) {
  Json root = Json::parse(Shipped(file));
  if (value.is_null()) root.erase(member);
  else root[member] = value;
  return root.dump();
}

TEST(GarageCatalogue, AFaultyCatalogueIsRefusedWithTheFileAndEntryNamed) {
  const char* f = GarageCatalogue::kAssetFile;
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"[", "the text is not a JSON object"},
      {With(f, "rims", nullptr), "\"rims\" is missing or not a list"},
      {With(f, "spoilers", Json::array({"none", "lip"})), "\"spoilers\" has 2 entries; the car record has 6"},
      {With(f, "hoods", Json::array({"plain", "scoop", 3, "x"})), "\"hoods\" entry 2 is not a design name"},
      {With(f, "grills", Json::array({"a", "b", "a", "c"})), "\"grills\" entry 2 repeats the design \"a\""},
      {With(f, "carColors", Json::array({"#B81410", "#F2F2EE", "#16171A", "#A9ADB3", "#1F4FB8", "#F2C418", "#1E8A3C",
                                         "red", "#5B2A86", "#E86AA8"})),
       "\"carColors\" entry 7 is \"red\", not a colour"},
      {With(f, "windowColors", Json::array({"#1A212A8C", "#303A44A6", "#14181CC8", "#050607EB", "#12305AB4", "#4A3214G4"})),
       "\"windowColors\" entry 5"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(GarageCatalogue::Parse(c.text, "catalogue.json")) << c.message;
    ASSERT_EQ(log.lines.size(), 1u) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr("garage catalogue catalogue.json: ")) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr(c.message));
  }
}

TEST(GarageCatalogue, AFaultyPriceListIsRefusedWithTheFileAndEntryNamed) {
  const GarageCatalogue catalogue = *GarageCatalogue::Load(kAssets / GarageCatalogue::kAssetFile);
  const char* f = GarageCatalogue::kPriceFile;
  struct Case {
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"7", "the text is not a JSON object"},
      {With(f, "rimPrices", Json::array({0, 1, 2})), "\"rimPrices\" has 3 entries; the car record has 8"},
      {With(f, "hoodPrices", Json::array({100, 200, 300, 400})), "\"hoodPrices\" entry 0 costs 100"},
      {With(f, "hoodPrices", Json::array({0, 0, 300, 400})), "\"hoodPrices\" entry 1 is 0, not a whole number from 1"},
      {With(f, "exhaustPrices", Json::array({0, 500, 400, 900})), "\"exhaustPrices\" entry 2 costs 400, less than"},
      {With(f, "grillPrices", Json::array({0, 1, 2, 2147483648LL})), "\"grillPrices\" entry 3 is 2147483648"},
      {With(f, "baggagePrices", Json::array({0, 1.5, 2, 3})), "\"baggagePrices\" entry 1 is 1.5"},
      {With(f, "carColorPrice", 0), "\"carColorPrice\" is 0"},
      {With(f, "stickerPrice", nullptr), "\"stickerPrice\" is missing"},
      {With(f, "carPrices", Json::array({-1})), "\"carPrices\" entry 0"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(ParsePriceData(c.text, "prices.json", catalogue)) << c.message;
    ASSERT_EQ(log.lines.size(), 1u) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr("garage price list prices.json: ")) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr(c.message));
  }
}

TEST(GarageCatalogue, AMissingFileIsRefusedWithItsPath) {
  LogCapture log;
  EXPECT_FALSE(GarageCatalogue::Load("/nonexistent/catalogue.json"));
  EXPECT_TRUE(log.Mentions("garage catalogue /nonexistent/catalogue.json: the file cannot be read"));
}

}  // namespace
}  // namespace game

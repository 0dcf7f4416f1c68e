#include "game/progression/first_car_listings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "engine/platform/files.h"
#include "game/data/save_fixture.h"
#include "game/garage/garage_catalogue.h"
#include "game/progression/first_car_detail.h"

namespace game {
namespace {

using testing::HasSubstr;
using Json = nlohmann::json;

const std::filesystem::path kAssets = std::filesystem::path(MARVEK_SOURCE_DIR) / "assets";

GarageCatalogue Catalogue() { return *GarageCatalogue::Load(kAssets / GarageCatalogue::kAssetFile); }

TEST(FirstCarListings, TheSixteenShippedListingsDifferAndSpeakBothLanguages) {
  auto listings = FirstCarListings::Load(kAssets / FirstCarListings::kAssetFile, Catalogue());
  ASSERT_TRUE(listings);
  ASSERT_EQ(listings->listings.size(), 16u);
  std::set<std::tuple<int, int, int, int, int, int, int, int, int>> looks;
  std::set<std::string> titles;
  for (const FirstCarData& car : listings->listings) {
    EXPECT_NE(car.descriptionEN, car.descriptionTR);
    titles.insert(car.descriptionEN);
    looks.insert({car.spoilerIndex, car.colorIndex, car.rimIndex, car.stickerIndex, car.hoodIndex, car.exhaustIndex,
                  car.baggageIndex, car.windowColorIndex, car.grillIndex});
  }
  EXPECT_EQ(titles.size(), 16u);
  EXPECT_EQ(looks.size(), 16u) << "every listing comes in its own parts";
  EXPECT_EQ(listings->listings[2].model, Enums::CarModel::_16ie);
  EXPECT_EQ(listings->listings[3].fuelType, Enums::FuelType::gasAndLpg);
}

std::string With(int at, const char* member, const Json& value) {
  Json root = Json::parse(*engine::files::ReadText(kAssets / FirstCarListings::kAssetFile));
  Json& listing = root["listings"][static_cast<std::size_t>(at)];
  if (std::string(member).rfind("parts.", 0) == 0) listing["parts"][std::string(member).substr(6)] = value;
  else if (value.is_null()) listing.erase(member);
  else listing[member] = value;
  return root.dump();
}

TEST(FirstCarListings, AFaultyListingIsRefusedWithTheFileAndListingNamed) {
  struct Case {
    std::string text;
    const char* message;
  };
  Json fifteen = Json::parse(*engine::files::ReadText(kAssets / FirstCarListings::kAssetFile));
  fifteen["listings"].erase(fifteen["listings"].begin());
  const Case cases[] = {
      {"{", "the text is not a JSON object"},
      {fifteen.dump(), "there are 15 listings; the marketplace draws from 16"},
      {With(4, "descriptionTR", nullptr), "listing 4 has no \"descriptionTR\" text"},
      {With(5, "model", "_18"), "listing 5 has \"model\" \"_18\", which is not one of its names"},
      {With(6, "year", 1800), "listing 6 has \"year\" 1800, outside 1950 to 2100"},
      {With(7, "km", -5), "listing 7 has \"km\" -5"},
      {With(8, "parts.rim", 8), "listing 8 has part \"rim\" 8, outside 0 to 7"},
      {With(9, "parts.sticker", 9), "listing 9 has part \"sticker\" 9, outside 0 to 8"},
      {With(10, "color", 3), "listing 10 has \"color\" 3"},
  };
  const GarageCatalogue catalogue = Catalogue();
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(FirstCarListings::Parse(c.text, "cars.json", catalogue)) << c.message;
    ASSERT_EQ(log.lines.size(), 1u) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr("first-car listings cars.json: ")) << c.message;
    EXPECT_THAT(log.lines[0], HasSubstr(c.message));
  }
}

TEST(FirstCarDraw, FiveDifferentListingsInTheOrderDrawnRepeatsDrawnAgain) {
  const int sequence[] = {3, 3, 7, 3, 1, 7, 15, 0, 9};
  std::size_t next = 0;
  std::vector<int> asked;
  auto draw = FirstCarDetail::Draw(16, [&](int n) {
    asked.push_back(n);
    return sequence[next++];
  });
  EXPECT_EQ(draw, (std::vector<int>{3, 7, 1, 15, 0}));
  EXPECT_EQ(next, 8u);
  for (int n : asked) EXPECT_EQ(n, 16);
  // Any generator: always five distinct indices below the count.
  for (unsigned seed = 0; seed < 200; ++seed) {
    std::mt19937 random(seed);
    auto picks = FirstCarDetail::Draw(16, [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); });
    ASSERT_EQ(picks.size(), 5u);
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), 5u);
    for (int p : picks) EXPECT_TRUE(p >= 0 && p < 16);
  }
  EXPECT_TRUE(FirstCarDetail::Draw(4, [](int) { return 0; }).empty()) << "too few to draw from";
}

}  // namespace
}  // namespace game

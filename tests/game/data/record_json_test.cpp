#include "game/data/record_json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/files.h"

namespace game {
namespace {

std::string Reference(const std::string& name) {
  auto text = engine::files::ReadText(MARVEK_SOURCE_DIR "/tests/data/records/" + name + ".json");
  EXPECT_TRUE(text) << name;
  return text.value_or("");
}

TEST(RecordJson, ReproducesTheReferenceRecordsByteForByte) {
  for (const std::string name : {"gd", "fc"}) {
    SCOPED_TRACE(name);
    const std::string json = Reference(name);
    if (name == "gd") {
      auto record = ParseRecord<GameData>(json);
      ASSERT_TRUE(record);
      EXPECT_EQ(record->playerMoney, 1500);
      EXPECT_EQ(record->unlockedParking, 7);
      EXPECT_EQ(ToJson(*record), json);
    } else {
      auto record = ParseRecord<FirstCarFeatures>(json);
      ASSERT_TRUE(record);
      EXPECT_EQ(record->model, Enums::CarModel::_16ie);
      EXPECT_EQ(record->fuelType, Enums::FuelType::gasAndLpg);
      EXPECT_EQ(record->km, 184500);
      EXPECT_EQ(ToJson(*record), json);
    }
  }
}

TEST(RecordJson, OldCarRecordReadsWithoutGrillsAndWritesThemAsNull) {
  const std::string json = Reference("cd-without-grills");
  auto record = ParseRecord<CarData>(json);
  ASSERT_TRUE(record);
  ASSERT_EQ(record->carDatas.size(), 1u);
  const CarDataSlots& car = record->carDatas[0];
  EXPECT_EQ(car.sp, 1);
  EXPECT_EQ(car.bg, 2);
  EXPECT_EQ(car.gr, 0);
  EXPECT_FALSE(car.grills.has_value());
  EXPECT_EQ(car.colors, (std::vector<bool>{true, false, false, true}));

  // The written form has every field: gr after wc, and the missing grills as null.
  std::string expected = json;
  expected.insert(expected.find(",\"spoilers\""), ",\"gr\":0");
  expected.insert(expected.size() - 3, ",\"grills\":null");
  EXPECT_EQ(ToJson(*record), expected);
}

TEST(RecordJson, DefaultRecordsWriteEveryFieldInOrder) {
  EXPECT_EQ(ToJson(GameData{}),
            R"({"ownedCarIndex":0,"playerMoney":0,"skillLevel":0,"unlockedParking":0,"unlockedSlalom":0,)"
            R"("unlockedDrift":0,"isRemovedAds":false,"isAirport":false,"isCity":false,"isPurchasedAllParts":false})");
  EXPECT_EQ(ToJson(CarData{}), R"({"carDatas":[]})");
  EXPECT_EQ(ToJson(CarDataSlots{}),
            R"({"iscu":false,"sp":0,"cc":0,"rm":0,"st":0,"hd":0,"ex":0,"bg":0,"wc":0,"gr":0,"spoilers":null,)"
            R"("colors":null,"rims":null,"stickers":null,"hoods":null,"exhausts":null,"baggages":null,)"
            R"("windowColors":null,"grills":null})");
  EXPECT_EQ(ToJson(FirstCarFeatures{}), R"({"model":"_14","year":0,"fuelType":"gas","km":0,"hp":"_51_71","cc":"_1372"})");
}

TEST(RecordJson, RecordsSurviveARoundTrip) {
  CarDataSlots first;
  first.iscu = true;
  first.sp = 2;
  first.gr = 3;
  first.spoilers = std::vector<bool>{true, false, true};
  first.stickers = std::vector<bool>{};
  first.grills = std::vector<bool>{true, false, false, true};
  CarDataSlots second;
  second.windowColors = std::vector<bool>{false, true};
  const CarData cars{{first, second}};
  EXPECT_EQ(ParseRecord<CarData>(ToJson(cars)), cars);

  GameData progress{255, -2147483647 - 1, 7, 40, 12, 3, true, false, true, true};
  EXPECT_EQ(ParseRecord<GameData>(ToJson(progress)), progress);

  FirstCarFeatures listing{Enums::CarModel::S, 1991, Enums::FuelType::gasAndLpg, 2147483647, Enums::HorsePower::_83,
                           Enums::EngineCapacity::_1601_1800};
  EXPECT_EQ(ParseRecord<FirstCarFeatures>(ToJson(listing)), listing);
}

TEST(RecordJson, AbsentMembersKeepDefaultsAndUnknownOnesAreIgnored) {
  auto progress = ParseRecord<GameData>(R"({"unknown":{"a":[1,2]},"playerMoney":5,"isCity":true})");
  ASSERT_TRUE(progress);
  GameData expected;
  expected.playerMoney = 5;
  expected.isCity = true;
  EXPECT_EQ(*progress, expected);

  auto cars = ParseRecord<CarData>(R"({"carDatas":[{"rm":4,"rims":null,"future":7}]})");
  ASSERT_TRUE(cars);
  ASSERT_EQ(cars->carDatas.size(), 1u);
  EXPECT_EQ(cars->carDatas[0].rm, 4);
  EXPECT_FALSE(cars->carDatas[0].rims);
  EXPECT_EQ(ParseRecord<CarData>(R"({"carDatas":null})"), CarData{});

  // Enumerations written as numbers by an older writer read too.
  auto listing = ParseRecord<FirstCarFeatures>(R"({"model":3,"hp":"_71"})");
  ASSERT_TRUE(listing);
  EXPECT_EQ(listing->model, Enums::CarModel::_16ie);
  EXPECT_EQ(listing->hp, Enums::HorsePower::_71);
}

TEST(RecordJson, TextsThatAreNotTheRecordAreRefused) {
  struct Case {
    const char* text;
    std::function<bool(const char*)> parses;
  };
  auto progress = [](const char* t) { return ParseRecord<GameData>(t).has_value(); };
  auto cars = [](const char* t) { return ParseRecord<CarData>(t).has_value(); };
  auto listing = [](const char* t) { return ParseRecord<FirstCarFeatures>(t).has_value(); };
  const Case cases[] = {
      {"", progress},
      {"not json", progress},
      {"[1,2]", progress},
      {R"({"playerMoney":1500)", progress},
      {R"({"playerMoney":"1500"})", progress},
      {R"({"playerMoney":2147483648})", progress},
      {R"({"playerMoney":1.5})", progress},
      {R"({"ownedCarIndex":256})", progress},
      {R"({"ownedCarIndex":-1})", progress},
      {R"({"isCity":1})", progress},
      {R"({"unlockedDrift":null})", progress},
      {R"({"carDatas":{}})", cars},
      {R"({"carDatas":[null]})", cars},
      {R"({"carDatas":[{"spoilers":[true,1]}]})", cars},
      {R"({"carDatas":[{"grills":true}]})", cars},
      {R"({"model":"_15"})", listing},
      {R"({"model":"16ie"})", listing},
      {R"({"fuelType":true})", listing},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.parses(c.text)) << c.text;
}

// A record with a few damaged members is read member by member: what holds a value of its
// field's kind is kept, the rest keep the base record's value and are named.
TEST(RecordJson, DamagedMembersAreNamedAndTheRestIsKept) {
  GameData base;
  base.unlockedParking = 1;
  auto progress = ReadRecord<GameData>(R"({"playerMoney":1500,"unlockedParking":"x","isCity":1,"skillLevel":3})", base);
  ASSERT_TRUE(progress.record);
  EXPECT_FALSE(progress.Clean());
  EXPECT_EQ(progress.record->playerMoney, 1500);
  EXPECT_EQ(progress.record->skillLevel, 3);
  EXPECT_EQ(progress.record->unlockedParking, 1);
  EXPECT_FALSE(progress.record->isCity);
  EXPECT_EQ(progress.badMembers, (std::vector<std::string>{"unlockedParking", "isCity"}));
  EXPECT_EQ(progress.Problem(), "wrong value for unlockedParking, isCity");

  auto cars = ReadRecord<CarData>(R"({"carDatas":[7,{"rm":2,"rims":[true,"yes",true],"sp":[]}]})");
  ASSERT_TRUE(cars.record);
  ASSERT_EQ(cars.record->carDatas.size(), 2u);
  EXPECT_EQ(cars.record->carDatas[0], CarDataSlots{});
  EXPECT_EQ(cars.record->carDatas[1].rm, 2);
  EXPECT_EQ(cars.record->carDatas[1].rims, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(cars.badMembers, (std::vector<std::string>{"carDatas[0]", "carDatas[1].sp", "carDatas[1].rims"}));

  auto listing = ReadRecord<FirstCarFeatures>(R"({"model":"_99","year":1996})");
  ASSERT_TRUE(listing.record);
  EXPECT_EQ(listing.record->year, 1996);
  EXPECT_EQ(listing.badMembers, std::vector<std::string>{"model"});
}

TEST(RecordJson, TextsNoRecordCanBeAreRefusedWhole) {
  const std::string deep = std::string(kMaxStoredNesting + 4, '[') + std::string(kMaxStoredNesting + 4, ']');
  std::string longArray = "[0";
  for (std::size_t k = 0; k < kMaxStoredArray; ++k) longArray += ",0";
  longArray += "]";
  struct Case {
    std::string text, refusal;
  };
  const Case cases[] = {
      {"", "not JSON"},
      {"{\"playerMoney\":", "not JSON"},
      {"17", "not a JSON object"},
      {"{\"a\":" + deep + "}", "nested"},
      {"{\"unknown\":" + longArray + "}", "more than 256 entries"},
      {"{\"a\":{\"b\":" + longArray + "}}", "more than 256 entries"},
  };
  for (const Case& c : cases) {
    auto read = ReadRecord<GameData>(c.text);
    EXPECT_FALSE(read.record) << c.text.substr(0, 40);
    EXPECT_NE(read.refusal.find(c.refusal), std::string::npos) << read.refusal;
    EXPECT_FALSE(ParseRecord<CarData>(c.text));
  }
}

TEST(RecordJson, AnEnumerationValueWithoutANameIsWrittenAsItsNumber) {
  FirstCarFeatures listing;
  listing.model = static_cast<Enums::CarModel>(9);
  const std::string json = ToJson(listing);
  EXPECT_EQ(json.substr(0, 11), R"({"model":9,)");
  EXPECT_EQ(ParseRecord<FirstCarFeatures>(json)->model, listing.model);
}

}  // namespace
}  // namespace game

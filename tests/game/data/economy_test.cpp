#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/culture.h"
#include "engine/platform/localization.h"
#include "game/data/car_data_asset.h"
#include "game/data/const.h"
#include "game/data/record_json.h"
#include "game/data/save_fixture.h"
#include "game/data/utils_economy.h"

namespace game {
namespace {

using testing::IsEmpty;

class EconomyTest : public SaveFixture {
 protected:
  void SetUp() override {
    SaveFixture::SetUp();
    save = NewManager();
  }
  CarDataSlots& Car() { return save->carData->carDatas[0]; }
  SaveManager* save = nullptr;
};

TEST_F(EconomyTest, BuyingWithTheExactBalanceLeavesZeroAndWritesBothRecords) {
  engine::ScopedCulture english(engine::Culture::English());
  engine::ui::Text* money = NewMoneyText();
  auto* buyPart = engine::GameObject::Create("buyPart");
  UIManager::instance->buyPart = buyPart;
  save->playerMoney = 2500;

  Utils::BuySomething(CarParts::HOOD, 0, 2500, 3);

  EXPECT_EQ(save->PlayerMoney(), 0);
  EXPECT_EQ(money->text, "0");
  EXPECT_EQ(money->color, engine::Color::FromBytes(255, 0, 0));  // the falling animation
  EXPECT_FALSE(buyPart->activeSelf());
  EXPECT_EQ(Car().hd, 3);
  EXPECT_TRUE(save->IsHood(0, 3));
  EXPECT_EQ(ParseRecord<GameData>(Stored(Const::GAME_DATA_FILE))->playerMoney, 0);
  EXPECT_EQ(ParseRecord<CarData>(Stored(Const::CAR_DATA_FILE)), *save->carData);
}

TEST_F(EconomyTest, BuyingTrustsTheCallerWithTheBalance) {
  save->playerMoney = 100;
  Utils::BuySomething(CarParts::STICKER, 0, 400, 8);
  EXPECT_EQ(save->playerMoney, -300);
  EXPECT_EQ(Car().st, 8);
}

TEST_F(EconomyTest, AnUnknownKindTakesTheMoneyButChangesNoPart) {
  save->playerMoney = 100;
  Utils::BuySomething(static_cast<CarParts>(12), 0, 40, 1);
  EXPECT_EQ(save->playerMoney, 60);
  EXPECT_EQ(*save->carData, FirstRunCarData());
  EXPECT_EQ(ParseRecord<GameData>(Stored(Const::GAME_DATA_FILE))->playerMoney, 60);
}

TEST_F(EconomyTest, FreeGrantAndUnlockAllWriteNothing) {
  save->playerMoney = 700;
  Utils::GetFreeSomething(CarParts::RIM, 0, 4);
  EXPECT_EQ(Car().rm, 4);
  EXPECT_TRUE(save->IsRim(0, 4));
  EXPECT_FALSE(save->IsRim(0, 3));

  Utils::UnlockAllParts(0);
  for (CarParts kind : kAllCarParts) {
    const OwnershipFlags& flags = *SlotOf(Car(), kind)->owned;
    ASSERT_TRUE(flags);
    for (std::size_t i = 0; i < flags->size(); ++i) EXPECT_TRUE(save->IsOwnedPart(kind, 0, static_cast<int>(i)));
  }
  EXPECT_EQ(Car().rm, 4);  // selections untouched
  EXPECT_EQ(Car().sp, 0);
  EXPECT_EQ(save->playerMoney, 700);
  EXPECT_THAT(FileNames(), IsEmpty());

  // The change reaches the device with the next car-record save.
  ASSERT_TRUE(save->SaveCars());
  EXPECT_EQ(ParseRecord<CarData>(Stored(Const::CAR_DATA_FILE)), *save->carData);
}

TEST_F(EconomyTest, CarsThatDoNotExistAreLeftAlone) {
  LogCapture log;
  Utils::GetFreeSomething(CarParts::RIM, 1, 4);
  Utils::UnlockAllParts(-1);
  EXPECT_TRUE(log.Mentions("there is no car 1"));
  EXPECT_EQ(*save->carData, FirstRunCarData());
}

TEST(EnumTexts, EachValueHasItsDisplayText) {
  using M = Enums::CarModel;
  using H = Enums::HorsePower;
  using C = Enums::EngineCapacity;
  const std::pair<std::string, std::string> cases[] = {
      {Utils::GetCarModel(M::_14), "1.4"},
      {Utils::GetCarModel(M::_14ie), "1.4 ie"},
      {Utils::GetCarModel(M::_16), "1.6"},
      {Utils::GetCarModel(M::_16ie), "1.6 ie"},
      {Utils::GetCarModel(M::S), "S"},
      {Utils::GetCarModel(static_cast<M>(5)), "1.6 ie"},
      {Utils::GetCarModel(static_cast<M>(-1)), "1.6 ie"},
      {Utils::GetHorsePower(H::_51_71), "51 - 71 hp"},
      {Utils::GetHorsePower(H::_71), "71 hp"},
      {Utils::GetHorsePower(H::_80), "80 hp"},
      {Utils::GetHorsePower(H::_83), "83 hp"},
      {Utils::GetHorsePower(static_cast<H>(4)), "83 hp"},
      {Utils::GetEngineCapacity(C::_1372), "1372 cc"},
      {Utils::GetEngineCapacity(C::_1581), "1581 cc"},
      {Utils::GetEngineCapacity(C::_1601_1800), "1601-1800 cc"},
      {Utils::GetEngineCapacity(static_cast<C>(7)), "1601-1800 cc"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

class SkillNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    std::map<std::string, std::string, std::less<>> english;
    for (const char* key : {"beginner", "amateur", "disciple", "rookie", "driftking", "f1racer", "pilot", "master"}) {
      english[key] = std::string("EN ") + key;
    }
    engine::Localization::Instance()->SetTexts("English", english);
    engine::Localization::Instance()->SetTexts("Turkish", {{"master", "Usta"}});
    text = engine::GameObject::Create("name")->AddComponent<engine::ui::Text>();
  }
  void TearDown() override { engine::World::Get().Reset(); }
  engine::ui::Text* text = nullptr;
};

TEST_F(SkillNameTest, EachRankWritesItsLocalisedNameInItsColour) {
  struct Case {
    int rank;
    const char* text;
    int r, g, b;
  };
  const Case cases[] = {
      {0, "EN beginner", 255, 140, 140}, {1, "EN amateur", 255, 175, 140},  {2, "EN disciple", 255, 200, 140},
      {3, "EN rookie", 255, 220, 140},   {4, "EN driftking", 255, 255, 140}, {5, "EN f1racer", 220, 255, 140},
      {6, "EN pilot", 200, 255, 140},    {7, "EN master", 0, 255, 0},
  };
  for (const Case& c : cases) {
    Utils::GetSkillName(c.rank, text);
    EXPECT_EQ(text->text, c.text);
    EXPECT_EQ(text->color, engine::Color::FromBytes(c.r, c.g, c.b, 255)) << c.rank;
  }
  EXPECT_EQ(text->color, engine::Color(0, 1, 0, 1));  // the top rank is pure green

  ASSERT_TRUE(engine::Localization::Instance()->SetLanguage("Turkish"));
  Utils::GetSkillName(7, text);
  EXPECT_EQ(text->text, "Usta");
}

TEST_F(SkillNameTest, RanksOutsideTheLadderLeaveTheText) {
  text->text = "kept";
  text->color = engine::Color::FromBytes(1, 2, 3);
  for (int rank : {-1, 8, 100}) {
    Utils::GetSkillName(rank, text);
    EXPECT_EQ(text->text, "kept");
    EXPECT_EQ(text->color, engine::Color::FromBytes(1, 2, 3));
  }
}

}  // namespace
}  // namespace game

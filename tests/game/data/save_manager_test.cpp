#include "game/data/save_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/scene.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/culture.h"
#include "engine/platform/files.h"
#include "game/data/car_data_asset.h"
#include "game/data/const.h"
#include "game/data/record_json.h"
#include "game/data/save_fixture.h"

namespace game {
namespace {

using testing::IsEmpty;

constexpr const char* kProgress =
    R"({"ownedCarIndex":0,"playerMoney":1500,"skillLevel":2,"unlockedParking":7,"unlockedSlalom":3,)"
    R"("unlockedDrift":1,"isRemovedAds":false,"isAirport":true,"isCity":false,"isPurchasedAllParts":true})";

// The live values that stand for a GameData, for comparing a manager's state with a record.
GameData LiveProgress(const SaveManager& m) {
  return {static_cast<std::uint8_t>(m.ownedCarIndex),
          m.playerMoney,
          m.skillLevel,
          m.unlockedParking,
          m.unlockedSlalom,
          m.unlockedDrift,
          m.isRemovedAds,
          m.isAirport,
          m.isCity,
          m.isPurchasedAllParts};
}

std::vector<bool> Flags(std::initializer_list<bool> flags) { return flags; }

using SaveManagerTest = SaveFixture;

TEST_F(SaveManagerTest, FirstRunGivesFirstRunValuesAndWritesNothing) {
  SaveManager* m = NewManager();
  EXPECT_EQ(SaveManager::instance.get(), m);
  EXPECT_EQ(LiveProgress(*m), SaveManager::FirstRunGameData());
  EXPECT_EQ(m->unlockedParking, 1);
  EXPECT_EQ(m->unlockedSlalom, 1);
  EXPECT_EQ(m->unlockedDrift, 1);
  EXPECT_EQ(m->PlayerMoney(), 0);
  EXPECT_EQ(*m->carData, FirstRunCarData());
  Frame();
  Frame();
  EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(SaveManagerTest, StoredProgressLoadsIntoTheLiveFields) {
  Put(Const::GAME_DATA_FILE, kProgress);
  SaveManager* m = NewManager();
  EXPECT_EQ(LiveProgress(*m), *ParseRecord<GameData>(kProgress));
  EXPECT_EQ(m->gd, *ParseRecord<GameData>(kProgress));
}

TEST_F(SaveManagerTest, ProgressFromBeforeThePurchaseFlagLoadsWithItFalse) {
  Put(Const::GAME_DATA_FILE,
      R"({"ownedCarIndex":0,"playerMoney":900,"skillLevel":1,"unlockedParking":4,"unlockedSlalom":2,)"
      R"("unlockedDrift":3,"isRemovedAds":true,"isAirport":false,"isCity":true})");
  SaveManager* m = NewManager();
  EXPECT_EQ(m->playerMoney, 900);
  EXPECT_EQ(m->unlockedDrift, 3);
  EXPECT_TRUE(m->isRemovedAds);
  EXPECT_TRUE(m->isCity);
  EXPECT_FALSE(m->isPurchasedAllParts);
}

TEST_F(SaveManagerTest, TwoSavesDifferOnDiskAndReadBackTheSame) {
  SaveManager* m = NewManager();
  m->playerMoney = 4200;
  m->skillLevel = 5;
  m->unlockedSlalom = 9;
  m->isAirport = true;
  m->ownedCarIndex = 300;  // kept in 8 bits when stored
  OwnAndSelect(m->carData->carDatas[0], CarParts::RIM, 5);

  std::string files[2][2];
  for (auto& pair : files) {
    ASSERT_TRUE(m->SaveGameData());
    ASSERT_TRUE(m->SaveCars());
    SaveManager::FlushSaves();
    pair[0] = engine::files::ReadText(scratch / "gd").value_or("");
    pair[1] = engine::files::ReadText(scratch / "cd").value_or("");
  }
  EXPECT_NE(files[0][0], files[1][0]);
  EXPECT_NE(files[0][1], files[1][1]);
  EXPECT_EQ(m->gd.ownedCarIndex, 44);

  const CarData savedCars = *m->carData;
  engine::World::Get().Reset();  // a new run: the live car data is back to its first-run contents
  ASSERT_EQ(*SharedCarDataAsset(), FirstRunCarData());
  for (const auto& pair : files) {
    engine::World::Get().Reset();
    ASSERT_TRUE(engine::files::WriteAtomic(scratch / "gd", pair[0]));
    ASSERT_TRUE(engine::files::WriteAtomic(scratch / "cd", pair[1]));
    SaveManager* again = NewManager();
    EXPECT_EQ(again->playerMoney, 4200);
    EXPECT_EQ(again->skillLevel, 5);
    EXPECT_EQ(again->unlockedSlalom, 9);
    EXPECT_TRUE(again->isAirport);
    EXPECT_EQ(again->ownedCarIndex, 44);
    EXPECT_EQ(*again->carData, savedCars);
    EXPECT_EQ(again->cd, savedCars);
  }
}

TEST_F(SaveManagerTest, OldCarRecordGetsGrillZeroAndOnlyTheFirstGrill) {
  auto json = engine::files::ReadText(MARVEK_SOURCE_DIR "/tests/data/records/cd-without-grills.json");
  ASSERT_TRUE(json);
  Put(Const::CAR_DATA_FILE, *json);
  SharedCarDataAsset()->carDatas[0].gr = 2;  // as if the authored data selected another grill
  SaveManager* m = NewManager();
  const CarDataSlots& car = m->carData->carDatas[0];
  EXPECT_EQ(car.gr, 0);
  EXPECT_EQ(car.grills, Flags({true, false, false, false}));
  // The other kinds keep their owned selections and take the stored flags over the first entries.
  EXPECT_EQ(car.sp, 1);
  EXPECT_EQ(car.cc, 3);
  EXPECT_EQ(car.rm, 2);
  EXPECT_EQ(car.ex, 1);
  EXPECT_EQ(car.bg, 2);
  EXPECT_EQ(car.spoilers, Flags({true, true, false, false, false, false}));
  EXPECT_EQ(car.colors, Flags({true, false, false, true, false, false, false, false, false, false}));
  EXPECT_EQ(car.baggages, Flags({true, false, true, false}));
  EXPECT_TRUE(m->IsExhaust(0, 1));
  EXPECT_FALSE(m->IsGrill(0, 1));
}

TEST_F(SaveManagerTest, SelectionsWithoutOwnershipFallBackToZero) {
  // Spoiler 2 is not owned, rim 7 lies beyond the stored flags, sticker -1 is no index, hoods are
  // missing, and grill 3 is not owned; the owned colour 1 and window colour 2 stay.
  Put(Const::CAR_DATA_FILE,
      R"({"carDatas":[{"sp":2,"cc":1,"rm":7,"st":-1,"hd":1,"wc":2,"gr":3,"spoilers":[true,true,false],)"
      R"("colors":[true,true],"rims":[true,true],"stickers":[true],"windowColors":[true,false,true],)"
      R"("grills":[true,false,false,false]}]})");
  SaveManager* m = NewManager();
  const CarDataSlots& car = m->carData->carDatas[0];
  EXPECT_EQ(car.sp, 0);
  EXPECT_EQ(car.cc, 1);
  EXPECT_EQ(car.rm, 0);
  EXPECT_EQ(car.st, 0);
  EXPECT_EQ(car.hd, 0);
  EXPECT_EQ(car.wc, 2);
  EXPECT_EQ(car.gr, 0);
  EXPECT_EQ(car.hoods, FirstRunCarData().carDatas[0].hoods);  // nothing stored, nothing copied
  EXPECT_FALSE(car.iscu);
}

TEST_F(SaveManagerTest, LongerStoredArraysKeepAllTheirFlags) {
  Put(Const::CAR_DATA_FILE,
      R"({"carDatas":[{"sp":8,"gr":5,"spoilers":[true,false,false,false,false,false,false,false,true],)"
      R"("grills":[true,false,false,false,false,true]}]})");
  SaveManager* m = NewManager();
  const CarDataSlots& car = m->carData->carDatas[0];
  EXPECT_EQ(car.sp, 8);
  EXPECT_EQ(car.spoilers->size(), 9u);
  EXPECT_TRUE(m->IsSpoiler(0, 8));
  EXPECT_EQ(car.gr, 5);
  EXPECT_TRUE(m->IsGrill(0, 5));
  EXPECT_FALSE(m->IsSpoiler(0, 9));
  EXPECT_FALSE(m->IsSpoiler(1, 0));
}

// The files set aside beside the records, by the record they came from.
std::vector<std::filesystem::path> SetAside(const std::filesystem::path& dir, const std::string& id) {
  std::vector<std::filesystem::path> found;
  for (auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().filename().string().starts_with(id + ".unreadable-")) found.push_back(entry.path());
  }
  return found;
}

// A progress file that is no record at all (does not decode, or decodes to text that is not a
// progress object) gives first-run progress; the file is set aside untouched, never overwritten.
TEST_F(SaveManagerTest, BrokenProgressGivesFirstRunValuesAndIsSetAside) {
  struct Case {
    const char* name;
    bool encrypted;  // a readable record file whose JSON is broken, else a file that does not decode
    std::string content;
    const char* logged;
  };
  const Case cases[] = {
      {"not base64", false, "\xEF\xBB\xBF###", "unreadable"},
      {"truncated", false, "", "unreadable"},
      {"not json", true, "{\"playerMoney\":15", "not JSON"},
      {"not an object", true, "[1500,7]", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Get().Reset();
    std::filesystem::remove_all(scratch.Path());
    std::filesystem::create_directories(scratch.Path());
    if (c.encrypted) {
      Put(Const::GAME_DATA_FILE, c.content);
    } else if (std::string(c.name) == "truncated") {
      Put(Const::GAME_DATA_FILE, kProgress);
      auto file = *engine::files::ReadText(scratch / "gd");
      ASSERT_TRUE(engine::files::WriteAtomic(scratch / "gd", file.substr(0, file.size() / 2)));
    } else {
      ASSERT_TRUE(engine::files::WriteAtomic(scratch / "gd", c.content));
    }
    const std::string bytes = *engine::files::ReadText(scratch / "gd");
    LogCapture log;
    SaveManager* m = NewManager();
    EXPECT_EQ(LiveProgress(*m), SaveManager::FirstRunGameData());
    EXPECT_TRUE(log.Mentions(c.logged)) << testing::PrintToString(log.lines);
    EXPECT_TRUE(log.Mentions((scratch / "gd").string())) << testing::PrintToString(log.lines);
    EXPECT_FALSE(engine::files::Exists(scratch / "gd"));
    auto aside = SetAside(scratch.Path(), "gd");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::files::ReadText(aside[0]), bytes);
    ASSERT_TRUE(m->SaveGameData());
    EXPECT_EQ(engine::files::ReadText(aside[0]), bytes);
  }
}

// One member of the wrong kind costs that member only: the player's money and unlock counters
// survive, the damaged file is kept as a copy, and a clean record holding what was read replaces
// it at once (so the next start finds the progress too).
TEST_F(SaveManagerTest, ProgressWithAWrongTypedMemberKeepsEverythingElse) {
  struct Case {
    const char* name;
    const char* json;
    GameData expected;
  };
  GameData firstRun = SaveManager::FirstRunGameData();
  GameData flagBad = *ParseRecord<GameData>(kProgress);
  flagBad.isAirport = false;
  GameData moneyBad = *ParseRecord<GameData>(kProgress);
  moneyBad.playerMoney = 0;
  GameData counterBad = *ParseRecord<GameData>(kProgress);
  counterBad.unlockedSlalom = firstRun.unlockedSlalom;
  const Case cases[] = {
      {"number for a flag",
       R"({"ownedCarIndex":0,"playerMoney":1500,"skillLevel":2,"unlockedParking":7,"unlockedSlalom":3,)"
       R"("unlockedDrift":1,"isRemovedAds":false,"isAirport":1,"isCity":false,"isPurchasedAllParts":true})",
       flagBad},
      {"text for money",
       R"({"ownedCarIndex":0,"playerMoney":"rich","skillLevel":2,"unlockedParking":7,"unlockedSlalom":3,)"
       R"("unlockedDrift":1,"isRemovedAds":false,"isAirport":true,"isCity":false,"isPurchasedAllParts":true})",
       moneyBad},
      {"counter out of range",
       R"({"ownedCarIndex":0,"playerMoney":1500,"skillLevel":2,"unlockedParking":7,"unlockedSlalom":1e99,)"
       R"("unlockedDrift":1,"isRemovedAds":false,"isAirport":true,"isCity":false,"isPurchasedAllParts":true})",
       counterBad},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Get().Reset();
    std::filesystem::remove_all(scratch.Path());
    std::filesystem::create_directories(scratch.Path());
    Put(Const::GAME_DATA_FILE, c.json);
    const std::string bytes = *engine::files::ReadText(scratch / "gd");

    LogCapture log;
    SaveManager* m = NewManager();
    EXPECT_EQ(LiveProgress(*m), c.expected);
    EXPECT_TRUE(log.Mentions((scratch / "gd").string())) << testing::PrintToString(log.lines);
    auto aside = SetAside(scratch.Path(), "gd");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(engine::files::ReadText(aside[0]), bytes);
    EXPECT_EQ(ParseRecord<GameData>(Stored(Const::GAME_DATA_FILE)), c.expected);

    // The next start reads the progress back cleanly.
    engine::World::Get().Reset();
    EXPECT_EQ(LiveProgress(*NewManager()), c.expected);
    EXPECT_EQ(SetAside(scratch.Path(), "gd").size(), 1u);
  }
}

TEST_F(SaveManagerTest, CarRecordWithABadFlagKeepsTheOtherPartsAndACopy) {
  Put(Const::CAR_DATA_FILE,
      R"({"carDatas":[{"iscu":false,"sp":2,"cc":1,"rm":"three","st":0,"hd":0,"ex":0,"bg":0,"wc":0,"gr":0,)"
      R"("spoilers":[true,false,true,0,false,false],"colors":[true,true,false,false,false,false,false,false,false,false],)"
      R"("rims":[true,false,false,true,false,false,false,false]}]})");
  const std::string bytes = *engine::files::ReadText(scratch / "cd");
  SaveManager* m = NewManager();
  const CarDataSlots& car = m->carData->carDatas[0];
  EXPECT_EQ(car.sp, 2);
  EXPECT_TRUE(m->IsSpoiler(0, 2));
  EXPECT_FALSE(m->IsSpoiler(0, 3));  // the damaged flag reads as not owned
  EXPECT_EQ(car.cc, 1);
  EXPECT_TRUE(m->IsCarColor(0, 1));
  EXPECT_TRUE(m->IsRim(0, 3));
  EXPECT_EQ(car.rm, 0);
  auto aside = SetAside(scratch.Path(), "cd");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(engine::files::ReadText(aside[0]), bytes);
  EXPECT_EQ(ParseRecord<CarData>(Stored(Const::CAR_DATA_FILE)), *m->carData);
}

TEST_F(SaveManagerTest, BrokenCarRecordKeepsTheFirstRunCarData) {
  for (bool encrypted : {true, false}) {
    SCOPED_TRACE(encrypted);
    engine::World::Get().Reset();
    if (encrypted) {
      Put(Const::CAR_DATA_FILE, R"({"carDatas":[{"sp":1}])");
    } else {
      ASSERT_TRUE(engine::files::WriteAtomic(scratch / "cd", "garbage"));
    }
    LogCapture log;
    SaveManager* m = NewManager();
    EXPECT_EQ(*m->carData, FirstRunCarData());
    EXPECT_TRUE(log.Mentions("first-run car data is kept"));
    EXPECT_FALSE(engine::files::Exists(scratch / "cd"));
  }
  EXPECT_EQ(SetAside(scratch.Path(), "cd").size(), 2u);
}

// A record whose arrays are far longer than any catalogue is refused whole and set aside, rather
// than kept in memory and written back at every save.
TEST_F(SaveManagerTest, RecordsWithArraysFarBeyondTheCatalogueAreRefused) {
  auto flags = [](std::size_t n) {
    std::string text = "[true";
    for (std::size_t k = 1; k < n; ++k) text += ",false";
    return text + "]";
  };
  auto cars = [](std::size_t n) {
    std::string text = "[{}";
    for (std::size_t k = 1; k < n; ++k) text += ",{}";
    return text + "]";
  };
  Put(Const::CAR_DATA_FILE, R"({"carDatas":[{"sp":0,"spoilers":)" + flags(kMaxStoredArray + 1) + "}]}");
  SaveManager* m = NewManager();
  EXPECT_EQ(*m->carData, FirstRunCarData());
  EXPECT_FALSE(engine::files::Exists(scratch / "cd"));
  EXPECT_EQ(SetAside(scratch.Path(), "cd").size(), 1u);

  engine::World::Get().Reset();
  Put(Const::CAR_DATA_FILE, R"({"carDatas":)" + cars(kMaxStoredArray + 1) + "}");
  EXPECT_EQ(*NewManager()->carData, FirstRunCarData());
  EXPECT_EQ(SetAside(scratch.Path(), "cd").size(), 2u);

  // The longest array allowed still loads.
  engine::World::Get().Reset();
  Put(Const::CAR_DATA_FILE, R"({"carDatas":[{"sp":0,"spoilers":)" + flags(kMaxStoredArray) + "}]}");
  EXPECT_EQ(NewManager()->carData->carDatas[0].spoilers->size(), kMaxStoredArray);
  EXPECT_TRUE(engine::files::Exists(scratch / "cd"));
}

// Saving leaves the writing to the background writer; going to the background finishes every
// pending write, without anyone reading the records.
TEST_F(SaveManagerTest, SavesAreWrittenInTheBackgroundAndFinishedOnPause) {
  SaveManager* m = NewManager();
  for (int k = 1; k <= 20; ++k) {
    m->playerMoney = k;
    ASSERT_TRUE(m->SaveGameData());
    ASSERT_TRUE(m->SaveCars());
  }
  engine::World::Get().SendApplicationPause(true);
  EXPECT_EQ(engine::BackgroundWriter::Shared().Pending(), 0u);
  EXPECT_EQ(FileNames(), (std::vector<std::string>{"cd", "gd"}));
  EXPECT_EQ(ParseRecord<GameData>(Stored(Const::GAME_DATA_FILE))->playerMoney, 20);
}

TEST_F(SaveManagerTest, StartRemovesTemporaryFilesOfKilledSaves) {
  Put(Const::GAME_DATA_FILE, kProgress);
  ASSERT_TRUE(engine::files::WriteAtomic(scratch / "gd.tmp-Zq81xP", "half a save"));
  ASSERT_TRUE(engine::files::WriteAtomic(scratch / "preferences.json.tmp-aaaaaa", "{"));
  SaveManager* m = NewManager();
  EXPECT_EQ(m->playerMoney, 1500);
  EXPECT_EQ(FileNames(), std::vector<std::string>{"gd"});
}

TEST_F(SaveManagerTest, MoneyTextFollowsTheBalanceWithAnimationOnlyOnChange) {
  engine::ScopedCulture english(engine::Culture::English());
  engine::ui::Text* text = NewMoneyText();
  SaveManager* m = NewManager();
  const engine::Color white = engine::Color::White();
  const engine::Color green = engine::Color::FromBytes(50, 255, 0);
  const engine::Color red = engine::Color::FromBytes(255, 0, 0);

  m->PlayerMoney(1234567);
  EXPECT_EQ(m->PlayerMoney(), 1234567);
  EXPECT_EQ(text->text, "1,234,567");
  EXPECT_EQ(text->color, green);

  text->color = white;
  text->text = "stale";
  m->PlayerMoney(1234567);
  EXPECT_EQ(text->text, "1,234,567");
  EXPECT_EQ(text->color, white);

  m->PlayerMoney(-5000);
  EXPECT_EQ(text->text, "-5,000");
  EXPECT_EQ(text->color, red);

  engine::ScopedCulture turkish(engine::Culture::Turkish());
  m->PlayerMoney(1500);
  EXPECT_EQ(text->text, "1.500");
}

TEST_F(SaveManagerTest, EveryWriteOfTheBalanceRaisesTheMoneyEvent) {
  SaveManager* m = NewManager();
  std::vector<std::pair<std::int32_t, std::int32_t>> seen;
  auto token = SaveManager::OnMoneyChanged.Subscribe([&](std::int32_t from, std::int32_t to) { seen.emplace_back(from, to); });
  m->PlayerMoney(70);
  m->PlayerMoney(70);
  m->AddMoney(-100);
  SaveManager::OnMoneyChanged.Unsubscribe(token);
  const std::vector<std::pair<std::int32_t, std::int32_t>> expected{{0, 70}, {70, 70}, {70, -30}};
  EXPECT_EQ(seen, expected);
}

// Every addition to the balance stops at the 32-bit limits: a reward paid to a balance near the
// top leaves it at the top, never negative.
TEST_F(SaveManagerTest, AddingMoneySaturatesAtTheLimits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  SaveManager* m = NewManager();
  m->playerMoney = kMax - 100;
  m->AddMoney(3000);
  EXPECT_EQ(m->PlayerMoney(), kMax);
  m->AddMoney(std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(m->PlayerMoney(), kMax);
  m->playerMoney = kMin + 5;
  m->AddMoney(-std::int64_t{kMax});
  EXPECT_EQ(m->PlayerMoney(), kMin);
}

TEST_F(SaveManagerTest, MoneyWithoutAMoneyTextOnlyStoresTheValue) {
  SaveManager* m = NewManager();
  m->PlayerMoney(70);
  EXPECT_EQ(m->playerMoney, 70);
  auto* holder = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
  ASSERT_EQ(UIManager::instance.get(), holder);
  m->PlayerMoney(80);  // a holder without its money text
  EXPECT_EQ(m->playerMoney, 80);
  EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(SaveManagerTest, FirstFrameShowsTheBalanceWithoutAnimation) {
  engine::ScopedCulture english(engine::Culture::English());
  Put(Const::GAME_DATA_FILE, kProgress);
  engine::ui::Text* text = NewMoneyText();
  NewManager();
  EXPECT_EQ(text->text, "");
  Frame();
  EXPECT_EQ(text->text, "1,500");
  EXPECT_EQ(text->color, engine::Color::White());
}

TEST_F(SaveManagerTest, SecondManagerRemovesItselfButReappliesTheStoredCarRecord) {
  engine::ScopedCulture english(engine::Culture::English());
  SaveManager* first = NewManager();
  OwnAndSelect(first->carData->carDatas[0], CarParts::SPOILER, 3);
  ASSERT_TRUE(first->SaveCars());
  first->carData->carDatas[0].sp = 0;  // an unsaved preview
  first->playerMoney = 999;            // unsaved money stays with the surviving instance

  engine::ui::Text* text = NewMoneyText();
  SaveManager* second = NewManager();
  engine::Ref<SaveManager> secondRef(second);
  EXPECT_EQ(SaveManager::instance.get(), first);
  EXPECT_EQ(second->carData, first->carData);
  EXPECT_EQ(first->carData->carDatas[0].sp, 3);
  EXPECT_EQ(second->playerMoney, 0);

  Frame();
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(SaveManager::instance.get(), first);
  EXPECT_EQ(first->playerMoney, 999);
  EXPECT_EQ(text->text, "999");
}

TEST_F(SaveManagerTest, TheInstanceSurvivesSceneLoads) {
  engine::SceneManager::Register(90, "menu", [] { NewManager(); });
  engine::SceneManager::Register(91, "level", [] {});
  engine::SceneManager::LoadScene(90);
  Frame();
  Frame();
  engine::Ref<SaveManager> first = SaveManager::instance;
  ASSERT_TRUE(first);
  for (int scene : {91, 90, 91}) {
    engine::SceneManager::LoadScene(scene);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(SaveManager::instance.get(), first.get());
    std::size_t managers = 0;
    for (engine::Scene* s : engine::World::Get().loadedScenes()) {
      for (auto& root : s->roots()) managers += root->GetComponentsInChildren<SaveManager>(true).size();
    }
    EXPECT_EQ(managers, 1u) << "after scene " << scene;
  }
}

TEST_F(SaveManagerTest, FirstCarDetailsAndEditorSaveWriteTheirRecords) {
  SaveManager* m = NewManager();
  ASSERT_TRUE(m->SaveFirstCarDetails({Enums::CarModel::_16ie, 1987, Enums::FuelType::gasAndLpg, 184500,
                                      Enums::HorsePower::_80, Enums::EngineCapacity::_1581}));
  EXPECT_EQ(Stored(Const::FIRST_CAR_DETAIL),
            engine::files::ReadText(MARVEK_SOURCE_DIR "/tests/data/records/fc.json").value_or("?"));

  m->unlockedParking = 12;
  LogCapture log;
  m->SetEditor();
  EXPECT_THAT(log.lines, testing::Contains("parking: 12"));
  EXPECT_EQ(ParseRecord<GameData>(Stored(Const::GAME_DATA_FILE))->unlockedParking, 12);
}

// Each ownership query reads its own kind's flags: only the kind owned at index 1 answers yes.
TEST_F(SaveManagerTest, EachOwnershipQueryReadsItsOwnKind) {
  struct Kind {
    const char* name;
    OwnershipFlags CarDataSlots::*flags;
    bool (SaveManager::*owned)(int, int) const;
  } const kinds[] = {
      {"spoiler", &CarDataSlots::spoilers, &SaveManager::IsSpoiler},
      {"car colour", &CarDataSlots::colors, &SaveManager::IsCarColor},
      {"rim", &CarDataSlots::rims, &SaveManager::IsRim},
      {"sticker", &CarDataSlots::stickers, &SaveManager::IsSticker},
      {"hood", &CarDataSlots::hoods, &SaveManager::IsHood},
      {"exhaust", &CarDataSlots::exhausts, &SaveManager::IsExhaust},
      {"baggage", &CarDataSlots::baggages, &SaveManager::IsBaggage},
      {"window colour", &CarDataSlots::windowColors, &SaveManager::IsWindowColor},
      {"grill", &CarDataSlots::grills, &SaveManager::IsGrill},
  };
  SaveManager* m = NewManager();
  CarDataSlots& car = m->carData->carDatas[0];
  for (const Kind& owned : kinds) {
    SCOPED_TRACE(owned.name);
    for (const Kind& kind : kinds) car.*kind.flags = std::vector<bool>(4, false);
    (*(car.*owned.flags))[1] = true;
    for (const Kind& kind : kinds) {
      EXPECT_EQ((m->*kind.owned)(0, 1), &kind == &owned) << kind.name;
      EXPECT_FALSE((m->*kind.owned)(0, 0)) << kind.name;
    }
  }
}

// The stored record's iscu stays behind when the car record loads, whichever way round it differs.
TEST_F(SaveManagerTest, LoadingTheCarRecordLeavesIscuAsAuthored) {
  const bool authored = SharedCarDataAsset()->carDatas[0].iscu;
  for (bool stored : {true, false}) {
    SCOPED_TRACE(stored ? "stored true" : "stored false");
    Put(Const::CAR_DATA_FILE, std::string(R"({"carDatas":[{"iscu":)") + (stored ? "true" : "false") +
                                  R"(,"sp":0,"spoilers":[true]}]})");
    SharedCarDataAsset()->carDatas[0].iscu = !stored;
    SaveManager* m = NewManager();
    EXPECT_EQ(m->carData->carDatas[0].iscu, !stored);
    engine::World::Get().Reset();
  }
  SharedCarDataAsset()->carDatas[0].iscu = authored;
}

}  // namespace
}  // namespace game

// The free-drive maps' rules: the start pose, the pickups drawn on the markers, collecting them,
// and the pay-out when the map is left by any route.
#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/key.h"
#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"
#include "game/data/record_json.h"
#include "game/data/scene_numbers.h"
#include "game/levels/car_crash.h"
#include "game/levels/game_manager_airport.h"
#include "game/levels/game_manager_free.h"
#include "game/levels/level_test_world.h"
#include "game/levels/money_add.h"
#include "game/levels/money_pos.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

TEST(RandomSpotOrderTest, IsAnOrderOfTheTwentySpotNumbers) {
  std::set<std::vector<std::int32_t>> seen;
  for (std::uint32_t seed = 1; seed <= 50; ++seed) {
    engine::Random::Seed(seed);
    std::vector<std::int32_t> order = RandomSpotOrder();
    seen.insert(order);
    std::sort(order.begin(), order.end());
    std::vector<std::int32_t> all(kMoneySpotCount);
    for (std::int32_t i = 0; i < kMoneySpotCount; ++i) all[static_cast<std::size_t>(i)] = i;
    ASSERT_EQ(order, all) << "seed " << seed;
  }
  // Not one fixed order: nearly every seed gives its own.
  EXPECT_GT(seen.size(), 45u);
}

TEST(PickupSpotsTest, TakesTheFirstEntriesThatNameAMarker) {
  const std::vector<std::int32_t> order{7, 19, 0, 12, 3, 18, 5};
  struct Case {
    std::size_t markers;
    std::int32_t count;
    std::vector<std::int32_t> spots;
  };
  const Case cases[] = {
      {20, 3, {7, 19, 0}},
      {25, 5, {7, 19, 0, 12, 3}},
      // Fewer markers than spot numbers: the numbers past the last marker are passed over.
      {10, 3, {7, 0, 3}},
      {10, 9, {7, 0, 3, 5}},
      {0, 3, {}},
      {20, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(PickupSpots(order, c.markers, c.count), c.spots) << c.markers << " " << c.count;
}

constexpr int kMarkers = 25;
constexpr int kMapScene = 4;

Vector3 MarkerPosition(int i) {
  // The first twenty in a row ahead of the start; the rest far away, where no pickup may stand.
  return i < kMoneySpotCount ? Vector3(10.0f * static_cast<float>(i), 0.0f, -100.0f)
                             : Vector3(5000.0f + 10.0f * static_cast<float>(i), 0.0f, -100.0f);
}

// A map scene built by hand (scene 4, and an empty menu as scene 0): the level screens, the
// floating text, `kMarkers` markers (under two groups, to show the depth-first order counts) and a
// pickup of a 2 m trigger box.
template <class Map>
class FreeDriveMapTest : public LevelTestWorld {
 protected:
  void SetUp() override {
    LevelTestWorld::SetUp();
    engine::SceneManager::Register(SceneNumbers::kMenu, "menu", [] { GameObject::Create("menu"); });
    engine::SceneManager::Register(kMapScene, "map", [this] { BuildScene(); });
  }

  void BuildScene() {
    const LevelScreens screens = BuildLevelScreens("unused");
    floatingText = Label("moneyAnim", screens.canvas);
    floatingText->gameObject()->SetActive(false);
    GameObject* spots = markerRoot = GameObject::Create("MoneyPositions");
    Transform* groups[2] = {GameObject::Create("near", spots->transform())->transform(),
                            GameObject::Create("far", spots->transform())->transform()};
    for (int i = 0; i < kMarkers; ++i) {
      GameObject* marker = GameObject::Create("spot " + std::to_string(i), groups[i < 10 ? 0 : 1]);
      marker->transform()->setLocalPosition(MarkerPosition(i));
      marker->AddComponent<MoneyPos>();
    }
    auto* map = GameObject::Create("GameManager")->AddComponent<Map>();
    WireSession(*map, screens, Cars(), TestLadder(1000));
    map->moneyAnim = floatingText;
    map->moneyPos = spots;
    map->money = [](Transform* parent) {
      GameObject* pickup = GameObject::Create("Money", parent);
      auto* box = pickup->AddComponent<engine::BoxCollider>();
      box->setSize({2, 2, 2});
      box->setIsTrigger(true);
      pickup->AddComponent<MoneyAdd>();
      return pickup;
    };
  }

  Map* Start(std::uint32_t seed = 1) {
    engine::Random::Seed(seed);
    engine::SceneManager::LoadScene(kMapScene);
    Frames(2);  // woken, then the first frame placed the pickups
    EXPECT_NE(Map::instance.get(), nullptr);
    return Map::instance;
  }

  static std::vector<MoneyAdd*> Pickups() {
    std::vector<MoneyAdd*> found;
    for (engine::Scene* scene : engine::World::Get().loadedScenes()) {
      for (const auto& root : scene->roots()) {
        if (auto* pickup = root->GetComponent<MoneyAdd>()) found.push_back(pickup);
      }
    }
    return found;
  }

  engine::Rigidbody* Car() const { return Map::instance->currentCar->gameObject()->template GetComponent<engine::Rigidbody>(); }

  // Puts the car on `at` for a frame, then back at the start for a frame.
  void TouchWithCar(const Vector3& at) {
    Car()->transform()->setPosition(at);
    Frames(2);
    Car()->transform()->setPosition(Map::Rules().start.position);
    Frames(2);
  }

  // Drives through `count` of the pickups.
  void Collect(int count) {
    std::vector<MoneyAdd*> pickups = Pickups();
    ASSERT_GE(static_cast<int>(pickups.size()), count);
    for (int i = 0; i < count; ++i) TouchWithCar(pickups[static_cast<std::size_t>(i)]->transform()->position());
    ASSERT_EQ(Map::instance->CollectedMoney(), count);
  }

  static GameData StoredProgress() {
    engine::RecordLoad load = SaveManager::Store().Load(Const::GAME_DATA_FILE);
    if (load.status != engine::RecordLoadStatus::Ok) return GameData{};
    return ParseRecord<GameData>(load.json).value_or(GameData{});
  }

  engine::ui::Text* floatingText = nullptr;
  GameObject* markerRoot = nullptr;
};

using Maps = ::testing::Types<GameManagerAirport, GameManagerFree>;
TYPED_TEST_SUITE(FreeDriveMapTest, Maps);

TYPED_TEST(FreeDriveMapTest, CarStandsAtTheMapsStartFacingMinusXWithoutACrashDetector) {
  TypeParam* map = this->Start();
  const StartPose start = TypeParam::Rules().start;
  engine::Rigidbody* car = this->Car();
  EXPECT_NEAR(glm::distance(car->position(), start.position), 0.0f, 1e-3f);
  const Vector3 forward = car->transform()->forward();
  EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
  EXPECT_NEAR(forward.z, 0.0f, 1e-4f);
  EXPECT_EQ(car->gameObject()->GetComponentInChildren<CarCrash>(true), nullptr);
  EXPECT_EQ(map->carPos, start.position);
  EXPECT_TRUE(map->updateControl);
}

TYPED_TEST(FreeDriveMapTest, PickupsStandOnDistinctSpotsOfTheFirstTwentyMarkersInTheirCountRange) {
  const FreeMapRules rules = TypeParam::Rules();
  std::set<std::size_t> counts;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    this->Start(seed);
    const std::vector<MoneyAdd*> pickups = this->Pickups();
    counts.insert(pickups.size());
    ASSERT_GE(static_cast<int>(pickups.size()), rules.minPickups) << "seed " << seed;
    ASSERT_LE(static_cast<int>(pickups.size()), rules.maxPickups) << "seed " << seed;
    std::set<int> spots;
    for (MoneyAdd* pickup : pickups) {
      const Vector3 at = pickup->transform()->position();
      int spot = -1;
      for (int i = 0; i < kMarkers; ++i) {
        if (glm::distance(at, MarkerPosition(i)) < 1e-3f) spot = i;
      }
      ASSERT_GE(spot, 0) << "a pickup off every marker, seed " << seed;
      ASSERT_LT(spot, kMoneySpotCount) << "a pickup on a marker past the twentieth, seed " << seed;
      EXPECT_EQ(pickup->transform()->rotation(), engine::Quaternion(1, 0, 0, 0));
      spots.insert(spot);
    }
    ASSERT_EQ(spots.size(), pickups.size()) << "two pickups share a spot, seed " << seed;
    // The stored order is the one the pickups were placed by.
    const std::vector<std::int32_t>& order = TypeParam::instance->randomMoney;
    ASSERT_EQ(order.size(), static_cast<std::size_t>(kMoneySpotCount));
    for (std::size_t i = 0; i < pickups.size(); ++i) EXPECT_TRUE(spots.count(order[i])) << "seed " << seed;
  }
  // Every count of the range turns up, the lowest and the highest included.
  EXPECT_EQ(counts.size(), static_cast<std::size_t>(rules.maxPickups - rules.minPickups + 1));
}

TYPED_TEST(FreeDriveMapTest, AMapWithoutMarkersHasNoPickups) {
  // Markers on an inactive group are not found.
  engine::SceneManager::Register(kMapScene, "map", [this] {
    this->BuildScene();
    this->markerRoot->SetActive(false);
  });
  this->Start();
  EXPECT_TRUE(this->Pickups().empty());
  EXPECT_EQ(TypeParam::instance->randomMoney.size(), static_cast<std::size_t>(kMoneySpotCount));
}

TYPED_TEST(FreeDriveMapTest, APickupCountsOnceHidesItselfAndPlaysTheFloatingText) {
  TypeParam* map = this->Start();
  MoneyAdd* pickup = this->Pickups().front();
  const Vector3 at = pickup->transform()->position();
  EXPECT_TRUE(pickup->once);
  this->Car()->transform()->setPosition(at);
  this->Frames(2);
  EXPECT_EQ(map->CollectedMoney(), 1);
  EXPECT_FALSE(pickup->once);
  EXPECT_FALSE(pickup->gameObject()->activeSelf());
  EXPECT_TRUE(this->floatingText->gameObject()->activeSelf());
  // The text rises and fades over a second, then hides.
  this->Seconds(1.2f);
  EXPECT_FALSE(this->floatingText->gameObject()->activeSelf());
  // Back off it and on it again: nothing more.
  this->TouchWithCar(at);
  EXPECT_EQ(map->CollectedMoney(), 1);
}

TYPED_TEST(FreeDriveMapTest, LeavingPaysAThousandAPickupOnceAndSaves) {
  // Each route out of the map: the main menu, a restart (the map loads again), the next level.
  enum class Route { MainMenu, Restart, NextLevel };
  SaveManager* save = this->NewSave(1, 1);
  save->playerMoney = 500;
  for (Route route : {Route::MainMenu, Route::Restart, Route::NextLevel}) {
    const std::int32_t before = save->playerMoney;
    TypeParam* map = this->Start();
    this->Collect(2);
    EXPECT_EQ(save->playerMoney, before) << "paid before the map was left";
    if (route == Route::MainMenu) map->MainMenu();
    if (route == Route::Restart) map->Restart();
    if (route == Route::NextLevel) map->NextLevel();
    this->Frames(3);
    EXPECT_EQ(save->playerMoney, before + 2000) << static_cast<int>(route);
    EXPECT_EQ(this->StoredProgress().playerMoney, before + 2000) << static_cast<int>(route);
    if (route == Route::Restart) {
      // The map came back with nothing collected; leaving it now pays nothing more.
      ASSERT_NE(TypeParam::instance.get(), nullptr);
      EXPECT_EQ(TypeParam::instance->CollectedMoney(), 0);
      TypeParam::instance->MainMenu();
      this->Frames(3);
      EXPECT_EQ(save->playerMoney, before + 2000);
      EXPECT_EQ(this->StoredProgress().playerMoney, before + 2000);
    }
  }
  EXPECT_EQ(save->playerMoney, 6500);
}

TYPED_TEST(FreeDriveMapTest, TheCountIsClearedByThePayOutSoASecondDisableFindsNothingToPay) {
  SaveManager* save = this->NewSave(1, 1);
  TypeParam* map = this->Start();
  this->Collect(2);
  map->gameObject()->SetActive(false);
  EXPECT_EQ(save->playerMoney, 2000);
  EXPECT_EQ(map->CollectedMoney(), 0);
  map->gameObject()->SetActive(true);
  map->MainMenu();
  this->Frames(3);
  EXPECT_EQ(save->playerMoney, 2000);
  EXPECT_EQ(this->StoredProgress().playerMoney, 2000);
}

TYPED_TEST(FreeDriveMapTest, ClosingTheGamePaysWhatWasCollected) {
  this->NewSave(1, 1);
  this->Start();
  this->Collect(3);
  this->harness.reset();  // the game closes: every scene goes, the save manager last
  EXPECT_EQ(this->StoredProgress().playerMoney, 3000);
}

TYPED_TEST(FreeDriveMapTest, LeavingWithNothingCollectedChangesNothingAndDoesNotSave) {
  SaveManager* save = this->NewSave(1, 1);
  save->playerMoney = 700;
  TypeParam* map = this->Start();
  map->MainMenu();
  this->Frames(3);
  EXPECT_EQ(save->playerMoney, 700);
  EXPECT_FALSE(SaveManager::Store().Exists(Const::GAME_DATA_FILE));
}

TYPED_TEST(FreeDriveMapTest, TheBackKeyPausesAndNothingEndsTheVisit) {
  TypeParam* map = this->Start();
  this->Seconds(5.0f);
  EXPECT_TRUE(map->updateControl);
  EXPECT_FALSE(map->isGameEnded);
  this->harness->KeyDown(engine::kBackKey);
  this->Frames(1);
  this->harness->KeyUp(engine::kBackKey);
  this->Frames(1);
  EXPECT_TRUE(map->isBackPressed);
  EXPECT_TRUE(map->pause->activeSelf());
  map->Continue();
  this->Frames(1);
  EXPECT_FALSE(map->isBackPressed);
}

}  // namespace
}  // namespace game

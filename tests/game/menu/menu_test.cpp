#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/key.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "game/levels/level_resolution.h"
#include "game/menu/level_button.h"
#include "game/menu/level_grid.h"
#include "game/menu/level_select.h"
#include "game/menu/menu.h"
#include "game/menu/menu_overlay.h"
#include "game/menu/menu_test_world.h"
#include "game/menu/run_once_window.h"
#include "game/menu/utils_transitions.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;

// The menu scene without its sound: save manager, UI and the menu controller. Scenes 1 to 3 and
// a free-drive scene 7 are registered, each building a root object named after its number.
class MenuTest : public MenuTestWorld {
 protected:
  static constexpr int kFreeDriveScene = 7;

  void SetUp() override {
    MenuTestWorld::SetUp();
    for (int scene : {1, 2, 3, kFreeDriveScene}) {
      engine::SceneManager::Register(scene, "scene " + std::to_string(scene),
                                     [scene] { GameObject::Create("built " + std::to_string(scene)); });
    }
    save = NewSaveManager();
    ui = NewMenuUi();
  }
  void TearDown() override {
    MenuTestWorld::TearDown();
    engine::SceneManager::ClearRegistry();
    engine::Application::ClearQuitRequest();
    engine::Application::SetTargetFrameRate(engine::Application::kUnlimitedFrameRate);
  }

  // The menu of a player who has chosen a first car, after its first frame.
  Menu* StartMenu() {
    engine::Preferences::SetInt("firstCar", 1);
    Menu* menu = GameObject::Create("Menu")->AddComponent<Menu>();
    Frames(1);
    return menu;
  }

  // A fresh menu scene (over the preferences as they are) whose marketplace template makes an
  // empty window, after its first frame and the backdrop's fade.
  Menu* StartMenuWithMarketplace() {
    engine::World::Get().Reset();
    save = NewSaveManager();
    ui = NewMenuUi();
    Menu* menu = GameObject::Create("Menu")->AddComponent<Menu>();
    menu->buyFirstCar = [](engine::Transform* parent) { return GameObject::Create("marketplace", parent); };
    Frames(1);
    Seconds(0.3f);
    return menu;
  }

  bool StoredRecord(const std::string& id) const {
    SaveManager::FlushSaves();
    return std::filesystem::exists(scratch / id);
  }

  SaveManager* save = nullptr;
  UIManager* ui = nullptr;
};

TEST_F(MenuTest, FirstFrameSetsFrameRateAndShowsCounters) {
  save->unlockedParking = 4;
  save->unlockedSlalom = 2;
  save->unlockedDrift = 11;
  Menu* menu = StartMenu();
  EXPECT_EQ(engine::Application::TargetFrameRate(), 30);
  EXPECT_EQ(ui->processParking->text, "4");
  EXPECT_EQ(ui->processSlalom->text, "2");
  EXPECT_EQ(ui->processDrift->text, "11");
  EXPECT_TRUE(menu->isFirstScene);
}

TEST_F(MenuTest, FirstRunDimsTheMenuAndOpensTheMarketplace) {
  struct Case {
    bool firstCarChosen;
    bool expectMarketplace;
  };
  for (Case c : {Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(c.firstCarChosen ? "later run" : "first run");
    engine::Preferences::DeleteAll();
    if (c.firstCarChosen) engine::Preferences::SetInt("firstCar", 1);
    StartMenuWithMarketplace();
    engine::Transform* window = ui->blueBackground->parent()->Find("marketplace");
    EXPECT_EQ(window != nullptr, c.expectMarketplace);
    EXPECT_EQ(Shown(ui->blueBackground), c.expectMarketplace);
    if (c.expectMarketplace) {
      EXPECT_FLOAT_EQ(ui->blueBackground->gameObject()->GetComponent<engine::ui::Image>()->color.a, 1.0f);
      // Drawn after the backdrop, so above it.
      EXPECT_GT(window->GetSiblingIndex(), ui->blueBackground->GetSiblingIndex());
    }
  }
}

TEST_F(MenuTest, FirstRunWithoutMarketplaceTemplateStillStarts) {
  Menu* menu = GameObject::Create("Menu")->AddComponent<Menu>();
  Frames(1);
  Seconds(0.3f);
  EXPECT_TRUE(Shown(ui->blueBackground));
  EXPECT_TRUE(menu->isFirstScene);
  EXPECT_EQ(ui->processParking->text, "1");
}

TEST_F(MenuTest, BackKeyAsksToQuitFromTheMainMenuOnly) {
  Menu* menu = StartMenu();
  Harness().PressKey(engine::Key::Escape);
  EXPECT_FALSE(menu->isFirstScene);
  Seconds(0.6f);
  ASSERT_TRUE(Shown(ui->quitPopUp));
  EXPECT_FLOAT_EQ(ui->quitPopUp->anchoredPosition().y, 0.0f);

  // Pressing again while the confirmation is up does nothing; cancelling brings the menu back.
  Harness().PressKey(engine::Key::Escape);
  EXPECT_FALSE(menu->isFirstScene);
  menu->CancelQuit();
  EXPECT_TRUE(menu->isFirstScene);
  Seconds(0.5f);
  EXPECT_FALSE(Shown(ui->quitPopUp));
  EXPECT_FALSE(Shown(ui->blueBackground));

  menu->QuitGame();
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MenuTest, BackKeyDoesNothingWhileAnotherPanelIsOpen) {
  struct Case {
    const char* name;
    void (Menu::*open)();
  };
  for (Case c : {Case{"mode", &Menu::Play}, Case{"settings", &Menu::Settings}, Case{"social", &Menu::GooglePlay},
                 Case{"skill", &Menu::SkillLevel}, Case{"garage", &Menu::CustomizeMenu}}) {
    SCOPED_TRACE(c.name);
    Menu* menu = StartMenu();
    (menu->*c.open)();
    EXPECT_FALSE(menu->isFirstScene);
    Harness().PressKey(engine::Key::Escape);
    Seconds(0.6f);
    EXPECT_FALSE(Shown(ui->quitPopUp));
    engine::Destroy(menu->gameObject());
    Frames(1);
  }
}

// The first-run window is marked as a window over the menu and as one that runs once: while it
// is up the back key does nothing, and once it has finished later starts go straight to the menu.
TEST_F(MenuTest, FirstRunWindowShowsOnceAndHoldsOffTheBackKey) {
  Menu* menu = StartMenuWithMarketplace();
  engine::Transform* window = ui->blueBackground->parent()->Find("marketplace");
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->gameObject()->GetComponent<MenuOverlay>(), nullptr);
  auto* once = window->gameObject()->GetComponent<RunOnceWindow>();
  ASSERT_NE(once, nullptr);
  EXPECT_EQ(once->doneKey, Menu::kFirstRunDoneKey);

  Harness().PressKey(engine::Key::Escape);
  Seconds(0.6f);
  EXPECT_FALSE(Shown(ui->quitPopUp));
  EXPECT_TRUE(menu->isFirstScene);  // the key was not taken as opening the confirmation

  // Once the window is gone the main menu answers the key.
  once->Finish();
  engine::Destroy(window->gameObject());
  Utils::AlphaRectOff(ui->blueBackground);
  Seconds(0.3f);
  Harness().PressKey(engine::Key::Escape);
  Seconds(0.6f);
  EXPECT_TRUE(Shown(ui->quitPopUp));

  // The next start of the menu (a return from a level, or a new run) opens no window.
  EXPECT_TRUE(engine::Preferences::HasKey(Menu::kFirstRunDoneKey));
  engine::Preferences::Reload();  // as a new run reads it
  StartMenuWithMarketplace();
  EXPECT_EQ(ui->blueBackground->parent()->Find("marketplace"), nullptr);
  EXPECT_FALSE(Shown(ui->blueBackground));
}

// Any window marked as over the menu holds the back key off while it is shown, not only the
// first-run one.
TEST_F(MenuTest, BackKeyWaitsWhileAnyWindowIsOverTheMenu) {
  StartMenu();
  GameObject* window = GameObject::CreateWith<engine::ui::RectTransform>("window", ui->blueBackground->parent());
  window->AddComponent<MenuOverlay>();
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "window shown" : "window hidden");
    window->SetActive(shown);
    Harness().PressKey(engine::Key::Escape);
    Seconds(0.6f);
    EXPECT_EQ(Shown(ui->quitPopUp), !shown);
  }
}

// Pressing the back key again soon after answering No: whenever it comes, the confirmation ends
// up shown over its backdrop at full opacity (the first fade-out ends 0.4 s after No).
TEST_F(MenuTest, QuitConfirmationKeepsItsBackdropWhenBackFollowsNoQuickly) {
  for (float delay : {0.05f, 0.1f, 0.2f, 0.25f, 0.3f, 0.37f, 0.45f}) {
    SCOPED_TRACE(delay);
    Menu* menu = StartMenu();
    Harness().PressKey(engine::Key::Escape);
    Seconds(0.7f);
    menu->CancelQuit();
    Seconds(delay);
    Harness().KeyDown(engine::Key::Escape);
    Frames(1);
    Harness().KeyUp(engine::Key::Escape);
    Seconds(1.0f);
    EXPECT_TRUE(Shown(ui->quitPopUp));
    EXPECT_FLOAT_EQ(ui->quitPopUp->anchoredPosition().y, 0.0f);
    EXPECT_TRUE(Shown(ui->blueBackground));
    EXPECT_FLOAT_EQ(ui->blueBackground->gameObject()->GetComponent<engine::ui::Image>()->color.a, 1.0f);

    // And the reverse: No as soon after the back key closes both for good (the earlier fade-in
    // must not bring the confirmation up once it ends).
    Harness().PressKey(engine::Key::Escape);  // does nothing: the confirmation is up
    menu->CancelQuit();
    Seconds(0.7f);
    Harness().KeyDown(engine::Key::Escape);
    Frames(1);
    Harness().KeyUp(engine::Key::Escape);
    Seconds(delay);
    menu->CancelQuit();
    Seconds(1.0f);
    EXPECT_FALSE(Shown(ui->quitPopUp));
    EXPECT_FALSE(Shown(ui->blueBackground));
    engine::Destroy(menu->gameObject());
    Frames(1);
  }
}

TEST_F(MenuTest, MainPanelsOpenAndCloseBehindTheBackdrop) {
  Menu* menu = StartMenu();
  menu->Play();
  Seconds(0.6f);
  EXPECT_TRUE(Shown(ui->blueBackground));
  EXPECT_TRUE(Shown(ui->gameMode));
  EXPECT_FLOAT_EQ(ui->gameMode->anchoredPosition().y, 0.0f);
  menu->BackPlay();
  EXPECT_TRUE(menu->isFirstScene);
  Seconds(0.5f);
  EXPECT_FALSE(Shown(ui->gameMode));
  EXPECT_FALSE(Shown(ui->blueBackground));
}

TEST_F(MenuTest, GarageOpensAndClosesWithItsButtons) {
  Menu* menu = StartMenu();
  menu->CustomizeMenu();
  Seconds(0.6f);
  EXPECT_TRUE(Shown(ui->customize));
  EXPECT_FALSE(Shown(ui->downMenu));
  EXPECT_FALSE(Shown(ui->topLeftRect));
  EXPECT_TRUE(Shown(ui->openDoor));
  EXPECT_FLOAT_EQ(ui->openDoor->anchoredPosition().x, 10.0f);
  menu->BackCustomize();
  EXPECT_TRUE(menu->isFirstScene);
  Seconds(0.6f);
  EXPECT_TRUE(Shown(ui->downMenu));
  EXPECT_FALSE(Shown(ui->customize));
  EXPECT_TRUE(Shown(ui->topLeftRect));
  EXPECT_FLOAT_EQ(ui->topLeftRect->anchoredPosition().x, 15.0f);
  EXPECT_FALSE(Shown(ui->openBaggage));
  EXPECT_TRUE(StoredRecord("cd"));
  EXPECT_FALSE(StoredRecord("gd"));
}

TEST_F(MenuTest, LeavingGarageScreensCallsTheGarageHooks) {
  struct Case {
    const char* name;
    void (Menu::*back)();
    std::vector<std::string> calls;
    bool hidesBuyButton;
  };
  const std::vector<Case> cases{
      {"customize", &Menu::BackCustomize, {"checkDoors"}, false},
      {"spoiler", &Menu::BackSpoiler, {"setCurrentCarOnly"}, true},
      {"grill", &Menu::BackGrill, {"setCurrentCarOnly"}, true},
      {"baggage", &Menu::BackBaggage, {"closeBaggage", "setCurrentCarOnly"}, true},
      {"plate", &Menu::BackPlate, {}, false},
      {"decal", &Menu::BackDecal, {"saveDecalConfiguration", "enableCameraRotation"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Menu* menu = StartMenu();
    std::vector<std::string> calls;
    auto record = [&calls](const char* name) { return [&calls, name] { calls.push_back(name); }; };
    menu->garageHooks = {record("checkDoors"), record("setCurrentCarOnly"), record("closeBaggage"),
                         record("saveDecalConfiguration"), record("enableCameraRotation")};
    ui->buyPart->SetActive(true);
    ui->decalCanvas->SetActive(true);
    menu->isFirstScene = false;
    (menu->*c.back)();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(Shown(ui->buyPart), !c.hidesBuyButton);
    // Only leaving the garage itself brings the main menu back to the top.
    EXPECT_EQ(menu->isFirstScene, c.back == &Menu::BackCustomize);
    Seconds(0.6f);
    EXPECT_TRUE(Shown(ui->customize) || c.back == &Menu::BackCustomize);
    if (c.back == &Menu::BackDecal) {
      EXPECT_FALSE(Shown(ui->decalCanvas));
    }

    // Without hooks the same operation only moves the panels.
    menu->garageHooks = {};
    (menu->*c.back)();
    Seconds(0.6f);  // lets the panels settle before the next case
    engine::Destroy(menu->gameObject());
    Frames(1);
  }
}

// Every button operation of the menu sounds the button once, after its work; leaving the decal
// editor and quitting sound nothing.
TEST_F(MenuTest, ButtonOperationsSoundTheButtonOnce) {
  SoundManager* sound = NewSoundManager();
  auto sounds = [sound] { return engine::AudioService::Instance().OneShotCount(sound->sfxSource->sourceId()); };
  struct Case {
    const char* name;
    std::function<void(Menu*)> press;
    std::size_t sounds;
  };
  auto op = [](void (Menu::*operation)()) { return [operation](Menu* menu) { (menu->*operation)(); }; };
  const std::vector<Case> cases{
      {"Play", op(&Menu::Play), 1},
      {"CustomizeMenu", op(&Menu::CustomizeMenu), 1},
      {"Settings", op(&Menu::Settings), 1},
      {"GooglePlay", op(&Menu::GooglePlay), 1},
      {"SkillLevel", op(&Menu::SkillLevel), 1},
      {"CancelQuit", op(&Menu::CancelQuit), 1},
      {"BackPlay", op(&Menu::BackPlay), 1},
      {"BackSettings", op(&Menu::BackSettings), 1},
      {"BackGoogle", op(&Menu::BackGoogle), 1},
      {"BackSkillLevel", op(&Menu::BackSkillLevel), 1},
      {"BackCustomize", op(&Menu::BackCustomize), 1},
      {"BackSpoiler", op(&Menu::BackSpoiler), 1},
      {"BackCarColor", op(&Menu::BackCarColor), 1},
      {"BackRim", op(&Menu::BackRim), 1},
      {"BackSticker", op(&Menu::BackSticker), 1},
      {"BackHood", op(&Menu::BackHood), 1},
      {"BackExhaust", op(&Menu::BackExhaust), 1},
      {"BackWindowColor", op(&Menu::BackWindowColor), 1},
      {"BackGrill", op(&Menu::BackGrill), 1},
      {"BackBaggage", op(&Menu::BackBaggage), 1},
      {"BackPlate", op(&Menu::BackPlate), 1},
      {"BackWindowText", op(&Menu::BackWindowText), 1},
      {"BackSuspension", op(&Menu::BackSuspension), 1},
      {"BackCamber", op(&Menu::BackCamber), 1},
      {"BackDecal", op(&Menu::BackDecal), 0},
      {"back key", [this](Menu*) { Harness().PressKey(engine::Key::Escape); }, 1},
      {"SelectMode", [](Menu* menu) { menu->SelectMode(kFreeDriveScene); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ref<Menu> menu = StartMenu();
    Seconds(0.3f);
    ASSERT_EQ(sounds(), 0u);
    c.press(menu.get());
    EXPECT_EQ(sounds(), c.sounds);
    Seconds(0.6f);  // the sound ends and the panels settle
    if (menu) engine::Destroy(menu->gameObject());
    Frames(1);
  }
}

// Leaving a garage sub-panel sends that panel, and no other, down off the screen and slides the
// garage's own panel back up into view.
TEST_F(MenuTest, GarageBackOperationsCloseTheirOwnPanelAndSlideTheGarageIn) {
  using Panel = engine::Ref<engine::ui::RectTransform> UIManager::*;
  struct Case {
    const char* name;
    void (Menu::*back)();
    Panel panel;
  } const cases[] = {
      {"spoiler", &Menu::BackSpoiler, &UIManager::spoiler},
      {"car colour", &Menu::BackCarColor, &UIManager::carColor},
      {"rim", &Menu::BackRim, &UIManager::rim},
      {"sticker", &Menu::BackSticker, &UIManager::sticker},
      {"hood", &Menu::BackHood, &UIManager::hood},
      {"exhaust", &Menu::BackExhaust, &UIManager::exhaust},
      {"window colour", &Menu::BackWindowColor, &UIManager::windowColor},
      {"grill", &Menu::BackGrill, &UIManager::grill},
      {"baggage", &Menu::BackBaggage, &UIManager::baggage},
      {"plate", &Menu::BackPlate, &UIManager::plate},
      {"window text", &Menu::BackWindowText, &UIManager::windowText},
      {"suspension", &Menu::BackSuspension, &UIManager::suspension},
      {"camber", &Menu::BackCamber, &UIManager::camber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World::Get().Reset();
    save = NewSaveManager();
    ui = NewMenuUi();
    Menu* menu = StartMenu();
    engine::ui::RectTransform* open = (ui->*c.panel).get();
    open->gameObject()->SetActive(true);
    open->setAnchoredPosition({0.0f, 0.0f});
    (menu->*c.back)();
    Seconds(0.6f);
    EXPECT_FALSE(Shown(open));
    EXPECT_FLOAT_EQ(open->anchoredPosition().y, -500.0f);
    EXPECT_TRUE(Shown(ui->customize));
    EXPECT_FLOAT_EQ(ui->customize->anchoredPosition().y, 0.0f);
    for (const Case& other : cases) {
      if (other.panel == c.panel) continue;
      EXPECT_FALSE(Shown((ui->*other.panel).get())) << other.name;
      EXPECT_FLOAT_EQ((ui->*other.panel)->anchoredPosition().y, -500.0f) << other.name;
    }
  }
}

// The level grid of a mode: its levels a page at a time, finished ones ticked, the next one and
// those before it playable, the rest locked, each with the money of the list entry it plays.
class LevelGridTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    ui->levelGrid = NewPanel("levelGrid", ui->transform(), {0.0f, 500.0f}, false);
    grid = ui->levelGrid->gameObject()->AddComponent<LevelGrid>();
    // Parking: 30 entries paying 100, 101, ... (past the end the list repeats from entry 4 on);
    // slalom: 2 entries.
    std::vector<std::int32_t> parking(30);
    for (std::size_t i = 0; i < parking.size(); ++i) parking[i] = 100 + static_cast<std::int32_t>(i);
    grid->modes = {{1, "mode_parking", parking}, {2, "mode_slalom", {150, 200}}, {3, "mode_drift", {}}};
    for (int k = 0; k < LevelGrid::kPerPage; ++k) {
      GameObject* o = GameObject::CreateWith<engine::ui::RectTransform>("Level" + std::to_string(k + 1),
                                                                        ui->levelGrid);
      auto* button = o->AddComponent<LevelButton>();
      button->btn = o->AddComponent<engine::ui::Button>();
      button->lockImg = NewImage("lock", o->transform());
      button->tickImg = NewImage("tick", o->transform());
      button->numberText = GameObject::CreateWith<engine::ui::RectTransform>("number", o->transform())
                               ->AddComponent<engine::ui::Text>();
      button->rewardText = GameObject::CreateWith<engine::ui::RectTransform>("reward", o->transform())
                               ->AddComponent<engine::ui::Text>();
      grid->buttons.emplace_back(button);
    }
    grid->pageText = GameObject::CreateWith<engine::ui::RectTransform>("page", ui->levelGrid)
                         ->AddComponent<engine::ui::Text>();
  }

  // What button k shows: "" when hidden, else its number, then "L" locked, "T" ticked, "P"
  // playable, and its money.
  std::string Shows(int k) {
    LevelButton* b = grid->buttons[static_cast<std::size_t>(k)];
    if (!b->gameObject()->activeSelf()) return "";
    std::string shown = b->numberText->text;
    if (b->lockImg->gameObject()->activeSelf()) shown += " L";
    if (b->tickImg->gameObject()->activeSelf()) shown += " T";
    if (b->btn->interactable) shown += " P";
    if (b->rewardText->gameObject()->activeSelf()) shown += " " + b->rewardText->text;
    return shown;
  }

  LevelGrid* grid = nullptr;
};

TEST_F(LevelGridTest, ShowsTheModesLevelsByStateOnThePageOfTheNextLevel) {
  struct Case {
    const char* name;
    int scene;
    std::int32_t unlocked;
    std::int32_t page;       // shown first (from 0)
    std::int32_t pages;
    std::vector<std::pair<int, std::string>> buttons;  // button k and what it shows
  };
  const std::vector<Case> cases{
      {"a new player", 1, 1, 0, 2, {{0, "1 P 100"}, {1, "2 L"}, {14, "15 L"}}},
      {"level 3 next", 1, 3, 0, 2, {{0, "1 T P 100"}, {1, "2 T P 101"}, {2, "3 P 102"}, {3, "4 L"}}},
      {"level 20 next", 1, 20, 1, 2, {{0, "16 T P 115"}, {4, "20 P 119"}, {5, "21 L"}, {14, "30 L"}}},
      // Past the list's end the grid grows with the player; level 31 plays entry 4 again.
      {"past the list", 1, 32, 2, 3, {{0, "31 T P 104"}, {1, "32 P 105"}, {2, ""}}},
      {"two slalom entries", 2, 1, 0, 1, {{0, "1 P 150"}, {1, "2 L"}, {2, ""}}},
      {"slalom starts over", 2, 4, 0, 1, {{2, "3 T P 150"}, {3, "4 P 200"}, {4, ""}}},
      {"a list not read", 3, 1, 0, 1, {{0, "1 P"}, {1, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save->unlockedParking = save->unlockedSlalom = save->unlockedDrift = c.unlocked;
    grid->Show(c.scene);
    EXPECT_EQ(grid->page(), c.page);
    EXPECT_EQ(grid->PageCount(), c.pages);
    EXPECT_EQ(grid->pageText->text, std::to_string(c.page + 1) + " / " + std::to_string(c.pages));
    for (const auto& [k, shown] : c.buttons) EXPECT_EQ(Shows(k), shown) << "button " << k;
  }
}

TEST_F(LevelGridTest, PagesTurnWithinTheGridAndTheLastPossibleLevelHasItsPage) {
  save->unlockedParking = 17;
  grid->Show(1);
  EXPECT_EQ(grid->page(), 1);
  grid->NextPage();  // there is no third page
  EXPECT_EQ(grid->page(), 1);
  grid->PreviousPage();
  EXPECT_EQ(grid->page(), 0);
  EXPECT_EQ(Shows(0), "1 T P 100");
  grid->PreviousPage();
  EXPECT_EQ(grid->page(), 0);

  // A player far past the list: only the page of the next level is built.
  save->unlockedParking = 2'147'483'647;
  grid->Show(1);
  EXPECT_EQ(grid->PageCount(), 143'165'577);
  EXPECT_EQ(grid->page(), 143'165'576);
  EXPECT_EQ(Shows(0), "2147483641 T P " + std::to_string(100 + *ParkingEntryIndex(2'147'483'640, 30)));
  EXPECT_EQ(Shows(6), "2147483647 P " + std::to_string(100 + *ParkingEntryIndex(2'147'483'646, 30)));
  EXPECT_EQ(Shows(7), "");
}

TEST_F(LevelGridTest, AnUnlockedLevelPlaysFromTheGridALockedOneDoesNot) {
  GameObject::Create("LevelSelect")->AddComponent<LevelSelect>();
  save->unlockedParking = 3;
  save->selectedLevel = 3;
  grid->Show(1);
  grid->Play(3);  // level 4 of 30: locked
  EXPECT_EQ(save->selectedLevel, 3);
  EXPECT_FALSE(Shown(ui->loading));
  grid->Play(0);  // level 1, finished: played again
  EXPECT_EQ(save->selectedLevel, 1);
  EXPECT_TRUE(Shown(ui->loading));
  Frames(5);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(LevelGridTest, TheModeChoiceOpensAModesGridAndBackReturnsToIt) {
  Menu* menu = StartMenu();
  save->unlockedDrift = 2;
  menu->Play();
  Seconds(0.6f);
  menu->Levels(3);
  EXPECT_FALSE(menu->isFirstScene);
  EXPECT_EQ(grid->mode()->scene, 3);
  Seconds(0.6f);
  EXPECT_TRUE(Shown(ui->levelGrid));
  EXPECT_FLOAT_EQ(ui->levelGrid->anchoredPosition().y, 0.0f);
  EXPECT_FALSE(Shown(ui->gameMode));
  EXPECT_TRUE(Shown(ui->blueBackground));
  Harness().PressKey(engine::Key::Escape);  // not from here
  Seconds(0.6f);
  EXPECT_FALSE(Shown(ui->quitPopUp));

  menu->BackLevels();
  Seconds(0.6f);
  EXPECT_FALSE(Shown(ui->levelGrid));
  EXPECT_FLOAT_EQ(ui->levelGrid->anchoredPosition().y, 500.0f);
  EXPECT_TRUE(Shown(ui->gameMode));
  EXPECT_FLOAT_EQ(ui->gameMode->anchoredPosition().y, 0.0f);
}

class SelectModeTest : public MenuTest {
 protected:
  // Keeps the loading bar past the scene change, so its last value can be read.
  void KeepLoadingBar() {
    GameObject* bar = ui->loadingImg->gameObject();
    bar->transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(bar);
  }
  // Runs frames until the scene is active (at most ten), recording the bar after each.
  std::vector<float> RunLoad(int scene) {
    std::vector<float> fills{ui->loadingImg->fillAmount};
    Ref<engine::ui::Image> bar = ui->loadingImg;
    for (int frame = 0; frame < 10 && engine::SceneManager::GetActiveScene().buildIndex() != scene; ++frame) {
      Frames(1);
      fills.push_back(bar->fillAmount);
    }
    return fills;
  }
};

TEST_F(SelectModeTest, ModesContinueAtTheirUnlockedLevelAndLoadBehindTheBar) {
  struct Case {
    int mode;
    int expectedLevel;
  };
  for (Case c : {Case{1, 4}, Case{2, 5}, Case{3, 6}, Case{kFreeDriveScene, 9}}) {
    SCOPED_TRACE(c.mode);
    engine::World::Get().Reset();
    for (const char* id : {"gd", "cd"}) std::filesystem::remove(scratch / id);
    save = NewSaveManager();
    ui = NewMenuUi();
    KeepLoadingBar();
    Ref<Menu> menu = StartMenu();
    save->unlockedParking = 4;
    save->unlockedSlalom = 5;
    save->unlockedDrift = 6;
    save->selectedLevel = 9;

    menu->SelectMode(c.mode);
    EXPECT_EQ(save->selectedLevel, c.expectedLevel);
    EXPECT_TRUE(Shown(ui->loading));
    // Both records are written before the scene changes.
    EXPECT_TRUE(StoredRecord("gd"));
    EXPECT_TRUE(StoredRecord("cd"));
    EXPECT_NE(SaveManager::Store().Load("gd").json.find("\"unlockedDrift\":6"), std::string::npos);

    std::vector<float> fills = RunLoad(c.mode);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), c.mode);
    EXPECT_NE(engine::SceneManager::GetActiveScene().FindRoot("built " + std::to_string(c.mode)), nullptr);
    EXPECT_FALSE(menu);
    EXPECT_FLOAT_EQ(fills.front(), 0.0f);
    EXPECT_FLOAT_EQ(fills.back(), 0.9f);  // the load's progress just before the scene took over
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // The save manager survives the load with the chosen level.
    ASSERT_TRUE(SaveManager::instance);
    EXPECT_EQ(SaveManager::instance->selectedLevel, c.expectedLevel);
  }
}

TEST_F(SelectModeTest, LevelSelectorOpensParkingLevelWithoutSaving) {
  KeepLoadingBar();
  auto* selector = GameObject::Create("LevelSelect")->AddComponent<LevelSelect>();
  EXPECT_EQ(LevelSelect::instance.get(), selector);
  selector->OpenLevel(5);
  EXPECT_EQ(save->selectedLevel, 5);
  EXPECT_TRUE(Shown(ui->loading));
  std::vector<float> fills = RunLoad(1);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_FLOAT_EQ(fills.back(), 0.9f);
  EXPECT_FALSE(StoredRecord("gd"));
  EXPECT_FALSE(StoredRecord("cd"));
}

}  // namespace
}  // namespace game

// The menu scene as the game builds it: every reference the menu's code relies on is set to an
// element of the scene, the panels wait where their transitions expect them, and the buttons
// named in the scene's path list do what the player expects.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/content_test_world.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas_renderer/text_settings.h"
#include "engine/platform/culture.h"
#include "engine/text/font_catalog.h"
#include "engine/text/text_layout.h"
#include "engine/core/scene.h"
#include "engine/input/key.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/menu/gift.h"
#include "game/menu/level_select.h"
#include "game/menu/low_memory_trigger.h"
#include "game/menu/menu.h"
#include "game/menu/settings_menu.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"

namespace content {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using game::UIManager;

class MenuSceneTest : public ContentTestWorld {
 protected:
  void SetUp() override {
    ContentTestWorld::SetUp();
    SkipFirstRun();
    Load(0);
  }

  UIManager& Ui() { return *UIManager::instance; }
  static bool Shown(const RectTransform* panel) { return panel->gameObject()->activeSelf(); }
  static float Y(const RectTransform* panel) { return panel->anchoredPosition().y; }
};

// The object a reference points at, for any kind of reference the holder has.
template <class T>
const GameObject* ObjectOf(const engine::Ref<T>& ref) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return ref.get();
  } else {
    return ref ? ref->gameObject() : nullptr;
  }
}

#define UI_REFERENCE(field) {#field, [](const UIManager& ui) { return ObjectOf(ui.field); }}

TEST_F(MenuSceneTest, EveryUiReferenceIsAnElementOfTheMenu) {
  const std::vector<std::pair<const char*, std::function<const GameObject*(const UIManager&)>>> references{
      UI_REFERENCE(downMenu),        UI_REFERENCE(gameMode),          UI_REFERENCE(settings),
      UI_REFERENCE(skillLevel),      UI_REFERENCE(googlePlay),        UI_REFERENCE(quitPopUp),
      UI_REFERENCE(blueBackground),  UI_REFERENCE(blackBackground),   UI_REFERENCE(customize),
      UI_REFERENCE(spoiler),         UI_REFERENCE(carColor),          UI_REFERENCE(rim),
      UI_REFERENCE(sticker),         UI_REFERENCE(plate),             UI_REFERENCE(windowText),
      UI_REFERENCE(hood),            UI_REFERENCE(exhaust),           UI_REFERENCE(baggage),
      UI_REFERENCE(suspension),      UI_REFERENCE(camber),            UI_REFERENCE(windowColor),
      UI_REFERENCE(grill),           UI_REFERENCE(topLeftRect),       UI_REFERENCE(openDoor),
      UI_REFERENCE(openBaggage),     UI_REFERENCE(buyPopUp),          UI_REFERENCE(moneyText),
      UI_REFERENCE(processParking),  UI_REFERENCE(processSlalom),     UI_REFERENCE(processDrift),
      UI_REFERENCE(skillProcess),    UI_REFERENCE(skillLevelName),    UI_REFERENCE(buyPartPrice),
      UI_REFERENCE(suspensionFSlider), UI_REFERENCE(suspensionBSlider), UI_REFERENCE(camberSlider),
      UI_REFERENCE(loadingImg),      UI_REFERENCE(languageImg),       UI_REFERENCE(arrowImg),
      UI_REFERENCE(sliderImg),       UI_REFERENCE(steeringImg),       UI_REFERENCE(lowImg),
      UI_REFERENCE(midImg),          UI_REFERENCE(highImg),           UI_REFERENCE(skillFillImg),
      UI_REFERENCE(buyPart),         UI_REFERENCE(loading),           UI_REFERENCE(tMusic),
      UI_REFERENCE(tSound),          UI_REFERENCE(decalCanvas),       UI_REFERENCE(plateInput),
      UI_REFERENCE(windowInput),
  };
  const engine::Transform* canvas = Find("Canvas")->transform();
  std::vector<const GameObject*> seen;
  for (const auto& [name, objectOf] : references) {
    SCOPED_TRACE(name);
    const GameObject* object = objectOf(Ui());
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->transform()->IsChildOf(canvas));
    seen.push_back(object);
  }
  // No two roles share an element (a copy-paste slip in the wiring would).
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());

  EXPECT_EQ(Ui().decalSystem.get(), Find("DecalSystem"));
  ASSERT_NE(Ui().flagEN, nullptr);
  ASSERT_NE(Ui().flagTR, nullptr);
  EXPECT_NE(Ui().flagEN, Ui().flagTR);
  EXPECT_EQ(Ui().loadingImg->type, engine::ui::ImageType::Filled);
  EXPECT_EQ(Ui().loadingImg->fillMethod, engine::ui::FillMethod::Horizontal);
}

#undef UI_REFERENCE

TEST_F(MenuSceneTest, ControllersAndManagersAreSetUp) {
  const GameObject* menu = Find("Menu");
  ASSERT_NE(menu, nullptr);
  for (bool present : {menu->GetComponent<game::Menu>() != nullptr, menu->GetComponent<game::SettingsMenu>() != nullptr,
                       menu->GetComponent<game::Gift>() != nullptr, menu->GetComponent<game::LowMemoryTrigger>() != nullptr,
                       game::LevelSelect::instance.get() != nullptr}) {
    EXPECT_TRUE(present);
  }
  EXPECT_TRUE(static_cast<bool>(menu->GetComponent<game::Menu>()->buyFirstCar));

  ASSERT_NE(game::SaveManager::instance.get(), nullptr);
  EXPECT_NE(game::SaveManager::instance->carData, nullptr);

  game::SoundManager* sound = game::SoundManager::instance;
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(sound->sfxSource.get(), nullptr);
  ASSERT_NE(sound->musicSource.get(), nullptr);
  EXPECT_NE(sound->sfxSource.get(), sound->musicSource.get());
  for (const auto& clip : {sound->clipMusic, sound->clipButton, sound->clipPurchase, sound->clipButtonSlide,
                           sound->clipOpenDoor, sound->clipCloseDoor}) {
    EXPECT_NE(clip, nullptr);
  }
  // Music is on by default, so the settings started it on the first frame.
  EXPECT_TRUE(sound->musicSource->isPlaying());

  const game::Gift* gift = menu->GetComponent<game::Gift>();
  for (const auto& tick : gift->ticks) {
    ASSERT_NE(tick.get(), nullptr);
    EXPECT_FALSE(tick->activeSelf());  // no channel visited yet
    EXPECT_TRUE(tick->transform()->IsChildOf(Ui().googlePlay));
  }
}

TEST_F(MenuSceneTest, PanelsWaitOffScreenUntilOpened) {
  UIManager& ui = Ui();
  struct Case {
    const char* name;
    RectTransform* panel;
    float waitsAt;
  };
  const std::vector<Case> cases{
      {"gameMode", ui.gameMode, 500},     {"settings", ui.settings, 500},       {"skillLevel", ui.skillLevel, 500},
      {"googlePlay", ui.googlePlay, 500}, {"quitPopUp", ui.quitPopUp, 500},     {"buyPopUp", ui.buyPopUp, 500},
      {"customize", ui.customize, -500},  {"spoiler", ui.spoiler, -500},        {"carColor", ui.carColor, -500},
      {"rim", ui.rim, -500},              {"sticker", ui.sticker, -500},        {"plate", ui.plate, -500},
      {"windowText", ui.windowText, -500}, {"hood", ui.hood, -500},             {"exhaust", ui.exhaust, -500},
      {"baggage", ui.baggage, -500},      {"suspension", ui.suspension, -500},  {"camber", ui.camber, -500},
      {"windowColor", ui.windowColor, -500}, {"grill", ui.grill, -500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(Shown(c.panel));
    EXPECT_FLOAT_EQ(Y(c.panel), c.waitsAt);
  }

  for (RectTransform* backdrop : {ui.blueBackground.get(), ui.blackBackground.get()}) {
    SCOPED_TRACE(backdrop->gameObject()->name);
    EXPECT_FALSE(Shown(backdrop));
    for (const engine::ui::Graphic* g : backdrop->gameObject()->GetComponentsInChildren<engine::ui::Graphic>(true)) {
      EXPECT_FLOAT_EQ(g->color.a, 0.0f);
    }
  }
  EXPECT_FALSE(ui.loading->activeSelf());
  EXPECT_FALSE(ui.decalCanvas->activeSelf());
  EXPECT_FALSE(ui.buyPart->activeSelf());

  // Shown: the bottom bar at rest and the corner group 15 units in; the garage's corner buttons
  // wait just off the left edge.
  EXPECT_TRUE(Shown(ui.downMenu));
  EXPECT_FLOAT_EQ(Y(ui.downMenu), 0.0f);
  EXPECT_TRUE(Shown(ui.topLeftRect));
  EXPECT_FLOAT_EQ(ui.topLeftRect->anchoredPosition().x, 15.0f);
  for (RectTransform* corner : {ui.openDoor.get(), ui.openBaggage.get()}) {
    EXPECT_FALSE(Shown(corner));
    EXPECT_FLOAT_EQ(corner->anchoredPosition().x, -100.0f);
  }
}

// The paths the menu scene documents for scripts: buttons are pressable, the rest exist.
TEST_F(MenuSceneTest, DocumentedPathsLeadToTheirElements) {
  const char* buttons[] = {
      "Canvas/DownMenu/Play", "Canvas/DownMenu/Garage", "Canvas/DownMenu/Skill", "Canvas/DownMenu/Rewards",
      "Canvas/DownMenu/Settings", "Canvas/OpenDoor", "Canvas/OpenBaggage", "Canvas/Customize/Back",
      "Canvas/Spoiler/Back", "Canvas/Grill/Back", "Canvas/BuyPart/Buy", "Canvas/GameMode/Parking",
      "Canvas/GameMode/TimedParking", "Canvas/GameMode/Back", "Canvas/Settings/Music", "Canvas/Settings/Sound",
      "Canvas/Settings/Controls/Steering", "Canvas/Settings/Controls/Arrows", "Canvas/Settings/Controls/Tilt",
      "Canvas/Settings/Quality/Low", "Canvas/Settings/Quality/Medium", "Canvas/Settings/Quality/High",
      "Canvas/Settings/Language", "Canvas/Settings/Back", "Canvas/SkillLevel/Back", "Canvas/GooglePlay/Facebook",
      "Canvas/GooglePlay/Instagram", "Canvas/GooglePlay/Youtube", "Canvas/GooglePlay/Rate",
      "Canvas/GooglePlay/Back", "Canvas/QuitPopUp/Yes", "Canvas/QuitPopUp/No", "Canvas/BuyPopUp/Yes",
      "Canvas/BuyPopUp/No", "Canvas/DecalCanvas/Back",
  };
  for (const char* path : buttons) {
    const GameObject* element = Find(path);
    ASSERT_NE(element, nullptr) << path;
    EXPECT_NE(element->GetComponent<engine::ui::Button>(), nullptr) << path;
  }
  const UIManager& ui = Ui();
  const std::pair<const char*, const GameObject*> elements[] = {
      {"Canvas/TopLeft/Parking/Value", ObjectOf(ui.processParking)},
      {"Canvas/TopLeft/Slalom/Value", ObjectOf(ui.processSlalom)},
      {"Canvas/TopLeft/Drift/Value", ObjectOf(ui.processDrift)},
      {"Canvas/Money/Value", ObjectOf(ui.moneyText)},
      {"Canvas/BuyPart/Price/Value", ObjectOf(ui.buyPartPrice)},
      {"Canvas/Plate/Items/PlateInput", ObjectOf(ui.plateInput)},
      {"Canvas/WindowText/Items/WindowInput", ObjectOf(ui.windowInput)},
      {"Canvas/Suspension/Items/Front/Slider", ObjectOf(ui.suspensionFSlider)},
      {"Canvas/Suspension/Items/Rear/Slider", ObjectOf(ui.suspensionBSlider)},
      {"Canvas/Camber/Items/Camber/Slider", ObjectOf(ui.camberSlider)},
      {"Canvas/Settings/Music/Check/Tick", ObjectOf(ui.tMusic)},
      {"Canvas/Settings/Sound/Check/Tick", ObjectOf(ui.tSound)},
      {"Canvas/Settings/Language/Flag", ObjectOf(ui.languageImg)},
      {"Canvas/SkillLevel/Rank/Name", ObjectOf(ui.skillLevelName)},
      {"Canvas/SkillLevel/Rank/Progress/Fill", ObjectOf(ui.skillFillImg)},
      {"Canvas/SkillLevel/Rank/Percent/Value", ObjectOf(ui.skillProcess)},
      {"Canvas/Loading/Bar/Fill", ObjectOf(ui.loadingImg)},
      {"Canvas/Backdrop", Find("Canvas/Backdrop")},
      {"Canvas/SkillLevel/Rows", Find("Canvas/SkillLevel/Rows")},
  };
  for (const auto& [path, expected] : elements) {
    ASSERT_NE(expected, nullptr) << path;
    EXPECT_EQ(Find(path), expected) << path;
  }
}

TEST_F(MenuSceneTest, MenuButtonsOpenTheirPanelsAndBackClosesThem) {
  struct Case {
    const char* open;
    const char* panel;
    const char* back;
  };
  for (Case c : {Case{"Canvas/DownMenu/Play", "Canvas/GameMode", "Canvas/GameMode/Back"},
                 Case{"Canvas/DownMenu/Settings", "Canvas/Settings", "Canvas/Settings/Back"},
                 Case{"Canvas/DownMenu/Skill", "Canvas/SkillLevel", "Canvas/SkillLevel/Back"},
                 Case{"Canvas/DownMenu/Rewards", "Canvas/GooglePlay", "Canvas/GooglePlay/Back"}}) {
    SCOPED_TRACE(c.open);
    auto* panel = static_cast<RectTransform*>(Find(c.panel)->transform());
    Tap(c.open);
    Seconds(1);
    EXPECT_TRUE(Shown(panel));
    EXPECT_NEAR(Y(panel), 0.0f, 0.01f);
    EXPECT_TRUE(Shown(Ui().blueBackground));

    Tap(c.back);
    Seconds(1);
    EXPECT_FALSE(Shown(panel));
    EXPECT_NEAR(Y(panel), 500.0f, 0.01f);
    EXPECT_FALSE(Shown(Ui().blueBackground));
  }
}

TEST_F(MenuSceneTest, GarageSlidesInAndBack) {
  Tap("Canvas/DownMenu/Garage");
  Seconds(1);
  EXPECT_TRUE(Shown(Ui().customize));
  EXPECT_NEAR(Y(Ui().customize), 0.0f, 0.01f);
  EXPECT_FALSE(Shown(Ui().downMenu));
  EXPECT_FALSE(Shown(Ui().topLeftRect));
  EXPECT_TRUE(Shown(Ui().openDoor));

  Tap("Canvas/Customize/Back");
  Seconds(1);
  EXPECT_FALSE(Shown(Ui().customize));
  EXPECT_TRUE(Shown(Ui().downMenu));
  EXPECT_NEAR(Y(Ui().downMenu), 0.0f, 0.01f);
  EXPECT_TRUE(Shown(Ui().topLeftRect));
}

TEST_F(MenuSceneTest, ThePopUpBackdropKeepsTheMenuFromReacting) {
  Tap("Canvas/DownMenu/Settings");
  Seconds(1);
  // A finger where the Play button is, under the backdrop, must not open the mode choice.
  auto* play = static_cast<RectTransform*>(Find("Canvas/DownMenu/Play")->transform());
  Harness().TapAt(play->ScreenCenter());
  Seconds(1);
  EXPECT_FALSE(Shown(Ui().gameMode));
}

TEST_F(MenuSceneTest, ModeCardsLoadTheirScenes) {
  struct Case {
    const char* card;
    int scene;
  };
  for (Case c : {Case{"Parking", 1}, Case{"Slalom", 2}, Case{"Drift", 3}, Case{"Airport", 4}, Case{"City", 5},
                 Case{"TimedParking", 6}}) {
    SCOPED_TRACE(c.card);
    Load(0);
    Tap("Canvas/DownMenu/Play");
    Seconds(1);
    Tap(std::string("Canvas/GameMode/") + c.card);
    EXPECT_TRUE(Ui().loading->activeSelf());
    Frames(4);
    EXPECT_EQ(ActiveScene(), c.scene);
  }
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MenuSceneTest, LanguageButtonSwitchesEveryShownText) {
  auto* title = Find("Canvas/Settings/Ribbon/Title")->GetComponent<engine::ui::Text>();
  auto* play = Find("Canvas/DownMenu/Play/Label")->GetComponent<engine::ui::Text>();
  auto contains = [](const engine::ui::Text* t, const char* word) { return t->text.find(word) != std::string::npos; };
  Tap("Canvas/DownMenu/Settings");
  Seconds(1);
  EXPECT_TRUE(contains(title, "SETTINGS"));
  EXPECT_TRUE(contains(play, "PLAY"));

  Tap("Canvas/Settings/Language");
  EXPECT_TRUE(contains(title, "AYARLAR"));
  EXPECT_TRUE(contains(play, "OYNA"));
  EXPECT_EQ(Ui().languageImg->sprite, Ui().flagTR);
  EXPECT_EQ(engine::Preferences::GetInt("language", 0), 1);

  Tap("Canvas/Settings/Language");
  EXPECT_TRUE(contains(title, "SETTINGS"));
  EXPECT_EQ(Ui().languageImg->sprite, Ui().flagEN);
}

TEST_F(MenuSceneTest, SettingsButtonsReachTheSettings) {
  Tap("Canvas/DownMenu/Settings");
  Seconds(1);
  const auto* settings = Find("Menu")->GetComponent<game::SettingsMenu>();
  struct Case {
    const char* button;
    engine::ui::Image* chosen;
    std::vector<engine::ui::Image*> others;
  };
  UIManager& ui = Ui();
  for (const Case& c : {Case{"Canvas/Settings/Controls/Tilt", ui.sliderImg, {ui.steeringImg, ui.arrowImg}},
                        Case{"Canvas/Settings/Controls/Steering", ui.steeringImg, {ui.arrowImg, ui.sliderImg}},
                        Case{"Canvas/Settings/Quality/Low", ui.lowImg, {ui.midImg, ui.highImg}},
                        Case{"Canvas/Settings/Quality/Medium", ui.midImg, {ui.lowImg, ui.highImg}}}) {
    SCOPED_TRACE(c.button);
    Tap(c.button);
    EXPECT_EQ(c.chosen->color, settings->green);
    for (const engine::ui::Image* other : c.others) EXPECT_EQ(other->color, settings->grey);
  }

  EXPECT_TRUE(ui.tMusic->activeSelf());
  Tap("Canvas/Settings/Music");
  EXPECT_FALSE(ui.tMusic->activeSelf());
  EXPECT_FALSE(game::SoundManager::instance->musicSource->isPlaying());
  Tap("Canvas/Settings/Sound");
  EXPECT_FALSE(ui.tSound->activeSelf());
  EXPECT_EQ(engine::Preferences::GetInt("sfx", 1), 0);
  EXPECT_TRUE(Find("Canvas/Settings/Controls/ReverseView/Check/Tick")->activeSelf());
  Tap("Canvas/Settings/Controls/ReverseView");
  EXPECT_EQ(engine::Preferences::GetInt("reverseView", 1), 0);
  EXPECT_FALSE(Find("Canvas/Settings/Controls/ReverseView/Check/Tick")->activeSelf());
}

TEST_F(MenuSceneTest, BackKeyAsksBeforeQuitting) {
  Harness().PressKey(engine::kBackKey);
  Seconds(1);
  EXPECT_TRUE(Shown(Ui().quitPopUp));
  Tap("Canvas/QuitPopUp/No");
  Seconds(1);
  EXPECT_FALSE(Shown(Ui().quitPopUp));
  EXPECT_FALSE(engine::Application::IsQuitRequested());

  Harness().PressKey(engine::kBackKey);
  Seconds(1);
  Tap("Canvas/QuitPopUp/Yes");
  EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(MenuSceneTest, CountersAndMoneyShowTheRecords) {
  game::SaveManager& save = *game::SaveManager::instance;
  save.unlockedParking = 7;
  save.unlockedSlalom = 3;
  save.unlockedDrift = 12;
  save.PlayerMoney(25000);
  save.SaveGameData();
  Load(0);
  EXPECT_EQ(Find("Canvas/TopLeft/Parking/Value")->GetComponent<engine::ui::Text>()->text, "7");
  EXPECT_EQ(Find("Canvas/TopLeft/Slalom/Value")->GetComponent<engine::ui::Text>()->text, "3");
  EXPECT_EQ(Find("Canvas/TopLeft/Drift/Value")->GetComponent<engine::ui::Text>()->text, "12");
  const std::string money = Find("Canvas/Money/Value")->GetComponent<engine::ui::Text>()->text;
  EXPECT_NE(money.find("25"), std::string::npos);
  EXPECT_NE(money.find("000"), std::string::npos);
}

// The balance is laid out as the renderer lays it out: on one line inside its box, in either
// culture's digit grouping, at full size up to seven digits and shrunk only beyond.
TEST_F(MenuSceneTest, MoneyFitsItsBoxOnOneLineUpToTheLargestBalance) {
  engine::FontCatalog fonts;
  ASSERT_TRUE(fonts.LoadBundled());
  engine::ui::Text* money = Ui().moneyText;
  const float fullSize = money->fontSize;
  struct Case {
    int balance;
    bool fullSize;
  };
  for (const engine::Culture* culture : {&engine::Culture::English(), &engine::Culture::Turkish()}) {
    engine::ScopedCulture scoped(*culture);
    for (Case c : {Case{999, true}, Case{1'000'000, true}, Case{9'999'999, true}, Case{2'147'483'647, false}}) {
      game::SaveManager::instance->PlayerMoney(c.balance);
      SCOPED_TRACE(money->text);
      const engine::Font* font = fonts.Find(money->font, money->bold());
      const engine::TextLayout layout = engine::LayOutText(
          money->text, *font, fonts.Atlas(), engine::ui::TextSettingsFor(*money, money->rectTransform()->rect(), 1.0f));
      EXPECT_TRUE(layout.fits);
      EXPECT_EQ(layout.lineCount, 1);
      EXPECT_EQ(layout.fontSize == fullSize, c.fullSize) << layout.fontSize;
    }
  }
}

// A first run dims the menu and opens the first-car marketplace; taking a car lifts both, and the
// menu does not open it again, on a return from a level nor on a new run.
class MenuFirstRunTest : public ContentTestWorld {};

TEST_F(MenuFirstRunTest, TheMarketplaceShowsOnceAndHoldsOffTheBackKey) {
  Load(0);
  Seconds(1);
  const UIManager* ui = UIManager::instance;
  ASSERT_NE(Find("Canvas/FirstCar"), nullptr);
  EXPECT_TRUE(ui->blueBackground->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(ui->blueBackground->gameObject()->GetComponent<engine::ui::Image>()->color.a, 1.0f);
  Harness().PressKey(engine::kBackKey);
  Seconds(1);
  EXPECT_FALSE(ui->quitPopUp->gameObject()->activeSelf());

  Tap("Canvas/FirstCar/List/Card0/Examine");
  Seconds(0.5f);
  Tap("Canvas/FirstCar/Details/Buy");
  Seconds(4.5f);
  EXPECT_FALSE(Find("Canvas/FirstCar")->activeInHierarchy());
  EXPECT_FALSE(ui->blueBackground->gameObject()->activeSelf());
  EXPECT_TRUE(engine::Preferences::HasKey(game::Menu::kFirstRunDoneKey));
  Harness().PressKey(engine::kBackKey);
  Seconds(1);
  EXPECT_TRUE(ui->quitPopUp->gameObject()->activeSelf());

  Load(1);  // a level, and back to the menu
  Load(0);
  Seconds(1);
  EXPECT_EQ(Find("Canvas/FirstCar"), nullptr);
  EXPECT_FALSE(UIManager::instance->blueBackground->gameObject()->activeSelf());
}

}  // namespace
}  // namespace content

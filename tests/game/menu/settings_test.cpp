#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/localization.h"
#include "engine/platform/preferences.h"
#include "game/data/save_fixture.h"
#include "game/menu/menu_test_world.h"
#include "game/menu/settings_game.h"
#include "game/menu/settings_menu.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Preferences;

const Color kGrey = Color::FromBytes(200, 200, 200, 255);
const Color kGreen = Color::FromBytes(167, 195, 0, 255);

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Both settings panels over a sound manager and texts in both languages. The menu panel uses
// the menu UI; the level panel has references of its own.
class SettingsTest : public MenuTestWorld {
 protected:
  void SetUp() override {
    MenuTestWorld::SetUp();
    BuildScene();
  }

  void BuildScene() {
    sound = NewSoundManager();
    ui = NewMenuUi();
    engine::Localization* texts = engine::Localization::Instance();
    texts->SetTexts("English", {{"ok", "OK"}});
    texts->SetTexts("Turkish", {{"ok", "Tamam"}});
  }

  // Restarts the game: a fresh world over the same preferences.
  void Restart() {
    engine::World::Get().Reset();
    BuildScene();
  }

  SettingsMenu* NewMenuPanel() { return GameObject::Create("SettingsMenu")->AddComponent<SettingsMenu>(); }

  // A level panel, made inactive so that its references are set before it is first enabled.
  SettingsGame* NewGamePanel(bool enable = true) {
    GameObject* o = GameObject::Create("SettingsGame");
    o->SetActive(false);
    auto* panel = o->AddComponent<SettingsGame>();
    engine::Transform* t = o->transform();
    panel->languageImg = NewImage("languageImg", t);
    panel->arrowImg = NewImage("arrowImg", t);
    panel->sliderImg = NewImage("sliderImg", t);
    panel->steeringImg = NewImage("steeringImg", t);
    panel->lowImg = NewImage("lowImg", t);
    panel->midImg = NewImage("midImg", t);
    panel->highImg = NewImage("highImg", t);
    panel->tMusic = NewMark("tMusic", t, false);
    panel->tEffect = NewMark("tEffect", t, false);
    panel->flagEN = ui->flagEN;
    panel->flagTR = ui->flagTR;
    if (enable) o->SetActive(true);
    return panel;
  }

  static std::string Language() { return engine::Localization::Instance()->CurrentLanguage(); }
  static std::size_t ButtonSounds(SoundManager* sound) {
    return engine::AudioService::Instance().OneShotCount(sound->sfxSource->sourceId());
  }

  SoundManager* sound = nullptr;
  UIManager* ui = nullptr;
};

// The three control images and the three quality images of either panel, as green or grey.
struct Marks {
  engine::ui::Image *steering, *arrow, *tilt, *high, *mid, *low;
};
Marks MenuMarks(const UIManager* ui) {
  return {ui->steeringImg, ui->arrowImg, ui->sliderImg, ui->highImg, ui->midImg, ui->lowImg};
}
Marks GameMarks(const SettingsGame* p) {
  return {p->steeringImg, p->arrowImg, p->sliderImg, p->highImg, p->midImg, p->lowImg};
}
// Which of steering, arrows, tilt (and high, medium, low) are green, as "S.." style masks.
std::string Greens(engine::ui::Image* a, engine::ui::Image* b, engine::ui::Image* c) {
  std::string mask;
  for (engine::ui::Image* image : {a, b, c}) {
    EXPECT_TRUE(image->color == kGreen || image->color == kGrey);
    mask += image->color == kGreen ? 'x' : '.';
  }
  return mask;
}

TEST_F(SettingsTest, FirstStartFollowsTheSystemLanguageAndLaterStartsKeepTheChoice) {
  struct Case {
    const char* system;
    int language;
    const char* name;
  };
  for (Case c : {Case{"tr_TR.UTF-8", 1, "Turkish"}, Case{"en_GB.UTF-8", 0, "English"}, Case{"de_DE.UTF-8", 0, "English"}}) {
    SCOPED_TRACE(c.system);
    ScopedEnv env("LANGUAGE", c.system);
    Preferences::DeleteAll();
    Restart();
    SettingsMenu* panel = NewMenuPanel();
    Frames(1);
    EXPECT_EQ(Preferences::GetInt("language", -1), c.language);
    EXPECT_EQ(Preferences::GetInt("defaultLanguage", -1), 1);
    EXPECT_EQ(panel->languageIndex, c.language);
    EXPECT_EQ(Language(), c.name);
    EXPECT_EQ(ui->languageImg->sprite, c.language == 1 ? ui->flagTR : ui->flagEN);

    // The player switches language; the next start keeps it, whatever the system says.
    panel->SelectLanguage();
    int chosen = 1 - c.language;
    EXPECT_EQ(Preferences::GetInt("language", -1), chosen);
    Restart();
    NewMenuPanel();
    Frames(1);
    EXPECT_EQ(Preferences::GetInt("language", -1), chosen);
    EXPECT_EQ(Language(), chosen == 1 ? "Turkish" : "English");
    EXPECT_EQ(ui->languageImg->sprite, chosen == 1 ? ui->flagTR : ui->flagEN);
  }
}

TEST_F(SettingsTest, StoredControlAndQualityAreShownOnBothPanels) {
  struct Case {
    std::optional<int> control;
    std::optional<int> quality;
    const char* controlGreens;  // steering, arrows, tilt
    const char* qualityGreens;  // high, medium, low
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, ".x.", "x.."},
      {0, 1, "x..", ".x."},
      {2, 2, "..x", "..x"},
      {5, 7, "x..", "x.."},
      {-1, -3, "x..", "x.."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "control " << c.control.value_or(-99) << ", quality " << c.quality.value_or(-99));
    Preferences::DeleteAll();
    Restart();
    if (c.control) Preferences::SetInt("control", *c.control);
    if (c.quality) Preferences::SetInt("quality", *c.quality);
    NewMenuPanel();
    SettingsGame* game = NewGamePanel();
    Frames(1);
    for (Marks m : {MenuMarks(ui), GameMarks(game)}) {
      EXPECT_EQ(Greens(m.steering, m.arrow, m.tilt), c.controlGreens);
      EXPECT_EQ(Greens(m.high, m.mid, m.low), c.qualityGreens);
    }
  }
}

TEST_F(SettingsTest, LevelPanelAppliesTheControlThroughItsButtonsAndLogsTheSteps) {
  Preferences::SetInt("control", 5);
  LogCapture log;
  SettingsGame* panel = NewGamePanel();
  EXPECT_EQ(panel->controlIndex, 0);
  EXPECT_EQ(Preferences::GetInt("control", -1), 0);  // the steering button stored its value
  std::vector<std::string> ci;
  for (const std::string& line : log.lines) {
    if (line.rfind("ci ", 0) == 0) ci.push_back(line);
  }
  EXPECT_EQ(ci, (std::vector<std::string>{"ci before: 0", "ci after: 5", "ci later: 0"}));
}

TEST_F(SettingsTest, ButtonsColourTheirChoiceAndStoreIt) {
  struct Case {
    const char* name;
    void (SettingsPanel::*press)();
    const char* key;
    int value;
    const char* controlGreens;
    const char* qualityGreens;
  };
  const Case cases[] = {
      {"steering", &SettingsPanel::Steering, "control", 0, "x..", nullptr},
      {"arrows", &SettingsPanel::Arrow, "control", 1, ".x.", nullptr},
      {"tilt", &SettingsPanel::Slider, "control", 2, "..x", nullptr},
      {"high", &SettingsPanel::High, "quality", 0, nullptr, "x.."},
      {"medium", &SettingsPanel::Medium, "quality", 1, nullptr, ".x."},
      {"low", &SettingsPanel::Low, "quality", 2, nullptr, "..x"},
  };
  SettingsMenu* menuPanel = NewMenuPanel();
  SettingsGame* gamePanel = NewGamePanel();
  Frames(1);
  Seconds(0.3f);  // the sounds of the start are over
  struct Panel {
    SettingsPanel* panel;
    Marks marks;
    std::size_t soundsPerPress;
  };
  for (Panel p : {Panel{menuPanel, MenuMarks(ui), 1}, Panel{gamePanel, GameMarks(gamePanel), 0}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (p.panel == menuPanel ? " on the menu" : " in a level"));
      Preferences::SetInt(c.key, 9);
      (p.panel->*c.press)();
      EXPECT_EQ(Preferences::GetInt(c.key, -1), c.value);
      if (c.controlGreens) {
        EXPECT_EQ(Greens(p.marks.steering, p.marks.arrow, p.marks.tilt), c.controlGreens);
        EXPECT_EQ(p.panel->controlIndex, c.value);
      } else {
        EXPECT_EQ(Greens(p.marks.high, p.marks.mid, p.marks.low), c.qualityGreens);
        EXPECT_EQ(p.panel->qualityIndex, c.value);
      }
      EXPECT_EQ(ButtonSounds(sound), p.soundsPerPress);
      Seconds(0.3f);
    }
  }
}

// The two switches and the language, each pressed both ways: the menu's panel sounds the button
// once a press (even as it mutes the sound effects), the level's never.
TEST_F(SettingsTest, SwitchesAndLanguageSoundTheButtonOnTheMenuOnly) {
  SettingsMenu* menuPanel = NewMenuPanel();
  SettingsGame* gamePanel = NewGamePanel();
  Frames(1);
  Seconds(0.3f);
  struct Operation {
    const char* name;
    void (SettingsPanel::*press)();
  } const operations[] = {{"music", &SettingsPanel::MusicToggle},
                          {"sound", &SettingsPanel::SoundToggle},
                          {"language", &SettingsPanel::SelectLanguage}};
  for (auto [panel, sounds] : {std::pair<SettingsPanel*, std::size_t>{menuPanel, 1}, {gamePanel, 0}}) {
    for (const Operation& operation : operations) {
      for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(testing::Message() << operation.name << " press " << press
                                        << (panel == menuPanel ? " on the menu" : " in a level"));
        (panel->*operation.press)();
        EXPECT_EQ(ButtonSounds(sound), sounds);
        Seconds(0.3f);
      }
    }
  }
}

TEST_F(SettingsTest, MusicToggleStopsAtOnceAndRestartsFromTheBeginning) {
  SettingsMenu* panel = NewMenuPanel();
  Frames(1);
  engine::AudioSource* music = sound->musicSource;
  ASSERT_TRUE(music->isPlaying());
  EXPECT_TRUE(Shown(ui->tMusic));
  Seconds(1.5f);
  EXPECT_GT(music->time(), 1.0f);

  panel->MusicToggle();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(Preferences::GetInt("music", -1), 0);
  EXPECT_FALSE(Shown(ui->tMusic));

  panel->MusicToggle();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->time(), 0.0f);
  EXPECT_EQ(Preferences::GetInt("music", -1), 1);
  EXPECT_TRUE(Shown(ui->tMusic));
}

TEST_F(SettingsTest, StoredMusicOffKeepsTheMusicStopped) {
  Preferences::SetInt("music", 0);
  NewMenuPanel();
  Frames(1);
  EXPECT_FALSE(sound->musicSource->isPlaying());
  EXPECT_FALSE(Shown(ui->tMusic));
}

TEST_F(SettingsTest, SoundToggleMutesOnlyTheInterfacePlayer) {
  SettingsMenu* panel = NewMenuPanel();
  Frames(1);
  EXPECT_TRUE(Shown(ui->tSound));
  panel->SoundToggle();
  EXPECT_TRUE(sound->sfxSource->mute);
  EXPECT_FALSE(sound->musicSource->mute);
  EXPECT_TRUE(sound->musicSource->isPlaying());
  EXPECT_EQ(Preferences::GetInt("sfx", -1), 0);
  EXPECT_FALSE(Shown(ui->tSound));
  panel->SoundToggle();
  EXPECT_FALSE(sound->sfxSource->mute);
  EXPECT_EQ(Preferences::GetInt("sfx", -1), 1);
  EXPECT_TRUE(Shown(ui->tSound));
}

TEST_F(SettingsTest, LevelPanelRestoresTheGlobalVolumeWheneverItOpens) {
  Preferences::SetInt("sfx", 0);
  SettingsGame* panel = NewGamePanel();
  Frames(1);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    engine::AudioService::Instance().SetGlobalVolume(0.25f);
    panel->gameObject()->SetActive(false);
    panel->gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(engine::AudioService::Instance().GlobalVolume(), 1.0f);
    EXPECT_TRUE(sound->sfxSource->mute);
    EXPECT_FALSE(sound->musicSource->mute);
    EXPECT_FALSE(Shown(panel->tEffect));
    EXPECT_TRUE(Shown(panel->tMusic));
  }
}

TEST_F(SettingsTest, LevelPanelWithoutSoundManagerStillShowsTheSettings) {
  engine::DestroyImmediate(sound->gameObject());
  Preferences::SetInt("music", 0);
  SettingsGame* panel = NewGamePanel();
  Frames(1);
  EXPECT_FALSE(Shown(panel->tMusic));
  EXPECT_TRUE(Shown(panel->tEffect));
  panel->MusicToggle();
  EXPECT_TRUE(Shown(panel->tMusic));
  EXPECT_EQ(Preferences::GetInt("music", -1), 1);
}

}  // namespace
}  // namespace game

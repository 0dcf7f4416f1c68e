// What the level's screens hand to the mode managers, the panels' buttons, and their texts.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/asset_paths.h"
#include "content/level_ui/level_hud_test_world.h"
#include "content/level_ui/skill_pop_template.h"
#include "content/ui_kit/localized_text.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/core/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/driving/control_ui.h"
#include "game/driving/keyboard_driving.h"
#include "game/menu/settings_game.h"

namespace content::level_ui {
namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::RectTransform;

RectTransform* RectOf(const GameObject* object) { return static_cast<RectTransform*>(object->transform()); }

TEST_F(LevelHudTest, EveryHandleIsSetOnTheRightKindOfObject) {
  Build();
  GameObject* canvas = Find("LevelCanvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_NE(canvas->GetComponent<engine::ui::Canvas>(), nullptr);

  // The panels wait hidden where they rest when shown, over the controls.
  ASSERT_NE(hud.controlCanvas, nullptr);
  for (GameObject* panel : {hud.pause, hud.gameOver, hud.completed, hud.settings}) {
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parent(), canvas) << panel->name;
    EXPECT_FALSE(panel->activeSelf()) << panel->name;
    EXPECT_EQ(RectOf(panel)->anchoredPosition().y, 0) << panel->name;
    EXPECT_GT(panel->transform()->GetSiblingIndex(), hud.controlCanvas->transform()->GetSiblingIndex());
  }
  EXPECT_NE(hud.settings->GetComponent<game::SettingsGame>(), nullptr);

  // The backdrop: one transparent picture over the whole screen, hidden, between the controls
  // and the panels.
  ASSERT_NE(hud.background, nullptr);
  GameObject* background = hud.background->gameObject();
  EXPECT_FALSE(background->activeSelf());
  EXPECT_EQ(background->GetComponentsInChildren<engine::ui::Graphic>(true).size(), 1u);
  ASSERT_NE(background->GetComponent<Image>(), nullptr);
  EXPECT_EQ(background->GetComponent<Image>()->color.a, 0);
  EXPECT_EQ(hud.background->rect().size(), RectOf(canvas)->rect().size());
  EXPECT_GT(hud.background->GetSiblingIndex(), hud.controlCanvas->transform()->GetSiblingIndex());
  EXPECT_LT(hud.background->GetSiblingIndex(), hud.pause->transform()->GetSiblingIndex());

  // The control canvas and its controller's widgets and pedals.
  EXPECT_TRUE(hud.controlCanvas->activeInHierarchy());
  ASSERT_EQ(hud.controlUI, hud.controlCanvas->GetComponent<game::ControlUI>());
  game::ControlUI& ui = *hud.controlUI;
  for (GameObject* widget : {ui.steering.get(), ui.arrow.get(), ui.tilt.get()}) {
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(IsUnder(widget, hud.controlCanvas)) << widget->name;
  }
  ASSERT_TRUE(ui.gas && ui.brake);
  EXPECT_NE(ui.gas->gameObject()->GetComponent<engine::ui::Button>(), nullptr);
  EXPECT_NE(ui.brake->gameObject()->GetComponent<engine::ui::Button>(), nullptr);
  auto* keys = hud.controlCanvas->GetComponent<game::KeyboardDriving>();
  ASSERT_NE(keys, nullptr);
  EXPECT_EQ(keys->gas.get(), ui.gas->gameObject());
  EXPECT_EQ(keys->brake.get(), ui.brake->gameObject());
  for (GameObject* key : {keys->left.get(), keys->right.get()}) {
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(IsUnder(key, ui.arrow)) << key->name;
  }
  ASSERT_NE(keys->handbrake.get(), nullptr);

  // The drag area lies under every control and takes the pointer everywhere.
  ASSERT_NE(hud.dragArea, nullptr);
  EXPECT_EQ(hud.dragArea->parent(), hud.controlCanvas);
  EXPECT_EQ(hud.dragArea->transform()->GetSiblingIndex(), 0);
  auto* drag = hud.dragArea->GetComponent<Image>();
  ASSERT_NE(drag, nullptr);
  EXPECT_TRUE(drag->raycastTarget);
  EXPECT_EQ(drag->color.a, 0);
  EXPECT_EQ(RectOf(hud.dragArea)->rect().size(), RectOf(canvas)->rect().size());

  // The amounts start at "0"; the rank is on the success panel.
  for (engine::ui::Text* amount : {hud.parkingEarningText, hud.bonusText, hud.totalText}) {
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->text, "0");
    EXPECT_TRUE(IsUnder(amount->gameObject(), hud.completed));
  }
  ASSERT_NE(hud.skillLevelText, nullptr);
  EXPECT_TRUE(IsUnder(hud.skillLevelText->gameObject(), hud.completed));

  // The driving screen's buttons; the lights and horn buttons' third image is their icon.
  for (engine::ui::Button* button : {hud.viewButton, hud.pauseButton}) {
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsUnder(button->gameObject(), hud.controlCanvas));
  }
  std::set<engine::ui::Button*> lights;
  for (engine::ui::Button* button :
       {hud.headlightButton, hud.signalLeftButton, hud.signalRightButton, hud.signalAllButton, hud.hornButton}) {
    ASSERT_NE(button, nullptr);
    lights.insert(button);
    EXPECT_TRUE(IsUnder(button->gameObject(), hud.controlCanvas));
    std::vector<Image*> images = button->gameObject()->GetComponentsInChildren<Image>(true);
    ASSERT_GE(images.size(), 3u) << button->gameObject()->name;
    EXPECT_EQ(images[2]->gameObject()->name, "Icon") << button->gameObject()->name;
    EXPECT_NE(images[2]->sprite, nullptr) << button->gameObject()->name;
    EXPECT_EQ(images[2]->color, engine::Color::White()) << button->gameObject()->name;
  }
  EXPECT_EQ(lights.size(), 5u);
}

TEST_F(LevelHudTest, EveryPanelButtonCallsItsAction) {
  Build();
  struct Case {
    GameObject* panel;  // null: the driving screen
    const char* path;
    const char* action;
  } const cases[] = {
      {nullptr, "ControlCanvas/Corner/Pause", "pause"},
      {hud.pause, "Pause/Continue", "continue"},
      {hud.pause, "Pause/Settings", "settings"},
      {hud.pause, "Pause/Restart", "restart"},
      {hud.pause, "Pause/MainMenu", "mainMenu"},
      {hud.settings, "Settings/Back", "settingsBack"},
      {hud.gameOver, "GameOver/Restart", "restart"},
      {hud.gameOver, "GameOver/MainMenu", "mainMenu"},
      {hud.completed, "Completed/NextLevel", "nextLevel"},
      {hud.completed, "Completed/Restart", "restart"},
      {hud.completed, "Completed/MainMenu", "mainMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    calls.clear();
    // As the managers show a panel: the backdrop dimmed, the controls hidden, the panel up.
    if (c.panel) {
      hud.background->gameObject()->SetActive(true);
      hud.background->gameObject()->GetComponent<Image>()->color.a = 0.8f;
      hud.controlCanvas->SetActive(false);
      c.panel->SetActive(true);
      Seconds(c.panel == hud.completed ? 1.5f : 0.5f);  // the success panel's buttons rise after a second
    }
    FingerTap(Part(c.path));
    EXPECT_EQ(calls[c.action], 1);
    EXPECT_EQ(calls.size(), 1u);
    if (c.panel) {
      c.panel->SetActive(false);
      hud.background->gameObject()->SetActive(false);
      hud.controlCanvas->SetActive(true);
      Frames(1);
    }
  }
}

TEST_F(LevelHudTest, OptionsLeaveOutTheNextLevelAndTheHorn) {
  LevelHudOptions options;
  options.hasNextLevel = false;
  options.hornThroughControls = false;
  options.levelNumber = 0;
  Build(options);
  EXPECT_EQ(Part("Completed/NextLevel"), nullptr);
  EXPECT_NE(Part("Completed/Restart"), nullptr);
  EXPECT_EQ(Part("ControlCanvas/Title/Level"), nullptr);
  int horns = 0;
  car->horn = [&horns] { ++horns; };
  FingerTap(hud.hornButton->gameObject());
  EXPECT_EQ(horns, 0);
}

// --- texts ---------------------------------------------------------------------------------

std::set<std::string> KeysOf(const char* file) {
  std::ifstream in(AssetDirectory() / "texts" / file);
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  std::set<std::string> keys;
  if (json.is_object()) {
    for (auto& [key, value] : json.items()) keys.insert(key);
  }
  return keys;
}

// A letter of any script; digits, signs and the icon font's pictograms are not words.
bool HasLetter(const std::string& text) {
  for (char32_t c : engine::DecodeUtf8(text)) {
    const bool pictogram = c >= 0xE000 && c <= 0xF8FF;
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && !pictogram)) return true;
  }
  return false;
}

TEST_F(LevelHudTest, EveryWordComesFromAKeyWithBothLanguages) {
  Build();
  GameObject* pop = engine::Instantiate(SkillPopPrefab());
  const std::set<std::string> english = KeysOf("english.json"), turkish = KeysOf("turkish.json");
  ASSERT_FALSE(english.empty());
  int localized = 0;
  for (GameObject* root : {Find("LevelCanvas"), pop}) {
    for (const engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
      const auto* label = text->GetComponent<ui_kit::LocalizedText>();
      if (!label) {
        EXPECT_FALSE(HasLetter(text->text)) << text->gameObject()->name << ": " << text->text;
        continue;
      }
      ++localized;
      EXPECT_TRUE(english.contains(label->key)) << "no English text for " << label->key;
      EXPECT_TRUE(turkish.contains(label->key)) << "no Turkish text for " << label->key;
    }
  }
  EXPECT_GT(localized, 40);
  for (const std::string& line : warnings) EXPECT_EQ(line.find("text for the key"), std::string::npos) << line;
}

}  // namespace
}  // namespace content::level_ui

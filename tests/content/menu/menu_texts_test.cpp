// The texts of the game's screens: every key a builder asks for has a text in both languages,
// and no word reaches the screen without going through the localisation service.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/asset_paths.h"
#include "content/content_test_world.h"
#include "content/ui_kit/localized_text.h"
#include "content/ui_kit/text_keys.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/core/utf8.h"
#include "engine/ui/text.h"

namespace content {
namespace {

std::map<std::string, std::string> ReadTexts(const char* file) {
  std::ifstream in(AssetDirectory() / "texts" / file);
  nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
  std::map<std::string, std::string> texts;
  if (!json.is_object()) return texts;
  for (auto& [key, value] : json.items()) texts[key] = value.is_string() ? value.get<std::string>() : "";
  return texts;
}

// Whether a text holds a word: a letter of any script. Digits, signs and the icon font's
// pictograms (its private-use code points) are not words.
bool HasWord(const std::string& text) {
  const std::u32string chars = engine::DecodeUtf8(text);
  auto figure = [&](std::size_t i) { return i >= chars.size() || chars[i] == ' ' || (chars[i] >= '0' && chars[i] <= '9'); };
  for (std::size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    // An "x" between figures is a times sign ("x1.3", "3 x 120"), not a word.
    if (c == 'x' && (i == 0 || figure(i - 1)) && i + 1 < chars.size() && figure(i + 1)) continue;
    const bool pictogram = c >= 0xE000 && c <= 0xF8FF;
    const bool asciiLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (asciiLetter || (c >= 0xC0 && !pictogram)) return true;
  }
  return false;
}

class ScreenTextsTest : public ContentTestWorld {
 protected:
  static constexpr int kSceneCount = 7;  // the menu and the six level scenes
};

TEST_F(ScreenTextsTest, BothLanguagesHaveTheSameKeysAndNoEmptyText) {
  const auto english = ReadTexts("english.json");
  const auto turkish = ReadTexts("turkish.json");
  ASSERT_FALSE(english.empty());
  for (const auto& [key, text] : english) {
    EXPECT_TRUE(turkish.contains(key)) << key;
    EXPECT_FALSE(text.empty()) << key;
  }
  for (const auto& [key, text] : turkish) {
    EXPECT_TRUE(english.contains(key)) << key;
    EXPECT_FALSE(text.empty()) << key;
  }
}

TEST_F(ScreenTextsTest, EveryKeyTheScreensUseHasBothTexts) {
  for (int scene = 0; scene < kSceneCount; ++scene) Load(scene);
  const auto& used = ui_kit::TextKeys::Used();
  // The builders did record their keys (this test would pass on nothing otherwise).
  for (const char* key : {"menu_play", "settings_language", "quit_question", "loading", "hud_drift"}) {
    EXPECT_TRUE(used.contains(key)) << key;
  }
  const auto english = ReadTexts("english.json");
  const auto turkish = ReadTexts("turkish.json");
  for (const std::string& key : used) {
    EXPECT_TRUE(english.contains(key)) << "no English text for " << key;
    EXPECT_TRUE(turkish.contains(key)) << "no Turkish text for " << key;
  }
  for (const std::string& line : warnings) EXPECT_EQ(line.find("text for the key"), std::string::npos) << line;
}

TEST_F(ScreenTextsTest, NoWordIsShownWithoutTheLocalisationService) {
  for (int scene = 0; scene < kSceneCount; ++scene) {
    SCOPED_TRACE("scene " + std::to_string(scene));
    Load(scene);
    int localized = 0;
    for (auto& root : engine::SceneManager::GetActiveScene().roots()) {
      for (const engine::ui::Text* text : root->GetComponentsInChildren<engine::ui::Text>(true)) {
        if (text->GetComponent<ui_kit::LocalizedText>()) {
          ++localized;
        } else {
          EXPECT_FALSE(HasWord(text->text)) << text->gameObject()->name << ": " << text->text;
        }
      }
    }
    EXPECT_GT(localized, 0);
  }
}

}  // namespace
}  // namespace content

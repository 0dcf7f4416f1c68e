#include "content/ui_kit/localized_text.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/localization.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content::ui_kit {
namespace {

class LocalizedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texts = engine::Localization::Instance();
    texts->SetTexts("English", {{"greeting", "Hello {0}, level {1}"}, {"plain", "Play"}});
    texts->SetTexts("Turkish", {{"greeting", "Merhaba {0}, bölüm {1}"}, {"plain", "Oyna"}});
    texts->SetLanguage("English");
  }

  engine::ui::Text* Label(const char* key, std::vector<std::string> args = {}, std::string prefix = {}) {
    engine::GameObject* o = engine::GameObject::CreateWith<engine::ui::RectTransform>("Label");
    auto* text = o->AddComponent<engine::ui::Text>();
    auto* localized = o->AddComponent<LocalizedText>();
    localized->key = key;
    localized->args = std::move(args);
    localized->prefix = std::move(prefix);
    localized->Refresh();
    return text;
  }

  engine::HeadlessHarness harness;
  engine::Localization* texts = nullptr;
};

TEST_F(LocalizedTextTest, FollowsTheLanguageInTheFrameItChanges) {
  engine::ui::Text* greeting = Label("greeting", {"Ada", "{0}"}, "> ");
  engine::ui::Text* plain = Label("plain");
  EXPECT_EQ(greeting->text, "> Hello Ada, level {0}");  // an argument's own braces stay as they are
  EXPECT_EQ(plain->text, "Play");

  texts->SetLanguage("Turkish");
  harness.Frames(1);
  EXPECT_EQ(greeting->text, "> Merhaba Ada, bölüm {0}");
  EXPECT_EQ(plain->text, "Oyna");
}

TEST_F(LocalizedTextTest, ComposeReplacesEveryMarkerOfAnArgument) {
  texts->SetTexts("English", {{"twice", "{0} and {0} make {1}"}});
  EXPECT_EQ(LocalizedText::Compose("twice", {"1", "2"}), "1 and 1 make 2");
  EXPECT_EQ(LocalizedText::Compose("twice", {}), "{0} and {0} make {1}");
}

}  // namespace
}  // namespace content::ui_kit

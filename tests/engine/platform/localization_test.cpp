#include "engine/platform/localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    Localization::SetTextDirectory({});
  }
  void TearDown() override { World::Get().Reset(); }
};

TEST_F(LocalizationTest, LazyInstanceIsCreatedOnceAndNeverAfterDestruction) {
  Localization* first = Localization::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name, "Localization");
  EXPECT_EQ(first->gameObject()->scene(), &World::Get().persistentScene());
  EXPECT_EQ(Localization::Instance(), first);
  EXPECT_TRUE(Localization::IsLive());
  DestroyImmediate(first->gameObject());
  EXPECT_FALSE(Localization::IsLive());
  EXPECT_EQ(Localization::Instance(), nullptr);
  EXPECT_EQ(FindFirstObjectByType<Localization>(true), nullptr);
}

TEST_F(LocalizationTest, AnExistingComponentInTheSceneIsAdopted) {
  auto* placed = GameObject::Create("texts")->AddComponent<Localization>();
  EXPECT_EQ(Localization::Instance(), placed);
}

TEST_F(LocalizationTest, LanguageSwitchAndMissingKeyWarnsOnce) {
  Localization* loc = Localization::Instance();
  loc->SetTexts("English", {{"ok", "OK"}});
  loc->SetTexts("Turkish", {{"ok", "Tamam"}});
  EXPECT_EQ(loc->Get("ok"), "OK");
  EXPECT_TRUE(loc->SetLanguage("Turkish"));
  EXPECT_EQ(loc->Get("ok"), "Tamam");
  EXPECT_FALSE(loc->SetLanguage("Klingon"));
  EXPECT_EQ(loc->CurrentLanguage(), "Turkish");

  std::vector<std::string> warnings;
  auto previous = Log::SetSink([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings.emplace_back(line);
  });
  EXPECT_EQ(loc->Get("missing.key"), "missing.key");
  EXPECT_EQ(loc->Get("missing.key"), "missing.key");
  Log::SetSink(previous);
  EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(LocalizationTest, AnInstanceFirstAskedForInsideABuildAlreadyHasItsTexts) {
  Localization::SetTextDirectory(std::string(MARVEK_SOURCE_DIR) + "/assets/texts");
  std::string read;
  Instantiate([&read](Transform* parent) {
    read = Localization::Instance()->Get("menu_play");
    return GameObject::Create("Label", parent);
  });
  EXPECT_NE(read, "menu_play");
  EXPECT_FALSE(read.empty());
}

TEST_F(LocalizationTest, LoadsTheGamesTextFilesWithMatchingKeys) {
  Localization* loc = Localization::Instance();
  ASSERT_TRUE(loc->Load(std::string(MARVEK_SOURCE_DIR) + "/assets/texts"));
  EXPECT_EQ(loc->Languages(), (std::set<std::string>{"English", "Turkish"}));
  EXPECT_EQ(loc->Keys("English"), loc->Keys("Turkish"));
}

}  // namespace

#include "content/ui_kit/save_failure_notice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "content/content_test_world.h"
#include "engine/core/game_object.h"
#include "engine/platform/background_writer.h"
#include "engine/platform/localization.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"

namespace content {
namespace {

class SaveFailureNoticeTest : public ContentTestWorld {
 protected:
  static std::string BannerText() {
    engine::GameObject* text = Find("SaveFailureNotice/Banner/Text");
    return text ? text->GetComponent<engine::ui::Text>()->text : "<no banner text>";
  }

  static bool BannerShown() {
    engine::GameObject* banner = Find("SaveFailureNotice/Banner");
    return banner && banner->activeInHierarchy();
  }
};

// A save that cannot be written (here a folder stands where the record belongs, which stops root
// too) is told to the player on screen, once, in the current language; the game keeps trying, and
// a save that works again clears the way for the next warning.
TEST_F(SaveFailureNoticeTest, ASaveThatCannotBeWrittenIsToldOnceOnScreen) {
  SkipFirstRun();
  Load(0);
  game::SaveManager* save = game::SaveManager::instance;
  ASSERT_NE(save, nullptr);
  EXPECT_FALSE(BannerShown());

  std::filesystem::create_directories(scratch / "gd");
  save->SaveGameData();
  game::SaveManager::FlushSaves();
  Frames(1);
  EXPECT_TRUE(BannerShown());
  EXPECT_NE(BannerText().find("Your progress could not be saved."), std::string::npos) << BannerText();

  Seconds(ui_kit::SaveFailureNotice::kShowSeconds + 0.5f);
  EXPECT_FALSE(BannerShown());
  save->SaveGameData();  // still failing: not told again
  game::SaveManager::FlushSaves();
  Frames(1);
  EXPECT_FALSE(BannerShown());

  std::filesystem::remove(scratch / "gd");
  save->SaveGameData();  // it kept trying
  game::SaveManager::FlushSaves();
  EXPECT_TRUE(game::SaveManager::Store().Exists("gd"));
  std::filesystem::remove(scratch / "gd");
  std::filesystem::create_directories(scratch / "gd");
  engine::Localization::Instance()->SetLanguage("Turkish");
  save->SaveGameData();
  // The failure reaches the player in the frame after the write, without anyone waiting for it.
  while (engine::BackgroundWriter::Shared().Pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  Frames(1);
  EXPECT_TRUE(BannerShown());
  EXPECT_NE(BannerText().find("İlerlemeniz kaydedilemedi."), std::string::npos) << BannerText();
}

// Every scene that can save builds the notice, and only one ever exists.
TEST_F(SaveFailureNoticeTest, OneNoticeSurvivesSceneLoads) {
  SkipFirstRun();
  Load(0);
  engine::GameObject* first = Find("SaveFailureNotice");
  ASSERT_NE(first, nullptr);
  Load(1);
  EXPECT_EQ(Find("SaveFailureNotice"), first);
  Load(0);
  EXPECT_EQ(Find("SaveFailureNotice"), first);
  EXPECT_EQ(ui_kit::SaveFailureNotice::instance.get(), first->GetComponent<ui_kit::SaveFailureNotice>());
}

}  // namespace
}  // namespace content

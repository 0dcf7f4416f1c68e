#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/link_opener.h"
#include "engine/platform/preferences.h"
#include "engine/ui/rect_transform.h"
#include "game/data/save_fixture.h"
#include "game/menu/gift.h"
#include "game/menu/menu_test_world.h"
#include "game/menu/social_links.h"

namespace game {
namespace {

using engine::GameObject;

// Social rewards whose links open in a script that writes each link it gets to a file.
class GiftTest : public MenuTestWorld {
 protected:
  void SetUp() override {
    MenuTestWorld::SetUp();
    std::filesystem::path opener = scratch / "opener.sh";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> '" << (scratch / "opened.txt").string() << "'\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    engine::LinkOpener::SetProgram(opener.string());
    std::ofstream(scratch / "links.json") << R"({"facebook": "https://facebook.test/studio",
      "instagram": "https://instagram.test/studio", "youtube": "https://youtube.test/studio",
      "rate": "https://store.test/game"})";
    SocialLinks::SetConfigFile(scratch / "links.json");
    save = NewSaveManager();
  }
  void TearDown() override {
    engine::LinkOpener::WaitForAll(std::chrono::seconds(5));
    engine::LinkOpener::SetProgram("");
    SocialLinks::SetConfigFile({});
    MenuTestWorld::TearDown();
  }

  Gift* NewGift() {
    GameObject* panel = GameObject::CreateWith<engine::ui::RectTransform>("googlePlay");
    panel->SetActive(false);
    auto* gift = panel->AddComponent<Gift>();
    for (int k = 0; k < SocialLinks::kChannelCount; ++k) gift->ticks[k] = NewMark("tick", panel->transform(), false);
    panel->SetActive(true);
    return gift;
  }

  std::vector<std::string> OpenedLinks() {
    EXPECT_TRUE(engine::LinkOpener::WaitForAll(std::chrono::seconds(5)));
    std::vector<std::string> links;
    std::ifstream in(scratch / "opened.txt");
    for (std::string line; std::getline(in, line);) links.push_back(line);
    return links;
  }

  SaveManager* save = nullptr;
};

struct Channel {
  const char* key;
  void (Gift::*press)();
  const char* link;
};
const Channel kChannels[] = {
    {"facebook", &Gift::Facebook, "https://facebook.test/studio"},
    {"instagram", &Gift::Instagram, "https://instagram.test/studio"},
    {"youtube", &Gift::Youtube, "https://youtube.test/studio"},
    {"rate", &Gift::Rate, "https://store.test/game"},
};

TEST_F(GiftTest, EachChannelPaysOnceAfterTheWait) {
  for (int k = 0; k < SocialLinks::kChannelCount; ++k) {
    const Channel& c = kChannels[k];
    SCOPED_TRACE(c.key);
    engine::World::Get().Reset();
    engine::Preferences::DeleteAll();
    std::filesystem::remove(scratch / "opened.txt");
    std::filesystem::remove(scratch / "gd");
    save = NewSaveManager();
    Gift* gift = NewGift();
    Frames(1);

    (gift->*c.press)();
    // Stored at once, so the reward cannot be claimed twice.
    EXPECT_EQ(engine::Preferences::GetInt(c.key), Gift::kClaimed);
    Seconds(1.0f);
    EXPECT_EQ(save->PlayerMoney(), 0);
    (gift->*c.press)();  // during the wait: only opens the link
    Seconds(0.6f);
    EXPECT_EQ(save->PlayerMoney(), Gift::kReward);
    EXPECT_TRUE(Shown(gift->ticks[k]));
    for (int other = 0; other < SocialLinks::kChannelCount; ++other) {
      if (other != k) {
        EXPECT_FALSE(Shown(gift->ticks[other]));
      }
    }
    EXPECT_NE(SaveManager::Store().Load("gd").json.find("\"playerMoney\":3000"), std::string::npos);
    EXPECT_EQ(engine::Preferences::GetInt(c.key), Gift::kPaid);

    (gift->*c.press)();
    Seconds(2.0f);
    EXPECT_EQ(save->PlayerMoney(), Gift::kReward);
    EXPECT_EQ(OpenedLinks(), std::vector<std::string>(3, c.link));
  }
}

TEST_F(GiftTest, ClaimedChannelsShowTheirTicksAndPayNothing) {
  engine::Preferences::SetInt("instagram", 1);
  engine::Preferences::SetInt("rate", 1);
  Gift* gift = NewGift();
  Frames(1);
  EXPECT_FALSE(Shown(gift->ticks[0]));
  EXPECT_TRUE(Shown(gift->ticks[1]));
  EXPECT_FALSE(Shown(gift->ticks[2]));
  EXPECT_TRUE(Shown(gift->ticks[3]));
  gift->Rate();
  Seconds(2.0f);
  EXPECT_EQ(save->PlayerMoney(), 0);
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"https://store.test/game"});
}

// The reward is owed from the press on: a game that goes to the background or closes during the
// wait pays it then, and one killed during the wait pays it at the next start. Never twice.
TEST_F(GiftTest, ARewardStillWaitingIsPaidWhenTheGamePausesClosesOrStartsAgain) {
  enum class End { Pause, Close, Kill };
  for (End end : {End::Pause, End::Close, End::Kill}) {
    SCOPED_TRACE(static_cast<int>(end));
    engine::World::Get().Reset();
    engine::Preferences::DeleteAll();
    std::filesystem::remove(scratch / "gd");
    save = NewSaveManager();
    Gift* gift = NewGift();
    Frames(1);
    gift->Youtube();
    Seconds(0.5f);
    ASSERT_EQ(save->PlayerMoney(), 0);
    if (end == End::Pause) {
      engine::World::Get().SendApplicationPause(true);
    } else if (end == End::Close) {
      engine::Destroy(gift->gameObject());
      Frames(1);
    } else {
      // Killed: the preferences and records on disk are all that is left.
      engine::Preferences::Reload();
      engine::DestroyImmediate(save->gameObject());  // nothing can pay on the way out
      engine::World::Get().Reset();
      save = NewSaveManager();
      ASSERT_EQ(save->PlayerMoney(), 0);
      NewGift();
      Frames(1);
    }
    EXPECT_EQ(save->PlayerMoney(), Gift::kReward);
    EXPECT_EQ(engine::Preferences::GetInt("youtube"), Gift::kPaid);
    EXPECT_NE(SaveManager::Store().Load("gd").json.find("\"playerMoney\":3000"), std::string::npos);
    Seconds(2.0f);
    EXPECT_EQ(save->PlayerMoney(), Gift::kReward);
  }
}

// A reward added to a balance at the top of the 32-bit range stops there.
TEST_F(GiftTest, ARewardAtTheLimitSaturates) {
  save->playerMoney = std::numeric_limits<std::int32_t>::max() - 10;
  Gift* gift = NewGift();
  Frames(1);
  gift->Facebook();
  Seconds(2.0f);
  EXPECT_EQ(save->PlayerMoney(), std::numeric_limits<std::int32_t>::max());
}

TEST(SocialLinksTest, ShippedLinksAreHttps) {
  auto links = SocialLinks::Load(std::filesystem::path(MARVEK_SOURCE_DIR) / "assets/config/social_links.json");
  ASSERT_TRUE(links);
  for (const std::string& url : links->urls) {
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_TRUE(engine::LinkOpener::IsOpenableUrl(url)) << url;
  }
}

TEST(SocialLinksTest, BadFilesGiveNoLinksAndSayWhy) {
  ScratchDirectory dir;
  LogCapture log;
  EXPECT_FALSE(SocialLinks::Load(dir / "missing.json"));
  EXPECT_TRUE(log.Mentions("missing.json cannot be read"));
  std::ofstream(dir / "list.json") << "[1, 2]";
  EXPECT_FALSE(SocialLinks::Load(dir / "list.json"));
  EXPECT_TRUE(log.Mentions("list.json is not a JSON object"));
  std::ofstream(dir / "partial.json") << R"({"youtube": "https://youtube.test/x", "rate": 5})";
  auto partial = SocialLinks::Load(dir / "partial.json");
  ASSERT_TRUE(partial);
  EXPECT_TRUE(log.Mentions("no link for rate"));
  EXPECT_EQ(partial->urls[2], "https://youtube.test/x");
  EXPECT_EQ(partial->urls[0], "");
  EXPECT_EQ(partial->urls[3], "");
}

}  // namespace
}  // namespace game

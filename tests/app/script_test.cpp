#include <gtest/gtest.h>

#include "app/script.h"
#include "app/script_player.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

TEST(ScriptParse, AcceptsEveryCommandAndSkipsComments) {
  auto parsed = app::ParseScript(
      "# a comment\n"
      "wait 1.5\n"
      "frames 3   # trailing comment\n"
      "\n"
      "tap Canvas/Menu/Play\n"
      "press A\nrelease A\nhold A 0.5\ndrag A 10 -20 0.3\n"
      "key escape\nkeydown space\nkeyup space\n"
      "type İstanbul #34\n"
      "screenshot out/menu.png\n"
      "quit\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.commands.size(), 13u);
  EXPECT_EQ(parsed.commands[0].line, 2);
  EXPECT_EQ(parsed.commands[1].args, (std::vector<std::string>{"3"}));
  EXPECT_EQ(parsed.commands[10].args[0], "İstanbul #34");  // type keeps its whole text
}

TEST(ScriptParse, NamesTheLineOfEachMistake) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
      {"tap\n", "line 1: tap takes 1 argument, not 0"},
      {"wait soon\n", "line 1: 'soon' is not a number"},
      {"frames -2\n", "line 1: '-2' is out of range: use a whole number from 0 to 10000000"},
      {"drag A 1 2\n", "line 1: drag takes 4 or 6 arguments, not 3"},
      {"\n\nkey warp\n", "line 3: unknown key 'warp'"},
      {"type\n", "line 1: type needs a text"},
  };
  for (const auto& c : cases) {
    auto parsed = app::ParseScript(c.script);
    EXPECT_EQ(parsed.error, c.error) << c.script;
    EXPECT_TRUE(parsed.commands.empty());
  }
}

class ScriptPlayerTest : public ::testing::Test {
 protected:
  engine::HeadlessHarness harness;
  int clicks = 0;

  void SetUp() override {
    auto* canvas = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    auto* panel = engine::GameObject::CreateWith<engine::ui::RectTransform>("Menu", canvas->transform());
    auto* play = engine::GameObject::CreateWith<engine::ui::RectTransform>("Play", panel->transform());
    play->GetComponent<engine::ui::RectTransform>()->setSizeDelta({200, 100});
    play->AddComponent<engine::ui::Image>();
    play->AddComponent<engine::ui::Button>()->onClick.Subscribe([this] { ++clicks; });
  }

  app::ScriptPlayer::Status Play(const char* script, int maxFrames = 200) {
    auto parsed = app::ParseScript(script);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    player = std::make_unique<app::ScriptPlayer>(parsed.commands);
    for (int i = 0; i < maxFrames; ++i) {
      auto status = player->BeforeFrame();
      if (status != app::ScriptPlayer::Status::Running) return status;
      harness.Frames(1);
    }
    return app::ScriptPlayer::Status::Running;
  }
  std::unique_ptr<app::ScriptPlayer> player;
};

TEST_F(ScriptPlayerTest, TapsByPathAndWaitsRealTime) {
  EXPECT_EQ(Play("tap Canvas/Menu/Play\nwait 1\ntap Canvas/Menu/Play\n"), app::ScriptPlayer::Status::Finished);
  EXPECT_EQ(clicks, 2);
  EXPECT_GE(engine::Time::unscaledTime, 1.0f);
}

TEST_F(ScriptPlayerTest, UnknownPathStopsWithTheLine) {
  EXPECT_EQ(Play("frames 2\ntap Canvas/Menu/Missing\ntap Canvas/Menu/Play\n"), app::ScriptPlayer::Status::Failed);
  EXPECT_EQ(player->error(), "script line 2 (tap): no object at 'Canvas/Menu/Missing'");
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptPlayerTest, ExpectationsStopTheRunWhenTheyFail) {
  EXPECT_EQ(Play("expect-active Canvas/Menu/Play\nexpect-scene -1\n"), app::ScriptPlayer::Status::Finished);
  EXPECT_EQ(Play("expect-inactive Canvas/Menu/Play\n"), app::ScriptPlayer::Status::Failed);
  EXPECT_EQ(player->error(), "script line 1 (expect-inactive): 'Canvas/Menu/Play' is active");
  EXPECT_EQ(Play("frames 1\nexpect-scene 3\n"), app::ScriptPlayer::Status::Failed);
  EXPECT_EQ(player->error(), "script line 2 (expect-scene): the active scene is -1");
}

TEST_F(ScriptPlayerTest, QuitEndsTheRunEarly) {
  EXPECT_EQ(Play("quit\ntap Canvas/Menu/Play\n"), app::ScriptPlayer::Status::Quit);
  EXPECT_EQ(clicks, 0);
}

}  // namespace

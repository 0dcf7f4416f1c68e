#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/application_focus.h"
#include "app/script.h"
#include "app/script_player.h"
#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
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
      "press A\nrelease A\nhold A 0.5\ndrag A 10 -20 0.3\ndrag A 40 0 0 90 1\ntilt -30\nbackground\nforeground\n"
      "key escape\nkeydown space\nkeyup space\n"
      "type İstanbul #34\n"
      "screenshot out/menu.png\n"
      "quit\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  ASSERT_EQ(parsed.commands.size(), 17u);
  EXPECT_EQ(parsed.commands[0].line, 2);
  EXPECT_EQ(parsed.commands[1].args, (std::vector<std::string>{"3"}));
  EXPECT_EQ(parsed.commands[1].numbers, (std::vector<double>{3}));
  EXPECT_EQ(parsed.commands[6].numbers, (std::vector<double>{10, -20, 0.3}));
  EXPECT_EQ(parsed.commands[7].numbers, (std::vector<double>{40, 0, 0, 90, 1}));
  EXPECT_EQ(parsed.commands[8].numbers, (std::vector<double>{-30}));
  EXPECT_EQ(parsed.commands[14].args[0], "İstanbul #34");  // type keeps its whole text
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
      {"tilt 91\n", "line 1: '91' is out of range: use a number from -90 to 90"},
      {"background now\n", "line 1: background takes 0 arguments, not 1"},
      {"drag A 1 2 3 4\n", "line 1: drag takes 4 or 6 arguments, not 5"},
      // The numbers nothing could play: not finite, beyond their range, fractions of a count,
      // too small to hold, and the ones that would leave the integer they convert to.
      {"wait nan\n", "line 1: 'nan' is not a number"},
      {"wait -inf\n", "line 1: '-inf' is not a number"},
      {"wait 1e308\n", "line 1: '1e308' is out of range: use a number from 0 to 86400"},
      {"wait 1e-315\n", "line 1: '1e-315' is out of range: use a number from 0 to 86400"},
      {"hold A 1e400\n", "line 1: '1e400' is out of range: use a number from 0 to 86400"},
      {"frames 2.5\n", "line 1: '2.5' is not a whole number: use a whole number from 0 to 10000000"},
      {"frames 3e9\n", "line 1: '3e9' is out of range: use a whole number from 0 to 10000000"},
      {"expect-scene 1e10\n", "line 1: '1e10' is out of range: use a whole number from -2147483648 to 2147483647"},
      {"drag A 0 0 1e12\n", "line 1: '1e12' is out of range: use a number from 0 to 86400"},
      {"wait 0.5abc\n", "line 1: '0.5abc' is not a number"},
      {"wait +1\n", "line 1: '+1' is not a number"},
      // What is quoted is cut short and shows what cannot be seen.
      {"frames 1\n\xEF\xBB\xBFwait 1\n", "line 2: unknown command '\\xEF\\xBB\\xBFwait'"},
      {"tap\tA B\n", "line 1: tap takes 1 argument, not 2"},
      {"pinch 100 100 200 0 1\n", "line 1: '0' is out of range: use a number from 0.01 to 100"},
      {"twist 100 100 200 4000 1\n", "line 1: '4000' is out of range: use a number from -3600 to 3600"},
      {"scroll 100 100\n", "line 1: scroll takes 3 arguments, not 2"},
      {"swipe 100 100 5 5\n", "line 1: swipe takes 5 arguments, not 4"},
      {"tap \"Canvas/Content Left\n", "line 1: a quote is not closed"},
      {"tap \"Canvas/Content\"Left\n", "line 1: a closing quote is followed by more than a space"},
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

TEST(ScriptParse, RefusesOverlongLinesWithoutEchoingThem) {
  std::string script = "wait 1\ntap " + std::string(10 << 20, 'x') + "\n";
  auto parsed = app::ParseScript(script);
  EXPECT_EQ(parsed.error, "line 2: longer than 4096 characters");
  auto quoted = app::ParseScript(std::string(4000, 'y') + "\n");
  EXPECT_EQ(quoted.error, "line 1: unknown command '" + std::string(120, 'y') + "...'");
}

TEST(ScriptParse, AQuotedArgumentKeepsItsSpaces) {
  auto parsed = app::ParseScript("tap \"Canvas/Viewport/Content Left/Layer\"\nhold  \"A B\"  0.5\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.commands[0].args, (std::vector<std::string>{"Canvas/Viewport/Content Left/Layer"}));
  EXPECT_EQ(parsed.commands[1].args, (std::vector<std::string>{"A B", "0.5"}));
  EXPECT_EQ(parsed.commands[1].numbers, (std::vector<double>{0.5}));
}

TEST(ScriptParse, SkipsAByteOrderMarkAtTheStart) {
  auto parsed = app::ParseScript("\xEF\xBB\xBFwait 1\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  EXPECT_EQ(parsed.commands[0].verb, "wait");
}

TEST_F(ScriptPlayerTest, QuitEndsTheRunEarly) {
  EXPECT_EQ(Play("quit\ntap Canvas/Menu/Play\n"), app::ScriptPlayer::Status::Quit);
  EXPECT_EQ(clicks, 0);
}

// A drag of a whole day is held as a few steps, not one per frame.
TEST_F(ScriptPlayerTest, ALongDragHoldsOnlyAFewStepsAndMovesAlongItsPath) {
  Play("drag Canvas/Menu/Play 0 300 86400\n", 3);
  EXPECT_LE(player->pendingSteps(), 3u);
  const engine::Touch* finger = engine::Input::FindTouch(7);
  ASSERT_NE(finger, nullptr);
  EXPECT_GT(finger->position.y, 0.0f);
}

// The six-number drag starts away from the element's centre by the offset given, and ends
// offset plus the movement away.
TEST_F(ScriptPlayerTest, ADragFromAnOffsetStartsThereAndEndsAtItsMovement) {
  auto centre = engine::ui::EventSystem::ScreenCenterOf(engine::FindObjectByPath("Canvas/Menu/Play"));
  ASSERT_TRUE(centre);
  std::vector<engine::Vector2> path;
  auto parsed = app::ParseScript("drag Canvas/Menu/Play 60 -10 30 40 0.2\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  player = std::make_unique<app::ScriptPlayer>(parsed.commands);
  for (int i = 0; i < 30 && player->BeforeFrame() == app::ScriptPlayer::Status::Running; ++i) {
    harness.Frames(1);
    if (const engine::Touch* finger = engine::Input::FindTouch(7)) path.push_back(finger->position);
  }
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(path.front().x, centre->x + 60, 1e-3);
  EXPECT_NEAR(path.front().y, centre->y - 10, 1e-3);
  EXPECT_NEAR(path.back().x, centre->x + 90, 1e-3);
  EXPECT_NEAR(path.back().y, centre->y + 30, 1e-3);
}

// The gestures over the open screen: where each finger is at the start, after the moves, and
// whether it was lifted.
TEST_F(ScriptPlayerTest, SwipePinchAndTwistMoveFingersAboutTheirPoint) {
  struct Case {
    const char* script;
    std::vector<engine::Vector2> first, last;
  } const cases[] = {
      {"swipe 900 300 40 -20 0.2\n", {{900, 300}}, {{940, 280}}},
      {"pinch 900 300 200 1.5 0.2\n", {{1000, 300}, {800, 300}}, {{1050, 300}, {750, 300}}},
      {"twist 900 300 200 90 0.2\n", {{1000, 300}, {800, 300}}, {{900, 400}, {900, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    auto parsed = app::ParseScript(c.script);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    player = std::make_unique<app::ScriptPlayer>(parsed.commands);
    std::vector<std::vector<engine::Vector2>> seen;
    bool lifted = false;
    for (int i = 0; i < 30 && player->BeforeFrame() == app::ScriptPlayer::Status::Running; ++i) {
      harness.Frames(1);
      std::vector<engine::Vector2> now;
      for (std::size_t f = 0; f < c.first.size(); ++f) {
        const engine::Touch* finger = engine::Input::FindTouch(7 + static_cast<int>(f));
        if (!finger) continue;
        if (finger->phase == engine::TouchPhase::Ended) lifted = true;
        now.push_back(finger->position);
      }
      if (now.size() == c.first.size()) seen.push_back(now);
    }
    ASSERT_GE(seen.size(), 3u);
    EXPECT_TRUE(lifted);
    for (std::size_t f = 0; f < c.first.size(); ++f) {
      EXPECT_NEAR(seen.front()[f].x, c.first[f].x, 1e-3);
      EXPECT_NEAR(seen.front()[f].y, c.first[f].y, 1e-3);
      EXPECT_NEAR(seen.back()[f].x, c.last[f].x, 1e-3);
      EXPECT_NEAR(seen.back()[f].y, c.last[f].y, 1e-3);
    }
  }
}

TEST_F(ScriptPlayerTest, ScrollTurnsTheWheelAtAPoint) {
  auto parsed = app::ParseScript("scroll 640 200 -2\n");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  player = std::make_unique<app::ScriptPlayer>(parsed.commands);
  ASSERT_EQ(player->BeforeFrame(), app::ScriptPlayer::Status::Running);
  harness.Frames(1);
  EXPECT_EQ(engine::Input::mouseScrollDelta(), engine::Vector2(0, -2));
  EXPECT_EQ(engine::Input::mousePosition(), engine::Vector2(640, 200));
}

TEST_F(ScriptPlayerTest, TiltLeansTheDeviceByItsAngle) {
  Play("tilt 30\nframes 1\n");
  EXPECT_NEAR(engine::Input::acceleration().x, 0.5f, 1e-5);
  Play("tilt -90\nframes 1\n");
  EXPECT_NEAR(engine::Input::acceleration().x, -1.0f, 1e-5);
  EXPECT_NEAR(engine::Input::acceleration().z, 0.0f, 1e-5);
}

// Counts the application pauses it hears.
class PauseProbe : public engine::Component {
 public:
  std::vector<bool> heard;
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// Being away for several reasons at once is one pause; coming back from all of them is one
// resume. The script's background and foreground are one such reason.
TEST_F(ScriptPlayerTest, BackgroundAndForegroundPauseAndResumeTheGameOnce) {
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<PauseProbe>();
  harness.Frames(1);
  using Reason = app::ApplicationFocus::Reason;
  app::ApplicationFocus::Set(Reason::FocusLost, true);
  EXPECT_EQ(Play("background\nframes 1\n"), app::ScriptPlayer::Status::Finished);
  app::ApplicationFocus::Set(Reason::Minimised, true);
  app::ApplicationFocus::Set(Reason::FocusLost, false);
  EXPECT_EQ(probe->heard, (std::vector<bool>{true}));
  EXPECT_EQ(Play("foreground\nframes 1\n"), app::ScriptPlayer::Status::Finished);
  EXPECT_EQ(probe->heard, (std::vector<bool>{true}));
  app::ApplicationFocus::Set(Reason::Minimised, false);
  EXPECT_EQ(probe->heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(app::ApplicationFocus::IsAway());
}

// The frame before a screenshot is the one the loop draws, and only that one (or the one before
// it, near the end of a timed wait).
TEST_F(ScriptPlayerTest, ForeseesTheFramesBeforeAScreenshot) {
  auto parsed = app::ParseScript("frames 3\nexpect-scene -1\nscreenshot a.png\nwait 0.5\n");
  ASSERT_TRUE(parsed.ok());
  player = std::make_unique<app::ScriptPlayer>(parsed.commands);
  int shots = 0;
  player->screenshot = [&](const std::string&) { return ++shots > 0; };
  std::vector<bool> drawn;
  while (player->BeforeFrame() == app::ScriptPlayer::Status::Running) {
    drawn.push_back(player->ScreenshotAfterFrame(harness.frameTime(), false));
    harness.Frames(1);
  }
  EXPECT_EQ(shots, 1);
  ASSERT_GE(drawn.size(), 4u);
  EXPECT_EQ(std::vector<bool>(drawn.begin(), drawn.begin() + 4), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), true), 1);
}

}  // namespace

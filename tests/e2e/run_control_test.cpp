// End-to-end runs of the game binary as a tool: what a headless run draws, how it stops from
// outside, and how it refuses a bad command line or script.
#include <csignal>

#include "e2e/game_run_fixture.h"
#include "engine/platform/png.h"

namespace e2e {
namespace {

class RunControl : public GameRun {};

// The number of non-empty lines of a run's output.
int Lines(const std::string& output) {
  int lines = 0;
  std::size_t start = 0;
  while (start < output.size()) {
    std::size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (end > start) ++lines;
    start = end + 1;
  }
  return lines;
}

// A run told to stop (by a test runner's time limit, `timeout` or Ctrl-C) ends at once and
// names the script command it was on, whether or not it draws with the GL driver (SDL, once it
// runs, would take the signals for itself).
TEST_F(RunControl, AScriptedRunStopsOnSigtermOrSigintAndNamesItsCommand) {
  struct Case {
    int signal;
    const char* script;
  };
  const Case cases[] = {
      {SIGTERM, "frames 1\nwait 86400\n"},
      {SIGINT, "frames 1\nwait 86400\n"},
      {SIGTERM, "frames 1\nwait 86400\nscreenshot never.png\n"},
      {SIGINT, "frames 1\nwait 86400\nscreenshot never.png\n"},
  };
  // --verbose prints each command as it starts: the signal goes once the long wait has begun.
  extraArgs = {"--verbose"};
  for (const Case& c : cases) {
    limit = {std::chrono::seconds(60), c.signal, std::chrono::seconds(10), "script line 2 (wait 86400)"};
    RunScript(c.script, Data());
    EXPECT_TRUE(last.timedOut) << last.output;
    EXPECT_FALSE(last.killed) << last.output;
    EXPECT_EQ(last.exitCode, 128 + c.signal) << last.output;
    EXPECT_NE(last.output.find("at script line 2 (wait 86400)"), std::string::npos) << last.output;
  }
}

// Without a screenshot nothing is drawn on the screen at all; with one, only the frames before
// it are, and the picture is the one a run drawing every frame takes.
TEST_F(RunControl, AHeadlessRunDrawsOnlyWhatItsScreenshotsShow) {
  const std::string menu = kPastWelcome + "tap Canvas/DownMenu/Settings\nwait 1\n";
  extraArgs = {"--verbose"};
  ASSERT_EQ(RunScript(menu, Data("plain")), 0) << last.output;
  EXPECT_NE(last.output.find("render output: software, screen not drawn"), std::string::npos) << last.output;

  const fs::path onDemand = root / "on-demand.png", everyFrame = root / "every-frame.png";
  ASSERT_EQ(RunScript(menu + "screenshot " + onDemand.string() + "\nwait 0.5\n", Data("on-demand")), 0)
      << last.output;
  extraArgs = {"--draw"};
  ASSERT_EQ(RunScript(menu + "screenshot " + everyFrame.string() + "\nwait 0.5\n", Data("every-frame")), 0)
      << last.output;
  auto a = engine::LoadPng(onDemand), b = engine::LoadPng(everyFrame);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(*a == *b);
  // And it is a drawn menu, not an empty frame.
  std::size_t differing = 0;
  for (const engine::Rgba8& pixel : a->Pixels()) differing += pixel != a->Pixels()[0];
  EXPECT_GT(differing, a->Pixels().size() / 10);
}

// Each bad command line or script gets one line saying what is wrong, and a non-zero exit,
// before anything runs.
TEST_F(RunControl, BadCommandLinesAndScriptsGetOneLineAndAFailingExit) {
  fs::create_directories(root / "a-directory");
  std::ofstream(root / "ok.txt") << "frames 1\n";
  std::ofstream(root / "long.txt") << "tap " << std::string(1 << 20, 'x') << "\n";
  std::ofstream(root / "huge.txt") << "tap " << std::string(10 << 20, 'x') << "\n";
  const std::string ok = (root / "ok.txt").string();
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--headless", "--data-dir", "", "--frames", "1"}, "--data-dir needs a directory"},
      {{"--headless", "--script", (root / "a-directory").string()}, "is not a file"},
      {{"--headless", "--script", (root / "missing.txt").string()}, "there is no such file"},
      {{"--headless", "--frames", "0", "--screenshot", (root / "x.png").string()}, "--frames"},
      {{"--headless", "--screenshot", "", "--frames", "1"}, "--screenshot needs a file name"},
      {{"--headless", "--frame-time", "0.5abc", "--frames", "1"}, "'0.5abc' is not a number"},
      {{"--headless", "--frames", "1e308"}, "out of range"},
      {{"--headless", "--script", (root / "long.txt").string()}, "line 1: longer than 4096 characters"},
      {{"--headless", "--script", (root / "huge.txt").string()}, "larger than 8 MB"},
      {{"--headless", "--scene", "1", "--level", "100000", "--script", ok}, "the parking mode has"},
      {{"--headless", "--scene", "1", "--level", "0", "--script", ok}, "--level"},
      {{"--headless", "--level", "2", "--script", ok}, "--level needs a level scene"},
      {{"--scene", "99", "--headless", "--frames", "1"}, "--scene 99: there is no such scene"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) {
      args.insert(args.end(), {"--data-dir", Data().string()});
    }
    RunResult run = RunMarvek(args, Locale("en_US.UTF-8"), root / "log.txt");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_EQ(Lines(run.output), 1) << run.output;
    EXPECT_LT(run.output.size(), 400u) << run.output.substr(0, 400);
  }
  EXPECT_FALSE(fs::exists(root / "x.png"));

  const char* scripts[][2] = {
      {"wait nan\n", "'nan' is not a number"},
      {"wait inf\n", "'inf' is not a number"},
      {"wait 1e308\n", "out of range"},
      {"frames 2.5\n", "not a whole number"},
      {"wait 1e-315\n", "out of range"},
      {"hold A 1e-315\n", "out of range"},
      {"frames 3e9\n", "out of range"},
      {"expect-scene 1e10\n", "out of range"},
      {"drag A 1 1 1e12\n", "out of range"},
      {"drag A 1 1 1e7\n", "out of range"},
      {"frames 1\n\xEF\xBB\xBFwait 1\n", "unknown command '\\xEF\\xBB\\xBFwait'"},
  };
  for (const auto& [script, says] : scripts) {
    EXPECT_EQ(RunScript(script, Data()), 2) << script;
    EXPECT_NE(last.output.find(says), std::string::npos) << last.output;
    EXPECT_EQ(Lines(last.output), 1) << last.output;
  }
  // A byte-order mark at the very start is how some editors save a script: it is skipped.
  EXPECT_EQ(RunScript("\xEF\xBB\xBF" "frames 1\n", Data()), 0) << last.output;
}

// On a machine without a display, asking for a window ends at once with what to do instead.
TEST_F(RunControl, AWindowThatCannotBeShownEndsTheRunNamingHeadless) {
  auto env = Locale("en_US.UTF-8");
  env.insert({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}});
  RunResult run = RunMarvek({"--frames", "5", "--data-dir", Data().string()}, env, root / "window.txt",
                            {std::chrono::seconds(60)});
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("xvfb-run"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace e2e

// The game binary with the built-in driver at the wheel, as the README shows it: it plays the
// level and its exit code says how the level ended.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/run_marvek.h"

namespace {

namespace fs = std::filesystem;

// Each test starts the game binary headless with the built-in driver's flags and judges it from
// outside, by its exit code and the text it printed. Run puts the shared arguments in front of the
// test's own and gives every launch its own log under the fixture's temporary root. SetUp must
// have made that root before Run is called, and TearDown removes it only after a test without
// failures.
class AutopilotCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id together keep tests running at the same time out of each
    // other's data and logs.
    root = fs::temp_directory_path() /
           ("marvek-autopilot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    // A process id can come round again, so a folder left by an earlier failed run is cleared
    // first.
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(root);
  }
  e2e::RunResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), {"--headless", "--data-dir", (root / "data").string()});
    // The counter rises before use, so a test that launches twice writes log-1.txt and then
    // log-2.txt instead of reusing one path.
    return e2e::RunMarvek(args, {{"LANG", "en_US.UTF-8"}}, root / ("log-" + std::to_string(++runs) + ".txt"));
  }
  fs::path root;
  int runs = 0;
};

TEST_F(AutopilotCommandLine, FinishesTheReverseBayLevelAndExitsWithSuccess) {
  // No seed is passed here, which the report line must show as "seed none".
  e2e::RunResult run = Run({"--autopilot", "--scene", "1", "--level", "22"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("autopilot parking_22 seed none: finished in "), std::string::npos) << run.output;
}

TEST_F(AutopilotCommandLine, ASlalomCourseToo) {
  e2e::RunResult run = Run({"--autopilot", "--scene", "2", "--level", "3", "--seed", "7"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("autopilot slalom_03 seed 7: finished in "), std::string::npos) << run.output;
}

TEST_F(AutopilotCommandLine, ATimedParkingLevelToo) {
  e2e::RunResult run = Run({"--autopilot", "--scene", "6", "--level", "2", "--seed", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("autopilot timed_02 seed 1: finished in "), std::string::npos) << run.output;
}

TEST_F(AutopilotCommandLine, ADriftLevelToo) {
  e2e::RunResult run = Run({"--autopilot", "--scene", "3", "--level", "1"});
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("autopilot drift_01 seed none: finished in "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find(" of target 3300"), std::string::npos) << run.output;
}

TEST_F(AutopilotCommandLine, RefusesScenesWithoutARoute) {
  for (const char* scene : {"0", "4"}) {
    e2e::RunResult run = Run({"--autopilot", "--scene", scene, "--frames", "5"});
    // Exit code 2 tells a refusal apart from the 0 of a finished level.
    EXPECT_EQ(run.exitCode, 2) << scene << ": " << run.output;
    EXPECT_NE(run.output.find("--autopilot: the built-in driver plays the parking, slalom, drift and timed parking levels"), std::string::npos)
        << run.output;
  }
}

}  // namespace

// End-to-end runs of the game binary, headless, driven by input scripts: what a player does in
// the menu and what ends up on disk.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "e2e/run_marvek.h"
#include "engine/platform/files.h"
#include "engine/platform/record_store.h"
#include "game/data/const.h"

namespace {

namespace fs = std::filesystem;

// The environment of a player whose system speaks `lang`.
std::map<std::string, std::string> Locale(const std::string& lang) {
  return {{"LANG", lang}, {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LC_NUMERIC", ""}};
}

class MenuFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() /
           ("marvek-e2e-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
            std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(root);
  }

  fs::path Data(const std::string& name = "data") { return root / name; }

  // Runs a script against a data directory; returns the exit code (and keeps the log).
  int RunScript(const std::string& script, const fs::path& data, const std::string& lang = "en_US.UTF-8") {
    fs::path file = root / ("script-" + std::to_string(++runs) + ".txt");
    std::ofstream(file) << script;
    last = e2e::RunMarvek({"--headless", "--data-dir", data.string(), "--script", file.string()}, Locale(lang),
                          root / ("log-" + std::to_string(runs) + ".txt"));
    return last.exitCode;
  }
  int RunFrames(int frames, const fs::path& data, const std::string& lang = "en_US.UTF-8") {
    last = e2e::RunMarvek({"--headless", "--data-dir", data.string(), "--frames", std::to_string(frames)},
                          Locale(lang), root / ("log-" + std::to_string(++runs) + ".txt"));
    return last.exitCode;
  }

  static nlohmann::json Preferences(const fs::path& data) {
    auto text = engine::files::ReadText(data / "preferences.json");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  }
  static std::optional<nlohmann::json> Record(const fs::path& data, const std::string& id) {
    engine::RecordStore store(data, game::Const::ENCODE_PASSWORD);
    if (!store.Exists(id)) return std::nullopt;
    auto load = store.Load(id);
    if (load.status != engine::RecordLoadStatus::Ok) return nlohmann::json();
    return nlohmann::json::parse(load.json);
  }
  static int Money(const fs::path& data) {
    auto gd = Record(data, "gd");
    return gd ? gd->value("playerMoney", -1) : 0;
  }

  fs::path root;
  int runs = 0;
  e2e::RunResult last;
};

// Every run starts on a first start, with the welcome window over the menu.
const std::string kPastWelcome = "wait 1\ntap Canvas/Welcome/Go\nwait 1\n";

TEST_F(MenuFlow, FirstStartFollowsTheSystemLanguage) {
  ASSERT_EQ(RunFrames(20, Data("tr"), "tr_TR.UTF-8"), 0) << last.output;
  EXPECT_EQ(Preferences(Data("tr"))["int"]["language"], 1);
  EXPECT_EQ(Preferences(Data("tr"))["int"]["defaultLanguage"], 1);
  ASSERT_EQ(RunFrames(20, Data("en"), "en_US.UTF-8"), 0) << last.output;
  EXPECT_EQ(Preferences(Data("en"))["int"]["language"], 0);
}

TEST_F(MenuFlow, LanguageChoiceSurvivesARestart) {
  ASSERT_EQ(RunScript(kPastWelcome + "tap Canvas/DownMenu/Settings\nwait 1\ntap Canvas/Settings/Language\nwait 0.5\n",
                      Data()),
            0)
      << last.output;
  EXPECT_EQ(Preferences(Data())["int"]["language"], 1);
  // A restart on an English system keeps the Turkish the player chose.
  ASSERT_EQ(RunFrames(30, Data(), "en_US.UTF-8"), 0) << last.output;
  EXPECT_EQ(Preferences(Data())["int"]["language"], 1);
}

TEST_F(MenuFlow, BackKeyOpensTheQuitConfirmationOnlyFromTheMainMenu) {
  EXPECT_EQ(RunScript(kPastWelcome +
                          "expect-inactive Canvas/QuitPopUp\nkey escape\nwait 1\nexpect-active Canvas/QuitPopUp\n"
                          "tap Canvas/QuitPopUp/No\nwait 1\nexpect-inactive Canvas/QuitPopUp\n",
                      Data("main")),
            0)
      << last.output;
  EXPECT_EQ(RunScript(kPastWelcome +
                          "tap Canvas/DownMenu/Play\nwait 1\nexpect-active Canvas/GameMode\n"
                          "key escape\nwait 1\nexpect-inactive Canvas/QuitPopUp\n",
                      Data("modes")),
            0)
      << last.output;
}

TEST_F(MenuFlow, ASocialChannelPaysOnceAndSecondsAfterTheFirstPress) {
  const std::string press = kPastWelcome + "tap Canvas/DownMenu/Rewards\nwait 1\ntap Canvas/GooglePlay/Facebook\n";
  ASSERT_EQ(RunScript(press + "wait 1.3\n", Data("early")), 0) << last.output;
  EXPECT_EQ(Money(Data("early")), 0);  // quit before the reward came

  ASSERT_EQ(RunScript(press + "wait 1.7\n", Data()), 0) << last.output;
  EXPECT_EQ(Money(Data()), 3000);
  ASSERT_EQ(RunScript(press + "wait 2\n", Data()), 0) << last.output;
  EXPECT_EQ(Money(Data()), 3000);  // the channel paid already
}

TEST_F(MenuFlow, ChoosingParkingSavesBothRecordsAndLoadsItsSceneBehindTheLoadingBar) {
  ASSERT_EQ(RunScript(kPastWelcome +
                          "tap Canvas/DownMenu/Play\nwait 1\ntap Canvas/GameMode/Parking\n"
                          "expect-active Canvas/Loading\nwait 2\nexpect-scene 1\n"
                          "tap Canvas/Card/Back\nwait 2\nexpect-scene 0\n",
                      Data()),
            0)
      << last.output;
  auto gd = Record(Data(), "gd");
  ASSERT_TRUE(gd);
  EXPECT_EQ((*gd)["unlockedParking"], 1);
  EXPECT_TRUE(Record(Data(), "cd"));
}

TEST_F(MenuFlow, AMistakeInAScriptStopsTheRunWithItsLine) {
  EXPECT_NE(RunScript("wait 1\ntap Canvas/Nowhere\n", Data()), 0);
  EXPECT_NE(last.output.find("script line 2 (tap): no object at 'Canvas/Nowhere'"), std::string::npos) << last.output;
  EXPECT_EQ(RunScript("wait 1\nfly\n", Data()), 2);
  EXPECT_NE(last.output.find("line 2: unknown command 'fly'"), std::string::npos) << last.output;
}

}  // namespace

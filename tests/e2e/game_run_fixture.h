// The fixture of the end-to-end tests: runs of the game binary, headless, driven by input
// scripts, and what they leave on disk.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/run_marvek.h"
#include "engine/platform/files.h"
#include "engine/platform/record_store.h"
#include "game/data/const.h"

namespace e2e {

namespace fs = std::filesystem;

// The environment of a player whose system speaks `lang`.
inline std::map<std::string, std::string> Locale(const std::string& lang) {
  return {{"LANG", lang}, {"LANGUAGE", ""}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LC_NUMERIC", ""}};
}

// A scratch folder per test holding the data directories, scripts and logs of its runs of the
// game binary; kept when the test fails, for a look at the logs.
class GameRun : public ::testing::Test {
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
    std::vector<std::string> args{"--headless", "--data-dir", data.string(), "--script", file.string()};
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());
    last = RunMarvek(args, Locale(lang), root / ("log-" + std::to_string(runs) + ".txt"), limit);
    return last.exitCode;
  }
  int RunFrames(int frames, const fs::path& data, const std::string& lang = "en_US.UTF-8") {
    last = RunMarvek({"--headless", "--data-dir", data.string(), "--frames", std::to_string(frames)}, Locale(lang),
                     root / ("log-" + std::to_string(++runs) + ".txt"), limit);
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
  std::vector<std::string> extraArgs;  // given to every scripted run
  RunLimit limit;                      // of every run
  int runs = 0;
  e2e::RunResult last;
};

// Every run starts on a first start, with the welcome window over the menu.
inline const std::string kPastWelcome =
    "wait 1\ntap Canvas/FirstCar/List/Card0/Examine\nwait 0.5\ntap Canvas/FirstCar/Details/Buy\nwait 4.5\n";
// Level 1 is a wide bay 20 m straight ahead. The drive builds up while the gas is held: so long
// brings the car into the middle of the bay, the brake stops it there. Every run that parks on
// level 1 uses this one drive, so a change to the handling is tuned in one place.
inline const std::string kParkInLevelOneBay =
    "hold LevelCanvas/ControlCanvas/Pedals/Gas 3.9\nhold LevelCanvas/ControlCanvas/Pedals/Brake 1.5\n";

}  // namespace e2e

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/record_store.h"
#include "engine/platform/scratch_directory.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/menu/economy_views.h"
#include "game/menu/ui_manager.h"

namespace game {

// Collects the log lines written while it lives instead of printing them.
class LogCapture {
 public:
  LogCapture()
      : previous_(engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogCapture() { engine::Log::SetSink(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Mentions(std::string_view part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != l.npos; });
  }

  std::vector<std::string> lines;

 private:
  engine::Log::Sink previous_;
};

// A clean world whose save manager keeps its records in a scratch directory.
class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Get().Reset();
    SaveManager::SetStoreDirectory(scratch.Path());
  }
  void TearDown() override {
    engine::World::Get().Reset();
    SaveManager::SetStoreDirectory({});
  }

  static SaveManager* NewManager() {
    return engine::GameObject::Create("SaveManager")->AddComponent<SaveManager>();
  }

  // A UI reference holder with a money text (white, as authored) and the menu's economy views,
  // which keep the text in step with the balance, as the menu scene has them.
  static engine::ui::Text* NewMoneyText() {
    auto* holder = engine::GameObject::CreateWith<engine::ui::RectTransform>("UIManager");
    auto* ui = holder->AddComponent<UIManager>();
    holder->AddComponent<EconomyViews>();
    auto* textObject = engine::GameObject::CreateWith<engine::ui::RectTransform>("money", holder->transform());
    auto* text = textObject->AddComponent<engine::ui::Text>();
    ui->moneyText = text;
    return text;
  }

  static void Frame() { engine::World::Get().Step(1.0f / 30.0f); }

  static void Put(const std::string& id, const std::string& json) {
    ASSERT_TRUE(SaveManager::Store().Save(id, json));
  }

  // The JSON text of a stored record, or a marker saying why there is none.
  static std::string Stored(const std::string& id) {
    engine::RecordLoad load = SaveManager::Store().Load(id);
    return load.status == engine::RecordLoadStatus::Ok ? load.json : "<no readable record " + id + ">";
  }

  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (auto& entry : std::filesystem::directory_iterator(scratch.Path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  ScratchDirectory scratch;
};

}  // namespace game

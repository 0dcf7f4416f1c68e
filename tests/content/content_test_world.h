#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/scratch_directory.h"
#include "engine/runtime/headless_harness.h"

namespace content {

// A headless world running the game's own scenes: every scene number registered as the game
// registers them, texts and links from the game's assets, and the player's records and
// preferences in a scratch directory. Error and warning lines are collected. The world is reset
// before and after every test.
class ContentTestWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  engine::HeadlessHarness& Harness() { return *harness_; }
  void Frames(int count = 1) { harness_->Frames(count); }
  void Seconds(float seconds) { harness_->Seconds(seconds); }

  // Loads a scene and runs the frames until it is active and has had its first frame.
  void Load(int scene);
  int ActiveScene() const;

  // An object by path from a root of a loaded scene ("Canvas/DownMenu/Play"), as scripts name
  // them; null when there is none.
  static engine::GameObject* Find(std::string_view path);
  // Taps the element at the path (a finger on its centre); fails the test when it cannot.
  void Tap(std::string_view path);

  // Marks the first-car choice as made, so the menu starts without its first-run window.
  static void SkipFirstRun();

  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  ScratchDirectory scratch;

 private:
  std::unique_ptr<engine::HeadlessHarness> harness_;
  engine::Log::Sink previousSink_;
};

}  // namespace content

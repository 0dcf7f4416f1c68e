#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/platform/culture.h"
#include "engine/platform/scratch_directory.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/progression/skill_data.h"
#include "game/progression/skill_pop.h"

namespace game {

// The shipped ladder, read from the assets folder.
std::shared_ptr<SkillData> ShippedLadder();

// A headless world whose records, data directory and analytics file live in a scratch
// directory, with English test texts ("EN <key>"), the English culture, and builders for the
// pieces the skill ranks work on. Frames are 1/32 s, exact in binary.
class ProgressionFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 32.0f;

  void SetUp() override;
  void TearDown() override;

  void Frames(int count = 1) { harness_->Frames(count); }
  void Seconds(float seconds) { harness_->Seconds(seconds); }

  // A save manager on a first run, then set to the given rank and counters.
  static SaveManager* NewSave(int rank, int parking, int slalom, int drift);

  // A pop-up template: a backdrop at opacity 0, a panel and a button at scale 0, ten hidden stars
  // at scale 0, and title, rank and reward texts. Every copy it makes is counted in `copies`.
  engine::Prefab PopTemplate();
  int copies = 0;

  // The analytics file's lines.
  std::vector<std::string> AnalyticsLines() const;
  // The stored progress record, parsed; a default record when there is none.
  static GameData StoredProgress();

  ScratchDirectory scratch;

 private:
  std::unique_ptr<engine::HeadlessHarness> harness_;
  std::unique_ptr<engine::ScopedCulture> culture_;
};

}  // namespace game

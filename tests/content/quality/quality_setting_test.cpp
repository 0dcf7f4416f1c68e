#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "content/quality/quality_setting.h"
#include "engine/core/world.h"
#include "engine/platform/preferences.h"
#include "game/data/settings_keys.h"

namespace content::quality {
namespace {

using engine::RenderQuality;
using K = game::SettingsKeys;

TEST(QualitySetting, EachLevelDoesLessWorkThanTheOneAbove) {
  const RenderQuality high = ForLevel(K::kHigh), medium = ForLevel(K::kMedium), low = ForLevel(K::kLow);
  EXPECT_EQ(high, RenderQuality::High());
  EXPECT_EQ(ForLevel(7), high) << "an unknown level is shown and drawn as high";
  EXPECT_EQ(ForLevel(-1), high);
  EXPECT_LT(medium.lodBias, high.lodBias);
  EXPECT_LT(low.lodBias, medium.lodBias);
  EXPECT_LE(medium.renderScale, high.renderScale);
  EXPECT_LT(low.renderScale, medium.renderScale);
  EXPECT_TRUE(high.details);
  EXPECT_FALSE(low.details);
}

TEST(QualitySetting, TheChosenLevelReachesTheRendererOnTheNextFrame) {
  const auto directory = std::filesystem::temp_directory_path() / ("quality_test." + std::to_string(::getpid()));
  engine::Preferences::SetDirectory(directory);
  engine::World::Get().Reset();
  InstallQualitySetting();
  InstallQualitySetting();  // again: still one
  for (int level : {K::kLow, K::kMedium, K::kHigh, K::kLow}) {
    SCOPED_TRACE(level);
    engine::Preferences::SetInt(K::kQuality, level);
    engine::World::Get().Step(1.0f / 30.0f);
    EXPECT_EQ(RenderQuality::current, ForLevel(level));
  }
  UninstallQualitySetting();
  RenderQuality::current = RenderQuality::High();
  engine::World::Get().Reset();
  engine::Preferences::SetDirectory({});
  std::filesystem::remove_all(directory);
}

}  // namespace
}  // namespace content::quality

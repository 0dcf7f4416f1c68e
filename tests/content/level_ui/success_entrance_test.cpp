// The success panel's entrance: the badge drops in, the four rows slide in from the left half a
// second apart (the last one rising too), the buttons rise into their places, and the sparkles
// round the badge go away by themselves.

#include <gtest/gtest.h>

#include <string>

#include "content/level_ui/level_hud_test_world.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace content::level_ui {
namespace {

using engine::ui::RectTransform;

class SuccessEntranceTest : public LevelHudTest {
 protected:
  static RectTransform* Rect(const std::string& path) { return static_cast<RectTransform*>(Part(path)->transform()); }
  static engine::Vector2 At(const std::string& path) { return Rect(path)->anchoredPosition(); }
  static bool Resting(const std::string& path) { return glm::length(At(path)) < 0.5f; }
};

TEST_F(SuccessEntranceTest, RowsSlideInOneByOneAndTheButtonsRiseIntoPlace) {
  Build();
  hud.completed->SetActive(true);
  Frames(1);
  for (const char* row : {"Earning", "Bonus", "Total", "Rank"}) EXPECT_LT(At(std::string("Completed/") + row).x, -1000);
  EXPECT_FALSE(Resting("Completed/Done"));
  EXPECT_FALSE(Resting("Completed/NextLevel"));

  Seconds(0.4f);
  EXPECT_TRUE(Resting("Completed/Earning"));
  EXPECT_LT(At("Completed/Total").x, -1000) << "the third row waits its turn";
  Seconds(0.6f);  // 1 s
  EXPECT_TRUE(Resting("Completed/Bonus"));
  EXPECT_LT(At("Completed/Rank").x, -1000);
  EXPECT_LT(At("Completed/Rank").y, -100) << "the last row waits below its line too";
  Seconds(1.0f);  // 2 s: all in
  for (const char* part : {"Done", "Earning", "Bonus", "Total", "Rank", "MainMenu", "Restart", "NextLevel"}) {
    EXPECT_TRUE(Resting(std::string("Completed/") + part)) << part;
  }
  // In place where the panel lays them out (canvas units from the window's middle, on a screen
  // 720 of the canvas's 1080 units tall), the rows in order top to bottom.
  const engine::Vector2 offset = CentreOf(Part("Completed/NextLevel")) - CentreOf(hud.completed);
  EXPECT_NEAR(glm::distance(offset * (1080.0f / kHeight), engine::Vector2(210, -290)), 0.0f, 1.0f)
      << offset.x << ", " << offset.y;
  EXPECT_GT(CentreOf(Part("Completed/Earning")).y, CentreOf(Part("Completed/Bonus")).y);
  EXPECT_GT(CentreOf(Part("Completed/Total")).y, CentreOf(Part("Completed/Rank")).y);

  EXPECT_TRUE(Part("Completed/Done/Sparkle1")->activeSelf());
  Seconds(2.5f);
  EXPECT_FALSE(Part("Completed/Done/Sparkle1")->activeSelf());
}

}  // namespace
}  // namespace content::level_ui

#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/coroutine.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game {

// The promotion pop-up, placed from its template by the skill award sequence, which sets
// newSkill, rewardAmount and the title before its first frame. On that frame it fades its
// backdrop in, grows its panel and then its button, names the rank, pays the reward through the
// save manager and saves, and starts revealing its stars. It stays until Close hides it.
//
// Stars: all ten start hidden (inactive, at scale 0, as authored). One of the three orderings
// is drawn at random, and every 0.4 seconds the next star of that ordering is shown and grown,
// so the ten stars appear in the drawn order and all are shown after four seconds.
class SkillPop : public engine::Component {
 public:
  static constexpr int kStarCount = 10;
  static constexpr int kOrderCount = 3;
  using StarOrder = std::array<int, kStarCount>;

  static constexpr float kBackdropOpacity = 0.95f;
  static constexpr float kGrowSeconds = 1.0f;     // panel and button
  static constexpr float kButtonDelay = 2.0f;
  static constexpr float kStarInterval = 0.4f;
  static constexpr float kStarGrowSeconds = 0.6f;

  int newSkill = 0;                // rank to name
  std::int32_t rewardAmount = 0;   // money to pay
  engine::Ref<engine::ui::Text> titleText;
  engine::Ref<engine::ui::Text> newSkillText;
  engine::Ref<engine::ui::Text> rewardText;
  engine::Ref<engine::ui::RectTransform> background;
  engine::Ref<engine::ui::RectTransform> infoImg;
  engine::Ref<engine::ui::RectTransform> okBtn;
  std::array<engine::Ref<engine::GameObject>, kStarCount> stars;
  // The orders in which the stars can appear, set on creation.
  std::array<StarOrder, kOrderCount> starOrders{{
      {0, 2, 3, 4, 8, 1, 5, 7, 9, 6},
      {2, 3, 4, 6, 9, 0, 8, 5, 1, 7},
      {1, 5, 7, 0, 8, 9, 2, 3, 4, 6},
  }};

  void Start() override;

  // Bound to the OK button: hides the pop-up (it is not removed).
  void Close();
  // Shows the star and grows it to full size over 0.6 seconds (linear).
  void ScaleStar(engine::GameObject* star);
  // Writes the localised name of rank `current` into newSkillText; a value outside the eight
  // ranks changes nothing.
  void SetVisibleContent(int current);

  // Which ordering a random draw from [0, 3) selects: 1 the second, 2 the third, anything else
  // the first.
  static int OrderForDraw(int draw);

 private:
  engine::Coroutine RevealStars(int order);
};

}  // namespace game

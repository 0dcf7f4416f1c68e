#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace content::drift {

// What the drift level's manager is given of its display.
struct DriftHud {
  engine::ui::Text* target = nullptr;      // the target score
  engine::ui::Text* total = nullptr;       // the level's score
  engine::ui::Text* instant = nullptr;     // the current drift's points
  engine::ui::Text* multiplier = nullptr;  // "x1.3"
  engine::ui::Slider* breakSlider = nullptr;  // how much of the break is left
  engine::GameObject* effect = nullptr;    // the drift display, hidden and flattened until a drift
};

// Builds the drift display on the level's control canvas (so it goes with the controls when a
// panel comes up): beside the speedometer a card with the target and the score and a bar of how
// far the score has come; under it the drift display with the points of the current drift, its
// multiplier and the break indicator, which pops in for a drift and out after it.
DriftHud BuildDriftHud(engine::Transform* controlCanvas);

// Fills the score card's bar with the level's score over its target, each frame.
class DriftScoreBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> fill;

  void Update() override;
};

}  // namespace content::drift

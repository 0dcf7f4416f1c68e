#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/progression/skill_manager.h"

namespace content::menu {

// What the skill panel does beside its rows' own refresh. On its first opening it colours each
// row's name and number disc in the rank's colour (the colours the rank names have on every
// screen). Each time it opens it scrolls the list so that the player's current rank is in view
// (centred where the list allows), and from the second opening on it writes the rank name
// again, so that it follows a language change made in the settings meanwhile (the panel
// controller writes it only on its first frame).
class SkillLadderView : public engine::Component {
 public:
  struct Row {
    engine::Ref<engine::ui::RectTransform> rect;
    engine::Ref<engine::ui::Text> name;
    engine::Ref<engine::ui::Image> badge;
  };

  engine::Ref<game::SkillManager> manager;
  engine::Ref<engine::ui::ScrollRect> scroll;
  std::vector<Row> rows;  // index = rank

  void OnEnable() override;
  void Start() override;

  // Moves the list so that the row of `rank` is in view; nothing for a rank without a row.
  void ScrollToRank(int rank);

 private:
  bool openedBefore_ = false;
};

}  // namespace content::menu

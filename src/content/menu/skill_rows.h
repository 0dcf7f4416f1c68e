#pragma once

#include "content/ui_kit/layout.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/progression/skill_data.h"
#include "game/progression/skill_panel.h"

namespace content::menu {

// The list of rank rows in the skill panel: a dark track that scrolls its rows vertically,
// clipped to a viewport just inside the track.
struct SkillList {
  ui_kit::RectTransform* root = nullptr;     // the track, with the ScrollRect
  ui_kit::RectTransform* content = nullptr;  // the rows hang from its top edge
  engine::ui::ScrollRect* scroll = nullptr;
};

// The track under `parent` at `position` (from the parent's centre), `size` big, with room for
// `rowCount` rows.
SkillList BuildSkillList(ui_kit::RectTransform* parent, ui_kit::Vector2 position, ui_kit::Vector2 size, int rowCount);

// The row of one rank ("Row<rank>" in the list's content), laid out from the ladder: the rank's
// number on a disc and its localised name in the rank's colour; a status line (the info text
// while the rank is current, "Completed" with the tick, "Locked" with the lock); the two
// requirements as mode badge and target; the reward. The marks at the right end are the bonus
// mark (a gift on a highlighted row), the tick and the lock; the lock also dims the row. The
// requirement and reward texts show the targets and the reward until the row's behaviour writes
// the current rank's progress. The name and the disc take the rank's colour when the panel
// first opens (see SkillLadderView).
struct SkillRow {
  game::SkillRowParts parts;           // for game::BindSkillPanel
  engine::ui::Text* name = nullptr;    // the rank's name
  engine::ui::Image* badge = nullptr;  // the disc behind the rank's number
};
SkillRow BuildSkillRow(const SkillList& list, const game::SkillData& data, int rank);

}  // namespace content::menu

#include "content/menu/skill_ladder_view.h"

#include <algorithm>

#include "game/data/save_manager.h"
#include "game/data/utils_economy.h"

namespace content::menu {

void SkillLadderView::OnEnable() {
  if (const game::SaveManager* save = game::SaveManager::instance) ScrollToRank(save->skillLevel);
  if (openedBefore_ && manager) manager->SetVisibleContent();
  openedBefore_ = true;
}

void SkillLadderView::Start() {
  for (std::size_t rank = 0; rank < rows.size(); ++rank) {
    engine::ui::Text* name = rows[rank].name;
    if (!name) continue;
    game::Utils::GetSkillName(static_cast<int>(rank), name);
    if (engine::ui::Image* badge = rows[rank].badge) badge->color = name->color;
  }
}

void SkillLadderView::ScrollToRank(int rank) {
  if (rank < 0 || static_cast<std::size_t>(rank) >= rows.size() || !scroll) return;
  engine::ui::RectTransform* row = rows[static_cast<std::size_t>(rank)].rect.get();
  engine::ui::RectTransform* content = scroll->content.get();
  engine::ui::RectTransform* view = scroll->viewport ? scroll->viewport.get() : content ? content->parentRectTransform() : nullptr;
  if (!row || !content || !view) return;
  // The rows hang from the content's top edge, which hangs from the viewport's top edge: the
  // content's anchored y is how far the list is scrolled down.
  const float viewHeight = view->rect().height;
  const float rowMiddle = -row->anchoredPosition().y + row->rect().height * 0.5f;
  const float range = std::max(0.0f, content->rect().height - viewHeight);
  const float offset = std::clamp(rowMiddle - viewHeight * 0.5f, 0.0f, range);
  scroll->StopMovement();
  content->setAnchoredPosition({content->anchoredPosition().x, offset});
}

}  // namespace content::menu

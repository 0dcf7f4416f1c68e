#include "game/menu/behaviours/set_content_size.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/ui/grid_layout_group.h"

namespace game {

void SetContentSize::Start() {
  const int width = engine::Application::ScreenWidth();
  const int ratio = width > 0 ? engine::Application::ScreenHeight() / width : 0;
  engine::Log::Info("ratio: {}", ratio);
  if (ratio < 2) return;
  engine::Log::Info("bigger than 2");
  auto* grid = gameObject()->GetComponent<engine::ui::GridLayoutGroup>();
  if (!grid) return;
  grid->cellSize = kTallCell;
  engine::Log::Info("cell size: ({}, {})", grid->cellSize.x, grid->cellSize.y);
}

}  // namespace game

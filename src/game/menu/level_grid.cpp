#include "game/menu/level_grid.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/localization.h"
#include "game/data/save_manager.h"
#include "game/data/scene_numbers.h"
#include "game/levels/level_resolution.h"
#include "game/menu/level_select.h"
#include "game/menu/sound_manager.h"

namespace game {

LevelState StateOfLevel(std::int32_t level, std::int32_t unlocked) {
  if (level < unlocked) return LevelState::Passed;
  return level == unlocked ? LevelState::Next : LevelState::Locked;
}

const LevelGrid::Mode* LevelGrid::mode() const {
  return mode_ >= 0 && static_cast<std::size_t>(mode_) < modes.size() ? &modes[static_cast<std::size_t>(mode_)]
                                                                       : nullptr;
}

std::int32_t LevelGrid::Unlocked() const {
  const SaveManager* save = SaveManager::instance;
  const Mode* shown = mode();
  if (!save || !shown) return 1;
  switch (shown->scene) {
    case SceneNumbers::kParking: return save->unlockedParking;
    case SceneNumbers::kSlalom: return save->unlockedSlalom;
    case SceneNumbers::kDrift: return save->unlockedDrift;
    default: return 1;
  }
}

std::int32_t LevelGrid::LevelCount() const {
  const Mode* shown = mode();
  if (!shown) return 0;
  // At least one level, the first, which every mode can play.
  return std::max({static_cast<std::int32_t>(shown->bonuses.size()), Unlocked(), 1});
}

std::int32_t LevelGrid::PageCount() const {
  // 64-bit: the count may be the largest 32-bit number.
  return static_cast<std::int32_t>((static_cast<std::int64_t>(LevelCount()) + kPerPage - 1) / kPerPage);
}

std::optional<std::int32_t> LevelGrid::BonusOf(std::int32_t level) const {
  const Mode* shown = mode();
  if (!shown || shown->bonuses.empty() || level < 1) return std::nullopt;
  const auto count = static_cast<std::int32_t>(shown->bonuses.size());
  // The entry the level plays: parking repeats its list from entry 4 on; the others start over.
  std::optional<std::int32_t> entry = shown->scene == SceneNumbers::kParking ? ParkingEntryIndex(level - 1, count)
                                                                             : std::optional((level - 1) % count);
  if (!entry) return std::nullopt;
  return shown->bonuses[static_cast<std::size_t>(*entry)];
}

void LevelGrid::Show(int scene) {
  auto found = std::find_if(modes.begin(), modes.end(), [scene](const Mode& m) { return m.scene == scene; });
  if (found == modes.end()) return;
  mode_ = static_cast<int>(found - modes.begin());
  // The page of the next level (of the last level when the player has gone past the grid).
  const std::int32_t next = std::min(Unlocked(), LevelCount());
  page_ = std::max(next - 1, 0) / kPerPage;
  if (title) title->text = engine::Localization::Instance()->Get(found->titleKey);
  Refresh();
}

void LevelGrid::NextPage() {
  if (page_ + 1 >= PageCount()) return;
  ++page_;
  Refresh();
  PlayButtonSoundIfAny();
}

void LevelGrid::PreviousPage() {
  if (page_ <= 0) return;
  --page_;
  Refresh();
  PlayButtonSoundIfAny();
}

void LevelGrid::Play(int k) {
  const Mode* shown = mode();
  if (!shown || k < 0 || k >= kPerPage) return;
  const std::int64_t level = static_cast<std::int64_t>(page_) * kPerPage + k + 1;
  if (level > LevelCount() || StateOfLevel(static_cast<std::int32_t>(level), Unlocked()) == LevelState::Locked) return;
  if (LevelSelect* select = LevelSelect::instance) select->OpenModeLevel(shown->scene, static_cast<std::int32_t>(level));
  PlayButtonSoundIfAny();
}

void LevelGrid::Refresh() {
  const std::int32_t count = LevelCount();
  const std::int32_t unlocked = Unlocked();
  for (std::size_t k = 0; k < buttons.size(); ++k) {
    LevelButton* button = buttons[k];
    if (!button) continue;
    const std::int64_t level = static_cast<std::int64_t>(page_) * kPerPage + static_cast<std::int64_t>(k) + 1;
    const bool exists = level <= count;
    button->gameObject()->SetActive(exists);
    if (!exists) continue;
    const LevelState state = StateOfLevel(static_cast<std::int32_t>(level), unlocked);
    if (button->numberText) button->numberText->text = std::to_string(level);
    if (button->lockImg) button->lockImg->gameObject()->SetActive(state == LevelState::Locked);
    if (button->tickImg) button->tickImg->gameObject()->SetActive(state == LevelState::Passed);
    if (button->btn) button->btn->interactable = state != LevelState::Locked;
    if (button->rewardText) {
      const std::optional<std::int32_t> bonus = BonusOf(static_cast<std::int32_t>(level));
      button->rewardText->gameObject()->SetActive(bonus.has_value() && state != LevelState::Locked);
      if (bonus) button->rewardText->text = std::to_string(*bonus);
    }
  }
  if (pageText) pageText->text = std::to_string(page_ + 1) + " / " + std::to_string(PageCount());
  if (previousPage) previousPage->interactable = page_ > 0;
  if (nextPage) nextPage->interactable = page_ + 1 < PageCount();
}

}  // namespace game

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/menu/level_button.h"

namespace game {

// Where a level stands for the player: finished, the one to play next (the mode's highest
// unlocked level), or not reached yet.
enum class LevelState { Passed, Next, Locked };

// Level `level` (counting from 1) of a mode whose highest unlocked level is `unlocked`.
LevelState StateOfLevel(std::int32_t level, std::int32_t unlocked);

// The level grid of the mode choice: every level of one level mode, a page of buttons at a time,
// finished ones ticked, locked ones locked; an unlocked one plays when pressed, through the level
// selector. The grid has as many levels as the mode's list has entries, or as the player has
// unlocked when that is more (past its end a list repeats).
//
// The scene author puts it on the grid's panel (UIManager's levelGrid) and fills `modes`, the
// page's `buttons` (kPerPage of them, bound to Play(k)) and the texts; Show(scene) fills the
// buttons for a mode, on the page of its next level.
class LevelGrid : public engine::Component {
 public:
  static constexpr int kPerPage = 15;

  // One level mode as the grid shows it.
  struct Mode {
    int scene = 0;                      // the mode's scene number (SceneNumbers)
    std::string titleKey;               // localisation key of the grid's title for the mode
    std::vector<std::int32_t> bonuses;  // the money of each entry of the mode's level list
  };
  std::vector<Mode> modes;

  std::vector<engine::Ref<LevelButton>> buttons;  // the page, in reading order
  engine::Ref<engine::ui::Text> title;            // the grid's title; its text is set to titleKey's
  engine::Ref<engine::ui::Text> pageText;         // "2 / 7"
  engine::Ref<engine::ui::Button> previousPage, nextPage;

  // Shows mode `scene`'s levels on the page of its next level. Nothing for a scene that is not a
  // level mode of `modes`.
  void Show(int scene);
  void NextPage();
  void PreviousPage();
  // Plays the level of button k of the page, unless it is locked.
  void Play(int k);

  // The mode shown (null before Show), its level count and the page shown (from 0).
  const Mode* mode() const;
  std::int32_t LevelCount() const;
  std::int32_t page() const { return page_; }
  std::int32_t PageCount() const;
  // The money of a level of the shown mode (the entry it plays); nothing when the list is
  // unknown.
  std::optional<std::int32_t> BonusOf(std::int32_t level) const;

 private:
  std::int32_t Unlocked() const;
  void Refresh();

  int mode_ = -1;
  std::int32_t page_ = 0;
};

}  // namespace game

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/platform/scratch_directory.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/save_manager.h"
#include "game/menu/sound_manager.h"
#include "game/menu/ui_manager.h"

namespace game {

// A headless world whose records, preferences and data directory live in a scratch directory,
// with helpers that build the menu scene's pieces in code. The fixture owns the world: it is
// reset before and after every test.
class MenuTestWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 30.0f;

  void SetUp() override;
  void TearDown() override;

  void Frames(int count = 1) { harness_->Frames(count); }
  void Seconds(float seconds) { harness_->Seconds(seconds); }
  engine::HeadlessHarness& Harness() { return *harness_; }

  static SaveManager* NewSaveManager();
  // A canvas with every panel, text, image and mark of the menu as UIManager holds them: the
  // pop-up panels and backdrops hidden (the panels off-screen at anchored y 500), the bottom bar
  // shown.
  static UIManager* NewMenuUi();

  // A sound manager playing the interface sounds on its own object and the music on a child,
  // with short silent clips (the music four seconds long).
  static SoundManager* NewSoundManager();

  static engine::ui::RectTransform* NewPanel(const std::string& name, engine::Transform* parent,
                                             engine::Vector2 at, bool active);
  static engine::ui::Image* NewImage(const std::string& name, engine::Transform* parent);
  static engine::GameObject* NewMark(const std::string& name, engine::Transform* parent, bool active);

  static bool Shown(const engine::Transform* t) { return t->gameObject()->activeSelf(); }
  static bool Shown(const engine::GameObject* o) { return o->activeSelf(); }

  ScratchDirectory scratch;

 private:
  std::unique_ptr<engine::HeadlessHarness> harness_;
};

}  // namespace game

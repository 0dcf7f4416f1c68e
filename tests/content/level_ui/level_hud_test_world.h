#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/content_test_world.h"
#include "content/level_ui/level_hud.h"
#include "engine/core/math.h"
#include "engine/ui/event_system.h"
#include "game/driving/car_input.h"

namespace content::level_ui {

// A headless world on a 1280 x 720 screen with a car input adapter in the scene and the level's
// screens built as a scene builder builds them. The actions count their calls.
class LevelHudTest : public ContentTestWorld {
 protected:
  static constexpr int kWidth = 1280, kHeight = 720;

  void SetUp() override;
  void TearDown() override;

  // Builds the screens with `options`, then runs two frames so that every control has started.
  void Build(const LevelHudOptions& options = {});

  // A finger down and up on the centre of an element, through the event system's hit test, so
  // the element must be the topmost target there.
  void FingerTap(engine::GameObject* element);
  void FingerDown(engine::GameObject* element);
  void FingerUp(engine::GameObject* element);
  static engine::Vector2 CentreOf(const engine::GameObject* element);

  static bool IsUnder(const engine::GameObject* object, const engine::GameObject* ancestor);
  // An element of the level canvas by its path below it ("ControlCanvas/Pedals/Gas").
  static engine::GameObject* Part(std::string_view path);

  LevelHud hud;
  LevelActions actions;
  std::map<std::string, int> calls;
  game::CarInput* car = nullptr;
};

}  // namespace content::level_ui

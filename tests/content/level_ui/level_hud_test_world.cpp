#include "content/level_ui/level_hud_test_world.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/driving/arrow_control.h"
#include "game/driving/steering.h"

namespace content::level_ui {

namespace {

void ClearSteering() {
  game::Steering::wheelAngle = 0;
  game::ArrowControl::left = game::ArrowControl::right = false;
  game::ArrowControl::left2 = game::ArrowControl::right2 = false;
}

}  // namespace

void LevelHudTest::SetUp() {
  ContentTestWorld::SetUp();
  engine::Input::SetScreenSize(kWidth, kHeight);
  ClearSteering();
  auto count = [this](const char* name) { return [this, name] { ++calls[name]; }; };
  actions = {count("pause"),    count("continue"), count("settings"), count("settingsBack"),
             count("mainMenu"), count("restart"),  count("nextLevel")};
  car = engine::GameObject::Create("Car")->AddComponent<game::CarInput>();
}

void LevelHudTest::TearDown() {
  engine::Time::timeScale = 1;
  ClearSteering();
  ContentTestWorld::TearDown();
}

void LevelHudTest::Build(const LevelHudOptions& options) {
  // As a scene builder does: the components wake once the whole tree is built.
  engine::Instantiate([&](engine::Transform*) {
    hud = BuildLevelHud(options, actions);
    return hud.controlCanvas->transform()->root()->gameObject();
  });
  Frames(2);
}

engine::Vector2 LevelHudTest::CentreOf(const engine::GameObject* element) {
  return engine::ui::EventSystem::ScreenCenterOf(element).value_or(engine::Vector2{-1, -1});
}

void LevelHudTest::FingerDown(engine::GameObject* element) {
  ASSERT_NE(element, nullptr);
  Harness().TouchDown(CentreOf(element));
  Frames(1);
}

void LevelHudTest::FingerUp(engine::GameObject* element) {
  ASSERT_NE(element, nullptr);
  Harness().TouchUp(CentreOf(element));
  Frames(1);
}

void LevelHudTest::FingerTap(engine::GameObject* element) {
  ASSERT_NE(element, nullptr);
  Harness().TapAt(CentreOf(element));
}

bool LevelHudTest::IsUnder(const engine::GameObject* object, const engine::GameObject* ancestor) {
  for (const engine::GameObject* o = object; o; o = o->parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

engine::GameObject* LevelHudTest::Part(std::string_view path) {
  return Find("LevelCanvas/" + std::string(path));
}

}  // namespace content::level_ui

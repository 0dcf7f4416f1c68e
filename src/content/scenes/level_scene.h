#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "content/asset_paths.h"
#include "content/level_ui/level_hud.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/levels/layout_registry.h"
#include "game/levels/level_session.h"

// The one builder of every level scene (parking, slalom, drift, the free-drive maps). A mode
// brings what is its own: its manager class, its world and the wording of its screens, and the
// wiring of its manager's own fields. The builder does the rest the same way for every mode:
//
//   1. the save manager, when the scene was started on its own;
//   2. the mode's world;
//   3. the level screens (the driving controls and the pause, settings, failure and success
//      panels), their buttons bound to the mode manager's in-level handlers;
//   4. the manager on an object named "GameManager", given the shared panels, the rank ladder,
//      the player's car template and the promotion pop-up, then the mode's own wiring;
//   5. the chase camera and the lights-and-horn controls.
//
// The manager wakes after the build, when the scene becomes active, and starts its level then.
namespace content::level_scene {

struct LevelScene {
  // The mode's world: ground, scenery, lights, anything its layouts expect to find.
  std::function<void()> buildWorld;
  // The wording of the mode's screens (title, captions, failure message). The level number is
  // filled in by the builder for a numbered mode.
  level_ui::LevelHudOptions screens;
  // Whether the mode's levels are numbered (parking, slalom, drift; not the free-drive maps).
  bool numberedLevels = true;
  // The chase camera's clear colour.
  engine::Color sky{0.0f, 0.0f, 0.0f, 1.0f};
};

// Steps 1 to 3. `current` gives the scene's mode manager when a button is pressed.
level_ui::LevelHud BuildLevelScreens(const LevelScene& scene, std::function<game::LevelSession*()> current);
// Step 4's shared part.
void WireSession(game::LevelSession& session, const level_ui::LevelHud& hud);
// Step 5.
void BuildCameraAndControls(const LevelScene& scene, const level_ui::LevelHud& hud);

// Builds a level scene run by `Mode` (a game::LevelMode<Mode>); `wireMode` sets the manager's own
// fields (its level list, its panels and texts) from the screens. Returns the manager.
template <class Mode>
Mode* BuildLevelScene(const LevelScene& scene,
                      const std::function<void(Mode&, const level_ui::LevelHud&)>& wireMode) {
  static_assert(std::is_base_of_v<game::LevelMode<Mode>, Mode>, "a mode manager derives from LevelMode<itself>");
  const level_ui::LevelHud hud =
      BuildLevelScreens(scene, []() -> game::LevelSession* { return Mode::instance.get(); });
  auto* manager = engine::GameObject::Create("GameManager")->template AddComponent<Mode>();
  WireSession(*manager, hud);
  if (wireMode) wireMode(*manager, hud);
  BuildCameraAndControls(scene, hud);
  return manager;
}

// A mode's level list from its asset file (List::kAssetFile), its layouts looked up in `layouts`;
// null when the file is refused (the loader has logged why).
template <class List>
std::shared_ptr<const List> LoadLevelList(const game::LayoutRegistry& layouts) {
  auto levels = List::Load(AssetDirectory() / List::kAssetFile, layouts);
  return levels ? std::make_shared<const List>(std::move(*levels)) : nullptr;
}

}  // namespace content::level_scene

#pragma once

#include <string>
#include <string_view>

#include "engine/ui/rect_transform.h"

namespace engine {
class GameObject;
}
namespace game {
class Customize;
class DecalsController;
class DecalSystemUI;
class Menu;
}  // namespace game

namespace content::decal_editor {

// The key of a category's shown name: "decal_category_" and its name in lower case.
std::string CategoryLabelKey(std::string_view name);

// The decal editor's screen on `screen` (Canvas/DecalCanvas) for the controller's categories
// (see BuildEditorLayout), and its logic: a DecalSystemUI on `holder` with every element, template
// and button bound. The category tabs, the add, close and category buttons call the screen.
game::DecalSystemUI* BuildDecalEditor(engine::ui::RectTransform* screen, game::DecalsController& controller,
                                      engine::GameObject* holder);

// The editor in the menu scene: its screen on `decalCanvas` for the controller on `decalSystem`
// (nothing, logged, when that object has none) and the touch handler beside the controller, opened by the garage's decal button
// (which also hands the touch handler the garage camera) and closed by the menu's back button,
// which drops a decal not paid for and then saves the layout.
game::DecalSystemUI* AttachDecalEditor(engine::ui::RectTransform* decalCanvas, engine::GameObject* decalSystem,
                                       game::Menu& menu, game::Customize* garage);

}  // namespace content::decal_editor

#include "content/level_ui/driving_shortcuts.h"

#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace content::level_ui {

void DrivingShortcuts::Update() {
  auto& events = engine::ui::EventSystem::Get();
  if (engine::Input::GetKeyDown(engine::Key::R)) events.Tap(controls && controls->gear ? forward : reverse);
  if (engine::Input::GetKeyDown(engine::Key::H)) events.Tap(horn);
  if (engine::Input::GetKeyDown(engine::Key::C)) events.Tap(view);
}

}  // namespace content::level_ui

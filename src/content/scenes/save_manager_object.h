#pragma once

namespace game {
class SaveManager;
}

namespace content {

// The save manager's object, the one place it is made: the manager with the shared car data, and
// the notice that tells the player when saving fails (built once per run). It
// survives scene loads; a copy built when the menu loads again removes itself (the singleton
// rule), so the menu builds one every time. The manager wakes, and loads the records, when its
// scene becomes active.
game::SaveManager* BuildSaveManager();

// For a level scene started on its own (from the command line, or a test): builds the save
// manager unless one already lives, so progress still loads and saves.
void EnsureSaveManager();

}  // namespace content

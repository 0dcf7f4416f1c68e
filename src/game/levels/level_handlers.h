#pragma once

namespace engine {
class GameObject;
}

// The in-level handlers behind the pause, settings and result panels' buttons, written once for
// every level scene: the mode managers reach them through LevelSession, the timed parking's
// GameUI calls them for its own buttons. Each takes the panels it acts on; a missing panel is
// left alone.
namespace game::level_handlers {

// With a pause panel: shows it, hides the driving controls, holds all game audio and stops game
// time (time scale 0). Without one nothing happens and false is returned.
bool Pause(engine::GameObject* pause, engine::GameObject* controlCanvas);
// With a pause panel and while the game is paused (time scale below 1): hides the panel, shows
// the controls and runs NormalizeTime. Otherwise nothing happens and false is returned.
bool Continue(engine::GameObject* pause, engine::GameObject* controlCanvas);
// Game audio on again, time scale 1.
void NormalizeTime();
// NormalizeTime, then the menu scene is loaded.
void MainMenu();
// NormalizeTime, then the active scene is loaded again by its number.
void Restart();
// The save manager's selected level goes up by one (not saved) and the active scene is loaded
// again; the time scale is left as it is.
void NextLevel();
// Shows or hides an object that may be missing.
void Show(engine::GameObject* object, bool shown);

}  // namespace game::level_handlers

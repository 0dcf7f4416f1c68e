#pragma once

namespace app {

// Whether the player is away from the game: the window minimised, without the keyboard focus,
// or the application sent to the background by the system. Each of these is tracked on its own;
// the game hears one application pause (OnApplicationPause(true) of every active component)
// when the first of them begins and one resume when the last of them ends. The window layer
// and the script's `background` and `foreground` commands report here alike.
class ApplicationFocus {
 public:
  enum class Reason { Minimised, FocusLost, Background };

  static void Set(Reason reason, bool away);
  static bool IsAway();
  // Forgets every reason without telling the game (a new run in the same process).
  static void Reset();
};

}  // namespace app

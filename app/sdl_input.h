#pragma once

#include <functional>

union SDL_Event;

namespace app {

// Turns the window's events into the engine's input queue: the mouse as finger 0, touch-screen
// fingers as fingers 1 and up, keys, typed text, the wheel, resizes and the close button. Tilt
// has no sensor on a desktop, so it is emulated: Q and E, the steering keys (Left or A, Right or
// D) or a gamepad's left stick lean the device left and right, and it levels out again when they
// are let go. Minimising the window, leaving it for another and the system's background notice
// pause the game (see ApplicationFocus).
class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Called when the screenshot key (F12) goes down.
  std::function<void()> onScreenshotKey;
  // Whether the keys and the stick lean the device; off while something else leans it (the
  // built-in driver steering by tilt).
  bool emulateTilt = true;

  // Reads every pending event; then updates the emulated tilt for a frame of `deltaTime`.
  void Poll(float deltaTime);

 private:
  void Handle(const SDL_Event& event);
  // The keys held that lean one way: leaning lasts while any of them is down.
  struct HeldKeys {
    int codes[3] = {0, 0, 0};
    void Set(int code, bool down) {
      for (int& c : codes) {
        if (c == code) c = 0;
      }
      if (!down) return;
      for (int& c : codes) {
        if (c == 0) {
          c = code;
          return;
        }
      }
    }
    bool Any() const { return codes[0] || codes[1] || codes[2]; }
  };
  float tilt_ = 0.0f;
  float stickX_ = 0.0f;
  HeldKeys leanLeft_, leanRight_;
};

}  // namespace app

#pragma once

#include <functional>

union SDL_Event;

namespace app {

// Turns the window's events into the engine's input queue: the mouse as finger 0, touch-screen
// fingers as fingers 1 and up, keys, typed text, the wheel, resizes and the close button. Tilt
// has no sensor on a desktop, so it is emulated: Q and E (or a gamepad's left stick) lean the
// device left and right, and it levels out again when they are let go.
class SdlInput {
 public:
  SdlInput();
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Called when the screenshot key (F12) goes down.
  std::function<void()> onScreenshotKey;

  // Reads every pending event; then updates the emulated tilt for a frame of `deltaTime`.
  void Poll(float deltaTime);

 private:
  void Handle(const SDL_Event& event);
  float tilt_ = 0.0f;
  float stickX_ = 0.0f;
  bool leftHeld_ = false, rightHeld_ = false;
};

}  // namespace app

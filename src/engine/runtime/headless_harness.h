#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

class GameObject;

// Runs the engine without a window for tests and tools: a fresh world with the frame systems
// installed, frames of a fixed length, and input injected as a player would give it. The world is
// reset again when the harness goes away.
class HeadlessHarness {
 public:
  explicit HeadlessHarness(float frameTime = 1.0f / 30.0f);
  ~HeadlessHarness();
  HeadlessHarness(const HeadlessHarness&) = delete;
  HeadlessHarness& operator=(const HeadlessHarness&) = delete;

  float frameTime() const { return frameTime_; }

  void Frames(int count = 1);
  // Runs whole frames until at least `seconds` of unscaled time passed.
  void Seconds(float seconds);

  // A finger (the mouse's finger 0 unless given) on the screen, in pixels with y up.
  void TouchDown(Vector2 position, int finger = 0);
  void TouchMove(Vector2 position, int finger = 0);
  void TouchUp(Vector2 position, int finger = 0);
  // Down, a frame, up, a frame.
  void TapAt(Vector2 position, int finger = 0);
  // Down at `from`, moves over `seconds` to `to`, up; frames run meanwhile.
  void Drag(Vector2 from, Vector2 to, float seconds, int finger = 0);

  // Presses a UI element as a finger on its centre would (see ui::EventSystem::Press).
  bool Press(GameObject* element);
  bool Release(GameObject* element);
  // Press, a frame, release, a frame. False when the element cannot be pressed.
  bool Tap(GameObject* element);

  void KeyDown(Key key);
  void KeyUp(Key key);
  // Down, a frame, up, a frame.
  void PressKey(Key key);
  void Type(const std::string& utf8);

 private:
  float frameTime_;
};

}  // namespace engine

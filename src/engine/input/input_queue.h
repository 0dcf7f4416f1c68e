#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/input/key.h"

namespace engine {

// Feeds the input system: the window layer, the script driver and tests queue device events
// here and the input system applies them, in order, at the start of the next frame.
//
// One finger or key changes state at most once per frame in a way a reader could miss: a finger
// that comes down and up between two frames is Began in one frame and Ended in the next; a key
// pressed and released at once is down in one frame and up in the next. Events that would hide
// an earlier change wait for the next frame, in order.
class InputQueue {
 public:
  // Fingers, in screen pixels with y up from the bottom-left. The mouse is finger 0, so real
  // touches should use ids from 1 on.
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId, Vector2 position);
  static void TouchCancel(int fingerId);

  // The mouse: its position, and its buttons as Key::Mouse0..Mouse2. With
  // Input::simulateTouchWithMouse, the left button also drives finger 0.
  static void MouseMove(Vector2 position);
  static void MouseButton(int button, bool down);
  static void Scroll(Vector2 notches);

  // Keys. A held key repeating sends KeyDown with repeat set: it changes no key state, but a
  // repeating backspace or enter still types.
  static void KeyDown(Key key, bool repeat = false);
  static void KeyUp(Key key);
  // Text typed (UTF-8), as the window layer's text input reports it.
  static void Text(const std::string& utf8);
  // The accelerometer reading (units of g).
  static void Acceleration(Vector3 g);

  // Forgets the queued events.
  static void Clear();
  static bool Empty();
};

}  // namespace engine

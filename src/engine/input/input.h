#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

// The device input of the current frame, as the input system applied it at the frame's start
// (see InputQueue for feeding it). Positions are screen pixels with y up from the bottom-left.
class Input {
 public:
  // --- Touches ------------------------------------------------------------------------------
  // The mouse's left button acts as finger 0 unless simulateTouchWithMouse is off.
  static int touchCount();
  // The touch at index 0..touchCount()-1 in the order the fingers came down; a default Touch
  // for a bad index.
  static Touch GetTouch(int index);
  static std::span<const Touch> touches();
  // The touch of a finger, or null.
  static const Touch* FindTouch(int fingerId);

  // --- Keys and mouse buttons ----------------------------------------------------------------
  static bool GetKey(Key key);      // held
  static bool GetKeyDown(Key key);  // went down this frame
  static bool GetKeyUp(Key key);    // went up this frame
  // By script name; unknown names are false (with a warning).
  static bool GetKey(std::string_view name);
  static bool GetKeyDown(std::string_view name);
  static bool GetKeyUp(std::string_view name);
  // Mouse buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool anyKey();
  static bool anyKeyDown();

  // --- Pointer --------------------------------------------------------------------------------
  // The pointer: the first touch while there is one, otherwise the mouse.
  static Vector2 mousePosition();
  // The pointer's movement this frame in pixels.
  static Vector2 pointerDelta();
  // Wheel movement this frame in notches; y positive away from the user.
  static Vector2 mouseScrollDelta();
  // "Mouse X" and "Mouse Y": the pointer's movement this frame times pointerAxisSensitivity;
  // "Mouse ScrollWheel": the wheel's y movement times 0.1. Unknown axes read 0 (with a warning).
  static float GetAxis(std::string_view name);
  static constexpr float pointerAxisSensitivity = 0.1f;

  // --- Device -------------------------------------------------------------------------------
  // The accelerometer in units of g; x runs along the screen's long edge (landscape: to the
  // right), so tilting the device right gives positive x. On desktop the window layer emulates it.
  static Vector3 acceleration();
  // The text typed this frame (UTF-8). Backspace appears as '\b', enter as '\n'.
  static const std::string& inputString();

  // --- Screen ---------------------------------------------------------------------------------
  // The size in pixels of the surface the positions refer to (1280 x 720 until set). The window
  // layer sets it with the drawable size; it applies at once.
  static Vector2 screenSize();
  static void SetScreenSize(int width, int height);

  static inline bool simulateTouchWithMouse = true;
};

}  // namespace engine

#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key.h"
#include "engine/input/touch.h"

namespace engine {

// A device event waiting for the next frame.
struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, TouchCancel, MouseMove, Scroll, KeyDown, KeyUp, Text, Acceleration };
  Type type = Type::Text;
  int fingerId = 0;
  Key key = Key::None;
  bool repeat = false;
  Vector2 position{0, 0};
  Vector3 acceleration{0, 0, 0};
  std::string text{};
};

// The input of the current frame and the events queued for the next. Input reads it,
// InputQueue fills the queue and InputSystem applies it at each frame start.
class InputState {
 public:
  static InputState& Get();

  void Queue(InputEvent event) { queue_.push_back(std::move(event)); }
  // Starts a new frame: ended touches go, the rest become Stationary, one-frame key states and
  // per-frame movements clear, then the queued events apply. Events that would hide a change a
  // reader has not seen yet stay queued for the next frame.
  void BeginFrame();
  // Forgets all state and queued events (the screen size stays).
  void Reset();

  static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

  std::vector<Touch> touches;
  std::array<bool, kKeyCount> held{};
  std::array<bool, kKeyCount> down{};
  std::array<bool, kKeyCount> up{};
  Vector2 mousePosition{0, 0};
  Vector2 mouseDelta{0, 0};
  Vector2 scroll{0, 0};
  Vector3 acceleration{0, 0, -1};
  std::string text{};
  Vector2 screenSize{1280, 720};

  // What the queue has done to the mouse so far, so mouse events can drive finger 0 in order.
  Vector2 queuedMousePosition{0, 0};
  bool queuedMouseLeftDown = false;

  std::vector<InputEvent>& queue() { return queue_; }

 private:
  Touch* FindTouch(int fingerId);
  bool ApplyTouch(const InputEvent& e);
  bool ApplyKey(const InputEvent& e);

  std::vector<InputEvent> queue_;
};

}  // namespace engine

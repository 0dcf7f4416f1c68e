#include "engine/input/input_queue.h"

#include "engine/input/input.h"
#include "engine/input/input_state.h"

namespace engine {

namespace {

using Type = InputEvent::Type;

void Push(InputEvent e) { InputState::Get().Queue(std::move(e)); }

constexpr int kMouseFinger = 0;

}  // namespace

void InputQueue::TouchDown(int fingerId, Vector2 position) {
  Push({.type = Type::TouchDown, .fingerId = fingerId, .position = position});
}
void InputQueue::TouchMove(int fingerId, Vector2 position) {
  Push({.type = Type::TouchMove, .fingerId = fingerId, .position = position});
}
void InputQueue::TouchUp(int fingerId, Vector2 position) {
  Push({.type = Type::TouchUp, .fingerId = fingerId, .position = position});
}
void InputQueue::TouchCancel(int fingerId) { Push({.type = Type::TouchCancel, .fingerId = fingerId}); }

void InputQueue::MouseMove(Vector2 position) {
  InputState& s = InputState::Get();
  Push({.type = Type::MouseMove, .position = position});
  s.queuedMousePosition = position;
  if (s.queuedMouseLeftDown && Input::simulateTouchWithMouse) TouchMove(kMouseFinger, position);
}

void InputQueue::MouseButton(int button, bool down) {
  if (button < 0 || button > 2) return;
  Key key = static_cast<Key>(static_cast<int>(Key::Mouse0) + button);
  Push({.type = down ? Type::KeyDown : Type::KeyUp, .key = key});
  if (button != 0) return;
  InputState& s = InputState::Get();
  if (s.queuedMouseLeftDown == down) return;
  s.queuedMouseLeftDown = down;
  if (!Input::simulateTouchWithMouse) return;
  if (down) {
    TouchDown(kMouseFinger, s.queuedMousePosition);
  } else {
    TouchUp(kMouseFinger, s.queuedMousePosition);
  }
}

void InputQueue::Scroll(Vector2 notches) { Push({.type = Type::Scroll, .position = notches}); }

void InputQueue::KeyDown(Key key, bool repeat) { Push({.type = Type::KeyDown, .key = key, .repeat = repeat}); }
void InputQueue::KeyUp(Key key) { Push({.type = Type::KeyUp, .key = key}); }

void InputQueue::Text(const std::string& utf8) {
  if (!utf8.empty()) Push({.type = Type::Text, .text = utf8});
}

void InputQueue::Acceleration(Vector3 g) { Push({.type = Type::Acceleration, .acceleration = g}); }

void InputQueue::Clear() { InputState::Get().queue().clear(); }

bool InputQueue::Empty() { return InputState::Get().queue().empty(); }

}  // namespace engine

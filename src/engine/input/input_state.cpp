#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

namespace {

std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

bool IsTouchEvent(InputEvent::Type t) {
  using T = InputEvent::Type;
  return t == T::TouchDown || t == T::TouchMove || t == T::TouchUp || t == T::TouchCancel;
}

bool IsKeyEvent(InputEvent::Type t) { return t == InputEvent::Type::KeyDown || t == InputEvent::Type::KeyUp; }

// The characters a key types besides its text: input fields read these.
void TypeKey(Key key, std::string& text) {
  if (key == Key::Backspace) text += '\b';
  if (key == Key::Enter) text += '\n';
}

}  // namespace

InputState& InputState::Get() {
  static InputState state;
  return state;
}

Touch* InputState::FindTouch(int fingerId) {
  for (Touch& t : touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

// Returns false when the event must wait for the next frame.
bool InputState::ApplyTouch(const InputEvent& e) {
  using T = InputEvent::Type;
  Touch* touch = FindTouch(e.fingerId);
  bool finished = touch && (touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled);
  if (e.type == T::TouchDown && !touch) {
    Touch fresh;
    fresh.fingerId = e.fingerId;
    fresh.position = fresh.startPosition = e.position;
    fresh.phase = TouchPhase::Began;
    touches.push_back(fresh);
    return true;
  }
  if (e.type == T::TouchDown && finished) return false;  // lifted this frame: down again next frame
  if (!touch || finished) return true;                   // nothing to move or lift: dropped
  if (touch->phase == TouchPhase::Began) return false;   // the press shows alone in its frame
  switch (e.type) {
    case T::TouchDown:  // already down: a repeated down is a move
    case T::TouchMove:
      if (e.position != touch->position) {
        touch->deltaPosition += e.position - touch->position;
        touch->position = e.position;
        touch->phase = TouchPhase::Moved;
      }
      break;
    case T::TouchUp:
      touch->deltaPosition += e.position - touch->position;
      touch->position = e.position;
      touch->phase = TouchPhase::Ended;
      break;
    case T::TouchCancel:
      touch->phase = TouchPhase::Canceled;
      break;
    default:
      break;
  }
  return true;
}

bool InputState::ApplyKey(const InputEvent& e) {
  std::size_t k = Index(e.key);
  if (k == 0 || k >= kKeyCount) return true;
  if (e.type == InputEvent::Type::KeyDown) {
    if (e.repeat) {
      if (held[k]) TypeKey(e.key, text);
      return true;
    }
    if (up[k]) return false;  // released this frame: pressed again next frame
    if (held[k]) return true;
    held[k] = down[k] = true;
    TypeKey(e.key, text);
    return true;
  }
  if (down[k]) return false;  // pressed this frame: released next frame
  if (held[k]) {
    held[k] = false;
    up[k] = true;
  }
  return true;
}

void InputState::BeginFrame() {
  std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  down.fill(false);
  up.fill(false);
  mouseDelta = scroll = {0, 0};
  text.clear();

  std::vector<InputEvent> events = std::move(queue_);
  queue_.clear();
  std::vector<InputEvent> waiting;
  std::vector<int> waitingFingers;
  std::vector<Key> waitingKeys;
  for (InputEvent& e : events) {
    using T = InputEvent::Type;
    if (IsTouchEvent(e.type)) {
      bool blocked = std::find(waitingFingers.begin(), waitingFingers.end(), e.fingerId) != waitingFingers.end();
      if (blocked || !ApplyTouch(e)) {
        if (!blocked) waitingFingers.push_back(e.fingerId);
        waiting.push_back(std::move(e));
      }
    } else if (IsKeyEvent(e.type)) {
      bool blocked = std::find(waitingKeys.begin(), waitingKeys.end(), e.key) != waitingKeys.end();
      if (blocked || !ApplyKey(e)) {
        if (!blocked) waitingKeys.push_back(e.key);
        waiting.push_back(std::move(e));
      }
    } else if (e.type == T::MouseMove) {
      mouseDelta += e.position - mousePosition;
      mousePosition = e.position;
    } else if (e.type == T::Scroll) {
      scroll += e.position;
    } else if (e.type == T::Text) {
      text += e.text;
    } else if (e.type == T::Acceleration) {
      acceleration = e.acceleration;
    }
  }
  queue_ = std::move(waiting);
}

void InputState::Reset() {
  Vector2 screen = screenSize;
  *this = InputState();
  screenSize = screen;
}

}  // namespace engine

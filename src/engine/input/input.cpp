#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/input_state.h"

namespace engine {

namespace {

InputState& S() { return InputState::Get(); }

bool Flag(const std::array<bool, InputState::kKeyCount>& flags, Key key) {
  auto i = static_cast<std::size_t>(key);
  return i < flags.size() && flags[i];
}

std::optional<Key> Named(std::string_view name) {
  std::optional<Key> key = KeyFromName(name);
  if (!key) Log::Warning("unknown key name '{}'", name);
  return key;
}

Key MouseKey(int button) {
  if (button < 0 || button > 2) return Key::None;
  return static_cast<Key>(static_cast<int>(Key::Mouse0) + button);
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return Touch{};
  return S().touches[static_cast<std::size_t>(index)];
}

std::span<const Touch> Input::touches() { return S().touches; }

const Touch* Input::FindTouch(int fingerId) {
  for (const Touch& t : S().touches) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

bool Input::GetKey(Key key) { return Flag(S().held, key); }
bool Input::GetKeyDown(Key key) { return Flag(S().down, key); }
bool Input::GetKeyUp(Key key) { return Flag(S().up, key); }

bool Input::GetKey(std::string_view name) {
  std::optional<Key> key = Named(name);
  return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) {
  std::optional<Key> key = Named(name);
  return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) {
  std::optional<Key> key = Named(name);
  return key && GetKeyUp(*key);
}

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }

bool Input::anyKey() {
  for (bool h : S().held) {
    if (h) return true;
  }
  return false;
}

bool Input::anyKeyDown() {
  for (bool d : S().down) {
    if (d) return true;
  }
  return false;
}

Vector2 Input::mousePosition() { return S().touches.empty() ? S().mousePosition : S().touches.front().position; }

Vector2 Input::pointerDelta() { return S().touches.empty() ? S().mouseDelta : S().touches.front().deltaPosition; }

Vector2 Input::mouseScrollDelta() { return S().scroll; }

float Input::GetAxis(std::string_view name) {
  if (name == "Mouse X") return pointerDelta().x * pointerAxisSensitivity;
  if (name == "Mouse Y") return pointerDelta().y * pointerAxisSensitivity;
  if (name == "Mouse ScrollWheel") return S().scroll.y * 0.1f;
  Log::Warning("unknown input axis '{}'", name);
  return 0.0f;
}

Vector3 Input::acceleration() { return S().acceleration; }

const std::string& Input::inputString() { return S().text; }

Vector2 Input::screenSize() { return S().screenSize; }

void Input::SetScreenSize(int width, int height) {
  if (width < 1 || height < 1) {
    Log::Warning("screen size {} x {} refused", width, height);
    return;
  }
  S().screenSize = {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace engine

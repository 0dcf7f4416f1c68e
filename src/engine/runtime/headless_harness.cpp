#include "engine/runtime/headless_harness.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input_queue.h"
#include "engine/runtime/systems.h"
#include "engine/ui/event_system.h"

namespace engine {

HeadlessHarness::HeadlessHarness(float frameTime) : frameTime_(frameTime) {
  InstallFrameSystems();
  World::Get().Reset();
  InputQueue::Clear();
}

HeadlessHarness::~HeadlessHarness() {
  InputQueue::Clear();
  World::Get().Reset();
}

void HeadlessHarness::Frames(int count) {
  for (int i = 0; i < count; ++i) World::Get().Step(frameTime_);
}

void HeadlessHarness::Seconds(float seconds) {
  Frames(std::max(1, static_cast<int>(std::ceil(seconds / frameTime_ - 1e-4f))));
}

void HeadlessHarness::TouchDown(Vector2 position, int finger) { InputQueue::TouchDown(finger, position); }
void HeadlessHarness::TouchMove(Vector2 position, int finger) { InputQueue::TouchMove(finger, position); }
void HeadlessHarness::TouchUp(Vector2 position, int finger) { InputQueue::TouchUp(finger, position); }

void HeadlessHarness::TapAt(Vector2 position, int finger) {
  TouchDown(position, finger);
  Frames(1);
  TouchUp(position, finger);
  Frames(1);
}

void HeadlessHarness::Drag(Vector2 from, Vector2 to, float seconds, int finger) {
  TouchDown(from, finger);
  Frames(1);
  int steps = std::max(1, static_cast<int>(std::ceil(seconds / frameTime_)));
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    TouchMove(from + (to - from) * t, finger);
    Frames(1);
  }
  TouchUp(to, finger);
  Frames(1);
}

bool HeadlessHarness::Press(GameObject* element) { return ui::EventSystem::Get().Press(element); }
bool HeadlessHarness::Release(GameObject* element) { return ui::EventSystem::Get().Release(element); }

bool HeadlessHarness::Tap(GameObject* element) {
  if (!Press(element)) return false;
  Frames(1);
  bool released = Release(element);
  Frames(1);
  return released;
}

void HeadlessHarness::KeyDown(Key key) { InputQueue::KeyDown(key); }
void HeadlessHarness::KeyUp(Key key) { InputQueue::KeyUp(key); }

void HeadlessHarness::PressKey(Key key) {
  KeyDown(key);
  Frames(1);
  KeyUp(key);
  Frames(1);
}

void HeadlessHarness::Type(const std::string& utf8) { InputQueue::Text(utf8); }

}  // namespace engine

#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

using engine::GameObject;
using engine::Vector2;

// A clean world with the input and event systems and a 1920 x 1080 screen, so canvas units and
// screen pixels coincide unless a test changes the size.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ui::EventSystem::Install();
    engine::World::Get().Reset();
    engine::Input::SetScreenSize(1920, 1080);
  }
  void TearDown() override { engine::World::Get().Reset(); }

  static void Frame(float dt = 1.0f / 30.0f) { engine::World::Get().Step(dt); }

  static engine::ui::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>(name);
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
  }

  // An element with centred anchors and pivot: its centre at `centre` from the parent's centre.
  static engine::ui::RectTransform* MakeRect(const std::string& name, engine::Transform* parent, Vector2 centre,
                                             Vector2 size) {
    GameObject* go = GameObject::CreateWith<engine::ui::RectTransform>(name, parent);
    auto* rt = static_cast<engine::ui::RectTransform*>(go->transform());
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    return rt;
  }

  // As MakeRect, with an image that takes pointers.
  static engine::ui::Image* MakeImage(const std::string& name, engine::Transform* parent, Vector2 centre, Vector2 size) {
    return MakeRect(name, parent, centre, size)->gameObject()->AddComponent<engine::ui::Image>();
  }

  // Screen position of a point given relative to the screen centre (with a 1920 x 1080 screen).
  static Vector2 Screen(Vector2 fromCentre) { return Vector2(960, 540) + fromCentre; }

  static void Down(int finger, Vector2 screen) { engine::InputQueue::TouchDown(finger, screen); }
  static void Move(int finger, Vector2 screen) { engine::InputQueue::TouchMove(finger, screen); }
  static void Up(int finger, Vector2 screen) { engine::InputQueue::TouchUp(finger, screen); }

  // A finger comes down at `from`, moves to `to` in `steps` frames and lifts there.
  static void DragFinger(int finger, Vector2 from, Vector2 to, int steps = 4) {
    Down(finger, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Move(finger, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frame();
    }
    Up(finger, to);
    Frame();
  }

  static void TapAt(int finger, Vector2 screen) {
    Down(finger, screen);
    Up(finger, screen);
    Frame();
    Frame();
  }
};

}  // namespace ui_test

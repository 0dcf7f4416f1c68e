#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/input/input_system.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputSystem::Install();
    World::Get().Reset();
  }
  void TearDown() override { World::Get().Reset(); }
  static void Frame() { World::Get().Step(1.0f / 30.0f); }

  // The phase of one finger, or "gone".
  static std::string PhaseOf(int finger) {
    const Touch* t = Input::FindTouch(finger);
    if (!t) return "gone";
    switch (t->phase) {
      case TouchPhase::Began: return "began";
      case TouchPhase::Moved: return "moved";
      case TouchPhase::Stationary: return "stationary";
      case TouchPhase::Ended: return "ended";
      case TouchPhase::Canceled: return "canceled";
    }
    return "?";
  }
};

TEST_F(InputTest, EventsWaitForTheNextFrameStart) {
  InputQueue::TouchDown(1, {10, 20});
  InputQueue::KeyDown(Key::Space);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(Key::Space));
  Frame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
}

TEST_F(InputTest, AFingerGoesThroughItsPhasesFrameByFrame) {
  std::vector<std::string> seen;
  InputQueue::TouchDown(3, {100, 100});
  Frame();
  seen.push_back(PhaseOf(3));
  Frame();
  seen.push_back(PhaseOf(3));
  InputQueue::TouchMove(3, {110, 95});
  InputQueue::TouchMove(3, {120, 90});
  Frame();
  seen.push_back(PhaseOf(3));
  EXPECT_EQ(Input::FindTouch(3)->deltaPosition, Vector2(20, -10));  // both moves of the frame
  Frame();
  seen.push_back(PhaseOf(3));
  EXPECT_EQ(Input::FindTouch(3)->deltaPosition, Vector2(0, 0));
  InputQueue::TouchUp(3, {125, 90});
  Frame();
  seen.push_back(PhaseOf(3));
  EXPECT_EQ(Input::FindTouch(3)->position, Vector2(125, 90));
  EXPECT_EQ(Input::FindTouch(3)->startPosition, Vector2(100, 100));
  Frame();
  seen.push_back(PhaseOf(3));
  EXPECT_EQ(seen, (std::vector<std::string>{"began", "stationary", "moved", "stationary", "ended", "gone"}));
}

TEST_F(InputTest, ChangesWithinOneFrameAreSpreadSoNoneIsMissed) {
  struct Case {
    const char* name;
    void (*queue)();
    std::vector<std::string> phases;  // finger 1 over three frames
  };
  const Case cases[] = {
      {"tap between two frames",
       [] {
         InputQueue::TouchDown(1, {5, 5});
         InputQueue::TouchUp(1, {5, 5});
       },
       {"began", "ended", "gone"}},
      {"press then drag at once",
       [] {
         InputQueue::TouchDown(1, {5, 5});
         InputQueue::TouchMove(1, {9, 5});
       },
       {"began", "moved", "stationary"}},
      {"cancel right after the press",
       [] {
         InputQueue::TouchDown(1, {5, 5});
         InputQueue::TouchCancel(1);
       },
       {"began", "canceled", "gone"}},
      {"moves and lifts of an unknown finger are dropped",
       [] {
         InputQueue::TouchMove(1, {5, 5});
         InputQueue::TouchUp(1, {5, 5});
       },
       {"gone", "gone", "gone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Get().Reset();
    c.queue();
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
      Frame();
      seen.push_back(PhaseOf(1));
    }
    EXPECT_EQ(seen, c.phases);
  }
}

TEST_F(InputTest, AFingerLiftedAndPressedAgainInOneFrameEndsFirst) {
  InputQueue::TouchDown(1, {0, 0});
  Frame();
  InputQueue::TouchUp(1, {0, 0});
  InputQueue::TouchDown(1, {50, 50});
  Frame();
  EXPECT_EQ(PhaseOf(1), "ended");
  Frame();
  EXPECT_EQ(PhaseOf(1), "began");
  EXPECT_EQ(Input::FindTouch(1)->position, Vector2(50, 50));
}

TEST_F(InputTest, FingersAreIndependentAndKeepTheirOrder) {
  InputQueue::TouchDown(2, {10, 10});
  InputQueue::TouchDown(1, {20, 20});
  Frame();
  InputQueue::TouchMove(1, {25, 20});
  InputQueue::TouchUp(2, {10, 10});
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // a bad index reads as an empty touch
}

TEST_F(InputTest, TheMouseIsFingerZero) {
  InputQueue::MouseMove({300, 200});
  InputQueue::MouseButton(0, true);
  Frame();
  ASSERT_NE(Input::FindTouch(0), nullptr);
  EXPECT_EQ(Input::FindTouch(0)->position, Vector2(300, 200));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  InputQueue::MouseMove({340, 180});
  Frame();
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Moved);
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 40 * Input::pointerAxisSensitivity, 1e-6f);
  EXPECT_NEAR(Input::GetAxis("Mouse Y"), -20 * Input::pointerAxisSensitivity, 1e-6f);
  InputQueue::MouseButton(0, false);
  Frame();
  EXPECT_EQ(Input::FindTouch(0)->phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  InputQueue::MouseMove({400, 180});  // hovering moves the pointer but no finger
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::mousePosition(), Vector2(400, 180));
  EXPECT_NEAR(Input::GetAxis("Mouse X"), 60 * Input::pointerAxisSensitivity, 1e-6f);
}

TEST_F(InputTest, KeysAreDownForOneFrameAndUpForOne) {
  InputQueue::KeyDown(Key::Left);
  InputQueue::KeyUp(Key::Left);  // a press and release between two frames
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::Left));
  EXPECT_TRUE(Input::GetKey(Key::Left));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::Left));
  EXPECT_FALSE(Input::GetKey(Key::Left));
  EXPECT_FALSE(Input::GetKeyDown(Key::Left));
  Frame();
  EXPECT_FALSE(Input::GetKeyUp(Key::Left));

  InputQueue::KeyDown(Key::Escape);
  InputQueue::KeyDown(Key::Escape, true);  // repeats do not press again
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("back"));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_TRUE(Input::GetKey("escape"));
  EXPECT_TRUE(Input::anyKey());
}

TEST_F(InputTest, TypedTextCollectsOneFrameIncludingBackspaceAndEnter) {
  InputQueue::Text("ğü");
  InputQueue::KeyDown(Key::Backspace);
  InputQueue::KeyDown(Key::Backspace, true);
  InputQueue::Text("x");
  InputQueue::KeyDown(Key::Enter);
  Frame();
  EXPECT_EQ(Input::inputString(), "ğü\b\bx\n");
  Frame();
  EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, WheelAccelerometerAndScreenSize) {
  InputQueue::Scroll({0, 1});
  InputQueue::Scroll({0, 2});
  InputQueue::Acceleration({0.25f, -0.9f, -0.1f});
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  EXPECT_NEAR(Input::GetAxis("Mouse ScrollWheel"), 0.3f, 1e-6f);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.25f);
  Frame();
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.25f);  // a reading holds until the next

  std::vector<std::string> warnings;
  auto previous = Log::SetSink([&](LogLevel, std::string_view m) { warnings.emplace_back(m); });
  Input::SetScreenSize(800, 600);
  Input::SetScreenSize(0, 600);
  EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
  Log::SetSink(previous);
  EXPECT_EQ(Input::screenSize(), Vector2(800, 600));
  EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(InputTest, ResetForgetsFingersKeysAndQueuedEvents) {
  InputQueue::TouchDown(1, {1, 1});
  InputQueue::KeyDown(Key::A);
  Frame();
  InputQueue::TouchUp(1, {1, 1});
  World::Get().Reset();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(Key::A));
  EXPECT_TRUE(InputQueue::Empty());
}

TEST(KeyNames, EveryKeyRoundTripsThroughItsName) {
  for (int i = 1; i < static_cast<int>(Key::Count); ++i) {
    Key key = static_cast<Key>(i);
    std::optional<Key> back = KeyFromName(KeyName(key));
    ASSERT_TRUE(back.has_value()) << KeyName(key);
    EXPECT_EQ(*back, key) << KeyName(key);
  }
  struct Alias {
    const char* name;
    Key key;
  };
  for (Alias a : {Alias{"Escape", Key::Escape}, Alias{"return", Key::Enter}, Alias{"shift", Key::LeftShift},
                  Alias{"A", Key::A}, Alias{"7", Key::Alpha7}, Alias{"space", Key::Space}, Alias{"Up", Key::Up}}) {
    EXPECT_EQ(KeyFromName(a.name), a.key) << a.name;
  }
  EXPECT_FALSE(KeyFromName("warp drive").has_value());
}

}  // namespace

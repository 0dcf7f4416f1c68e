#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/input/input_queue.h"
#include "engine/ui/event_trigger.h"
#include "game/driving/arrow_control.h"
#include "game/driving/driving_test_world.h"
#include "game/driving/steering.h"
#include "game/driving/tilt_control.h"

namespace game {
namespace {

using engine::Vector2;

// --- Steering wheel ---------------------------------------------------------------------------

class SteeringTest : public DrivingTest {
 protected:
  // A wheel whose centre is at the origin, driven by direct calls.
  Steering* NewWheel() {
    auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<Steering>();
    wheel->centerPoint = {0, 0};
    return wheel;
  }
};

// The wheel listens to its image's trigger, which outlives it here: a press and drag after the
// wheel is gone reach nothing (under AddressSanitizer a call would be a use after free).
TEST_F(SteeringTest, AWheelDestroyedBeforeItsImageIsNotCalled) {
  engine::ui::Image* image = NewImage("WheelImage", {0, 0});
  auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<Steering>();
  wheel->UI_Element = static_cast<engine::ui::RectTransform*>(image->gameObject()->transform());
  Frames();
  auto* trigger = image->gameObject()->GetComponent<engine::ui::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  ASSERT_EQ(trigger->onPointerDown.Count(), 1u);
  engine::DestroyImmediate(wheel->gameObject());

  engine::ui::PointerEventData press;
  press.position = {960, 1080};
  trigger->onPointerDown.Invoke(press);
  press.position = {1920, 540};
  trigger->onDrag.Invoke(press);
  EXPECT_EQ(Steering::wheelAngle, 0.0f);
  EXPECT_EQ(trigger->onPointerDown.Count(), 0u);
  EXPECT_EQ(trigger->onDrag.Count(), 0u);
}

TEST_F(SteeringTest, AngleIsMeasuredFromScreenUp) {
  struct Case {
    Vector2 p;
    float degrees;
  } const cases[] = {{{0, 100}, 0}, {{100, 0}, 90}, {{-100, 0}, 90}, {{0, -100}, 180}, {{100, 100}, 45},
                     {{-100, -100}, 135}, {{0, 0}, 0}};
  for (const Case& c : cases) EXPECT_NEAR(Steering::AngleOf(c.p + Vector2{5, 7}, {5, 7}), c.degrees, 1e-3f);
}

TEST_F(SteeringTest, DragTurnsClockwisePositiveOnBothHalves) {
  struct Case {
    const char* what;
    Vector2 press, drag;
    float wheelAngle;
  } const cases[] = {
      {"right half, clockwise", {100, 100}, {100, -100}, 90},
      {"right half, anticlockwise", {100, -100}, {100, 100}, -90},
      {"left half, clockwise", {-100, -100}, {-100, 100}, 90},
      {"left half, anticlockwise", {-100, 100}, {-100, -100}, -90},
      {"top to the right", {0, 100}, {100, 100}, 45},
      {"top to the left", {0, 100}, {-100, 100}, -45},
  };
  for (const Case& c : cases) {
    Steering* wheel = NewWheel();
    Steering::wheelAngle = 0;
    wheel->PressAt(c.press);
    EXPECT_TRUE(wheel->wheelBeingHeld);
    wheel->DragTo(c.drag);
    EXPECT_NEAR(Steering::wheelAngle, c.wheelAngle, 1e-3f) << c.what;
    EXPECT_NEAR(Steering::GetClampedValue(), c.wheelAngle / 200.0f, 1e-5f) << c.what;
  }
}

TEST_F(SteeringTest, DeadZoneUpdatesTheReferenceWithoutTurning) {
  Steering* wheel = NewWheel();
  wheel->PressAt({0, 100});
  wheel->DragTo({10, 5});  // about 63.4 degrees, 11 pixels from the centre
  EXPECT_EQ(Steering::wheelAngle, 0.0f);
  EXPECT_NEAR(wheel->wheelPrevAngle, 63.435f, 1e-2f);
  wheel->DragTo({100, 0});
  EXPECT_NEAR(Steering::wheelAngle, 90.0f - 63.435f, 1e-2f);
}

TEST_F(SteeringTest, FullTurnsStopAtTheLimitAndReleaseEndsTheHold) {
  Steering* wheel = NewWheel();
  wheel->PressAt({0, 100});
  const Vector2 clockwise[] = {{100, 0}, {1, -100}, {-1, -100}, {-100, 0}, {-1, 100}, {100, 0}};
  for (Vector2 p : clockwise) wheel->DragTo(p);
  EXPECT_FLOAT_EQ(Steering::wheelAngle, 200.0f);
  wheel->ReleaseAt({100, -100});  // the release still drags: 135 - 90 further clockwise, clamped
  EXPECT_FLOAT_EQ(Steering::wheelAngle, 200.0f);
  EXPECT_FALSE(wheel->wheelBeingHeld);

  wheel->PressAt({100, 0});
  const Vector2 anticlockwise[] = {{1, 100}, {-1, 100}, {-100, 0}, {-1, -100}, {1, -100}, {100, 0},
                                   {1, 100}, {-1, 100}, {-100, 0}, {-1, -100}};
  for (Vector2 p : anticlockwise) wheel->DragTo(p);
  EXPECT_FLOAT_EQ(Steering::wheelAngle, -200.0f);
}

TEST_F(SteeringTest, ReturnsToCentreAndStopsExactlyThere) {
  struct Case {
    float from, dt, to;
  } const cases[] = {{100, 0.1f, 80}, {-100, 0.1f, -80}, {10, 0.1f, 0}, {-10, 0.1f, 0}, {20, 0.1f, 0}, {0, 0.1f, 0}};
  for (const Case& c : cases) {
    Steering::wheelAngle = c.from;
    Steering::ReturnToCentre(200.0f, c.dt);
    EXPECT_NEAR(Steering::wheelAngle, c.to, 1e-4f) << c.from;
  }
}

TEST_F(SteeringTest, WheelImageTurnsAndWritesSteerUntilBackAtCentre) {
  engine::ui::Image* image = NewImage("WheelImage", {0, 0}, {300, 300});
  auto* wheel = engine::GameObject::Create("Steering")->AddComponent<Steering>();
  wheel->UI_Element = Rect(image->gameObject());
  Frames();
  EXPECT_EQ(wheel->input.get(), car);
  EXPECT_NEAR(wheel->centerPoint.x, 960.0f, 0.5f);
  EXPECT_NEAR(wheel->centerPoint.y, 540.0f, 0.5f);

  harness->TouchDown({960, 660});
  Frames();
  harness->TouchMove({1010, 600});
  Frames();
  harness->TouchMove({1080, 540});
  Frames();
  EXPECT_TRUE(wheel->wheelBeingHeld);
  EXPECT_NEAR(Steering::wheelAngle, 90.0f, 1e-2f);
  EXPECT_NEAR(car->steer, 0.45f, 1e-4f);
  EXPECT_NEAR(image->transform()->localEulerAngles().z, 270.0f, 1e-2f);

  harness->TouchUp({1080, 540});
  Frames();
  EXPECT_FALSE(wheel->wheelBeingHeld);
  EXPECT_LT(Steering::wheelAngle, 90.0f);
  EXPECT_NEAR(car->steer, Steering::wheelAngle / 200.0f, 1e-5f);
  harness->Seconds(0.5f);
  EXPECT_EQ(Steering::wheelAngle, 0.0f);
  EXPECT_EQ(car->steer, 0.0f);
}

// --- Arrows -----------------------------------------------------------------------------------

class ArrowControlTest : public DrivingTest {};

TEST_F(ArrowControlTest, HeldArrowsSteerAndReleasedOnesReturnToCentre) {
  struct Case {
    const char* what;
    bool left, right, left2, right2;
    float steer, dt, expected;
    bool left2After, right2After;
  } const cases[] = {
      {"left held", true, false, false, false, 0, 0.1f, -0.3f, false, false},
      {"left held at lock", true, false, false, false, -0.9f, 0.1f, -1, false, false},
      {"right held", false, true, false, false, 0, 0.1f, 0.3f, false, false},
      {"right held at lock", false, true, false, false, 0.9f, 0.1f, 1, false, false},
      {"left released, returning", false, false, true, false, -0.6f, 0.1f, -0.3f, true, false},
      {"left released, reaching centre", false, false, true, false, -0.1f, 0.1f, 0, false, false},
      {"right released, reaching centre", false, false, false, true, 0.1f, 0.1f, 0, false, false},
      {"both held at left lock: left clamps first", true, true, false, false, -1, 0.1f, -0.7f, false, false},
      {"both held near right lock: right caps last", true, true, false, false, 0.9f, 0.1f, 0.9f, false, false},
      {"left released while right held: double rate", false, true, true, false, -0.9f, 0.1f, -0.3f, true, false},
      {"left released while right held: passing centre", false, true, true, false, -0.2f, 0.1f, 0.3f, false, false},
  };
  for (const Case& c : cases) {
    ArrowControl::left = c.left;
    ArrowControl::right = c.right;
    ArrowControl::left2 = c.left2;
    ArrowControl::right2 = c.right2;
    EXPECT_NEAR(ArrowControl::Step(c.steer, c.dt), c.expected, 1e-5f) << c.what;
    EXPECT_EQ(ArrowControl::left2, c.left2After) << c.what;
    EXPECT_EQ(ArrowControl::right2, c.right2After) << c.what;
  }
}

TEST_F(ArrowControlTest, FullLockAfterAThirdOfASecondThenBackToCentre) {
  ArrowControl::left = true;  // cleared when the component starts
  auto* arrows = engine::GameObject::Create("Arrows")->AddComponent<ArrowControl>();
  Frames();
  EXPECT_FALSE(ArrowControl::left);
  EXPECT_EQ(arrows->input.get(), car);
  ArrowControl::right = true;
  Frames(5);
  EXPECT_NEAR(car->steer, 0.5f, 1e-4f);
  Frames(5);
  EXPECT_FLOAT_EQ(car->steer, 1.0f);
  ArrowControl::right = false;
  ArrowControl::right2 = true;
  Frames(11);
  EXPECT_EQ(car->steer, 0.0f);
  EXPECT_FALSE(ArrowControl::right2);
}

// --- Tilt -------------------------------------------------------------------------------------

class TiltControlTest : public DrivingTest {};

TEST_F(TiltControlTest, LowPassFilteredTiltBecomesSteer) {
  engine::InputQueue::Acceleration({0.5f, 0, -1});
  Frames();
  auto* tilt = engine::GameObject::Create("Tilt")->AddComponent<TiltControl>();
  EXPECT_FLOAT_EQ(tilt->LowPassFilterFactor, 0.0625f);
  Frames();  // starts from the current reading
  EXPECT_FLOAT_EQ(tilt->LowPassValue, 0.5f);
  EXPECT_FLOAT_EQ(car->steer, 0.5f);

  engine::InputQueue::Acceleration({-1.5f, 0, -1});
  Frames();
  EXPECT_FLOAT_EQ(car->steer, 0.5f + (-1.5f - 0.5f) * 0.0625f);
  Frames(200);
  EXPECT_NEAR(car->steer, -1.5f, 1e-3f);  // neither scaled nor clamped
}

TEST_F(TiltControlTest, WithoutAnAdapterNothingIsWritten) {
  engine::Destroy(car->gameObject());
  Frames();
  auto* tilt = engine::GameObject::Create("Tilt")->AddComponent<TiltControl>();
  engine::InputQueue::Acceleration({0.7f, 0, -1});
  Frames(3);
  EXPECT_FALSE(tilt->input);
}

}  // namespace
}  // namespace game

/*
 * Checks how finger positions become a GestureFrame, and how mouse wheel and modifier key change
 * such a frame on the desktop. ReadGestures takes each finger's present and previous position and
 * yields a movement, a scale factor and a turn in degrees. A frame that changes nothing has
 * movement 0, scale 1 and twist 0. The helpers Pair and Between build two-finger input from a
 * centre, a spread and an angle, so the expected results follow from the table.
 */
#include "game/decals/decal_gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace game {
namespace {

using engine::Vector2;

// Two fingers `spread` pixels apart about `centre`, at `degrees` counter-clockwise from the x axis.
std::vector<Vector2> Pair(Vector2 centre, float spread, float degrees) {
  // Each finger lies half the spread from the centre, on opposite sides. The finger at centre + d
  // always comes first, so the direction between the two keeps its sense from one frame to the
  // next.
  const float r = spread * 0.5f, a = degrees * engine::mathf::Deg2Rad;
  const Vector2 d{r * std::cos(a), r * std::sin(a)};
  return {centre + d, centre - d};
}

// Fingers are matched by index, so before needs at least as many entries as now. A FingerSample
// takes the present position first, then the previous one.
std::vector<FingerSample> Between(const std::vector<Vector2>& before, const std::vector<Vector2>& now) {
  std::vector<FingerSample> fingers;
  for (std::size_t i = 0; i < now.size(); ++i) fingers.push_back({now[i], before[i]});
  return fingers;
}

TEST(DecalGestures, NoFingersDoNothing) {
  GestureFrame frame = ReadGestures({});
  EXPECT_EQ(frame.fingerCount, 0);
  EXPECT_EQ(frame.screenDelta, Vector2(0, 0));
  EXPECT_EQ(frame.pinchScale, 1.0f);
  EXPECT_EQ(frame.twistDegrees, 0.0f);
}

TEST(DecalGestures, OneFingerDragsOnly) {
  const FingerSample finger{{110, 95}, {100, 100}};
  GestureFrame frame = ReadGestures({&finger, 1});
  EXPECT_EQ(frame.fingerCount, 1);
  EXPECT_EQ(frame.screenDelta, Vector2(10, -5));
  EXPECT_EQ(frame.pinchScale, 1.0f);
  EXPECT_EQ(frame.twistDegrees, 0.0f);
}

// Scale is the new spread over the old, and twist the new angle minus the old, taken the short way
// round. In the last row 150 / 100 gives 1.5 and 60 - 45 gives 15; from 170 to -170 the difference
// of -340 becomes 20.
TEST(DecalGestures, TwoFingersPinchTwistAndMoveByTheirCentre) {
  struct Case {
    const char* what;
    Vector2 centreBefore, centreNow;
    float spreadBefore, spreadNow, angleBefore, angleNow;
    float pinch, twist;
  } const cases[] = {
      {"spread to twice", {500, 300}, {500, 300}, 100, 200, 0, 0, 2.0f, 0.0f},
      {"closed to half", {500, 300}, {500, 300}, 300, 150, 30, 30, 0.5f, 0.0f},
      {"turned a quarter counter-clockwise", {500, 300}, {500, 300}, 200, 200, 0, 90, 1.0f, 90.0f},
      {"turned clockwise across the x axis", {500, 300}, {500, 300}, 200, 200, 10, -20, 1.0f, -30.0f},
      {"across the half turn", {500, 300}, {500, 300}, 200, 200, 170, -170, 1.0f, 20.0f},
      {"both, while moving", {400, 300}, {430, 280}, 100, 150, 45, 60, 1.5f, 15.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto fingers = Between(Pair(c.centreBefore, c.spreadBefore, c.angleBefore), Pair(c.centreNow, c.spreadNow, c.angleNow));
    GestureFrame frame = ReadGestures(fingers);
    EXPECT_EQ(frame.fingerCount, 2);
    EXPECT_NEAR(frame.pinchScale, c.pinch, 1e-4f);
    EXPECT_NEAR(frame.twistDegrees, c.twist, 1e-3f);
    EXPECT_NEAR(frame.screenDelta.x, c.centreNow.x - c.centreBefore.x, 1e-3f);
    EXPECT_NEAR(frame.screenDelta.y, c.centreNow.y - c.centreBefore.y, 1e-3f);
  }
}

// The spread is 0 in both frames, so a plain ratio would be 0 / 0; the neutral values must come
// out instead.
TEST(DecalGestures, FingersOnTheirCentreNeitherPinchNorTurn) {
  // Two fingers on one spot: no spread to compare, no direction to turn.
  const FingerSample fingers[] = {{{200, 200}, {200, 200}}, {{200, 200}, {200, 200}}};
  GestureFrame frame = ReadGestures(fingers);
  EXPECT_EQ(frame.pinchScale, 1.0f);
  EXPECT_EQ(frame.twistDegrees, 0.0f);
}

// Each notch multiplies by 1.1, so two give 1.21. A notch back divides by the same factor, which
// lets one step forward and one back cancel out.
TEST(DesktopGestures, TheWheelScalesByNotches) {
  struct Case {
    float notches, scale;
  } const cases[] = {{0, 1.0f}, {1, 1.1f}, {2, 1.21f}, {-1, 1.0f / 1.1f}};
  for (const Case& c : cases) {
    GestureFrame frame;
    desktop_gestures::ApplyWheel(frame, c.notches);
    EXPECT_NEAR(frame.pinchScale, c.scale, 1e-5f) << c.notches;
  }
}

TEST(DesktopGestures, TheModifierTurnsAOneFingerDragInsteadOfMovingIt) {
  GestureFrame drag;
  drag.fingerCount = 1;
  drag.screenDelta = {20, 7};
  GestureFrame turned = drag;
  desktop_gestures::ApplyTurnModifier(turned, true);
  EXPECT_EQ(turned.screenDelta, Vector2(0, 0));
  // Only the horizontal part turns the layer, and the 7 pixels of vertical drag are dropped.
  // Positive twist is counter-clockwise, so dragging to the right turns clockwise.
  EXPECT_FLOAT_EQ(turned.twistDegrees, -20 * desktop_gestures::kTurnDegreesPerPixel);

  GestureFrame untouched = drag;
  desktop_gestures::ApplyTurnModifier(untouched, false);
  EXPECT_EQ(untouched.screenDelta, drag.screenDelta);
  EXPECT_EQ(untouched.twistDegrees, 0.0f);

  // Two real fingers already twist; the modifier leaves them alone.
  GestureFrame pair = drag;
  pair.fingerCount = 2;
  desktop_gestures::ApplyTurnModifier(pair, true);
  EXPECT_EQ(pair.screenDelta, drag.screenDelta);
}

}  // namespace
}  // namespace game

/*
 * Drives the touch handler in two ways. Most tests hand a made-up GestureFrame straight to Apply
 * and read the quad's transform back, which checks the arithmetic of pinch, drag and twist without
 * any input events. The last two send pointer, wheel and key events through the harness, so that
 * finding the gesture, ignoring the UI and raising the began and ended events are covered too. The
 * quad, the camera and the handler are shared by the steps of a test, so a step starts from what
 * the one before it left unless it sets the state anew.
 */
#include "game/decals/decal_touch.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/render/scene/camera.h"
#include "engine/render/scene/render_texture.h"
#include "engine/runtime/headless_harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

// The decal camera as the editor builds it (orthographic, 1 x 1 units, a 1024-pixel target, its
// layer root putting decal space's origin at the view's top-left corner), one area container
// with a 0.1 x 0.1 decal quad in the middle of the texture, and a touch handler aimed at it.
// The screen is 1920 x 1080 with a UI button in its left half.
class DecalTouchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<engine::HeadlessHarness>();
    engine::Input::SetScreenSize(1920, 1080);
    engine::GameObject* camObject = engine::GameObject::Create("CameraDiffuse");
    camera = camObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 0.5f;
    camera->nearClipPlane = 0.0f;
    camera->targetTexture = std::make_shared<engine::RenderTexture>(1024, 1024, 0);
    camera->cullingMask = 1u << 31;
    engine::GameObject* root = engine::GameObject::Create("Layers", camObject->transform());
    root->transform()->setLocalPosition({-0.5f, 0.5f, 0});
    engine::GameObject* area = engine::GameObject::Create("Layers Left", root->transform());
    quad = engine::GameObject::Create("NewLayer_Diffuse", area->transform())->transform();
    quad->setLocalPosition({0.5f, -0.5f, 1.0f});
    quad->setLocalScale({0.1f, 0.1f, 1.0f});

    engine::GameObject* canvasObject = engine::GameObject::CreateWith<engine::ui::RectTransform>("Canvas");
    canvasObject->AddComponent<engine::ui::Canvas>();
    engine::GameObject* button = engine::GameObject::CreateWith<engine::ui::RectTransform>("Button", canvasObject->transform());
    auto* rect = static_cast<engine::ui::RectTransform*>(button->transform());
    rect->setSizeDelta({900, 1080});
    // Measured from the middle of the screen, the button spans 960 - 480 - 450 = 30 to 930 pixels
    // across, so a finger at x = 300 lands on it and one at x = 1400 does not.
    rect->setAnchoredPosition({-480, 0});
    button->AddComponent<engine::ui::Image>();

    touch = engine::GameObject::Create("DecalSystem")->AddComponent<DecalTouch>();
    touch->decal = quad->gameObject();
    touch->canGetInput = true;
    touch->onEditBegan.Subscribe([this] { events.push_back("began"); });
    touch->onEditEnded.Subscribe([this] { events.push_back("ended"); });
    harness->Frames();
  }

  void TearDown() override { harness.reset(); }

  void SetSize(float w, float h) { quad->setLocalScale({w, h, 1.0f}); }
  Vector2 Size() const { return {quad->localScale().x, quad->localScale().y}; }

  // The ratio is the new finger spread over the old one: 1 changes nothing, 2 doubles the decal at
  // sensitivity 1.
  static GestureFrame Pinch(float ratio) {
    GestureFrame g;
    g.fingerCount = 2;
    g.pinchScale = ratio;
    return g;
  }
  static GestureFrame Drag(Vector2 delta, int fingers = 1) {
    GestureFrame g;
    g.fingerCount = fingers;
    g.screenDelta = delta;
    return g;
  }

  std::unique_ptr<engine::HeadlessHarness> harness;
  // These point into the scene and are not owned here; they must not be used once the harness is
  // gone.
  engine::Camera* camera = nullptr;
  engine::Transform* quad = nullptr;
  DecalTouch* touch = nullptr;
  std::vector<std::string> events;
};

TEST_F(DecalTouchTest, NothingMovesWithoutInputOrADecal) {
  // The decal is set but input is off, so both gestures must leave size and position exactly as
  // SetUp made them.
  touch->canGetInput = false;
  touch->Apply(Pinch(2));
  touch->Apply(Drag({50, 50}));
  EXPECT_EQ(Size(), Vector2(0.1f, 0.1f));
  EXPECT_EQ(quad->localPosition(), Vector3(0.5f, -0.5f, 1.0f));

  touch->canGetInput = true;
  touch->decal = nullptr;
  touch->Apply(Pinch(2));  // no decal: nothing to change, and no crash
  EXPECT_TRUE(events.empty());
}

TEST_F(DecalTouchTest, PinchScalesWithinTheBoundsAndTheLocks) {
  // onlyX lets the width alone follow the pinch, onlyY the height. The bounds hold for each side
  // by itself, so proportions can change at a limit: 1.5 x 0.5 doubled would be 3 x 1 and becomes
  // 2 x 1, and 0.03 halved would be 0.015 and becomes 0.02. Sensitivity is a power of the ratio:
  // 1.1 squared is 1.21, so 0.1 grows to 0.121.
  struct Case {
    const char* what;
    Vector2 size;
    float ratio, sensitivity;
    bool onlyX, onlyY;
    Vector2 result;
  } const cases[] = {
      {"twice the spread", {0.1f, 0.1f}, 2, 1, false, false, {0.2f, 0.2f}},
      {"lock x", {0.1f, 0.1f}, 2, 1, true, false, {0.2f, 0.1f}},
      {"lock y", {0.1f, 0.1f}, 2, 1, false, true, {0.1f, 0.2f}},
      {"width held at the largest", {1.5f, 0.5f}, 2, 1, false, false, {2.0f, 1.0f}},
      {"width held at the smallest", {0.03f, 0.1f}, 0.5f, 1, false, false, {0.02f, 0.05f}},
      {"sensitivity as exponent", {0.1f, 0.1f}, 1.1f, 2, false, false, {0.121f, 0.121f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The quad keeps the last case's size and the handler its locks, so each round sets them all
    // before pinching.
    SetSize(c.size.x, c.size.y);
    touch->Sensitivity = c.sensitivity;
    touch->SetScaleX(c.onlyX);
    touch->SetScaleY(c.onlyY);
    touch->Apply(Pinch(c.ratio));
    EXPECT_NEAR(Size().x, c.result.x, 1e-5f);
    EXPECT_NEAR(Size().y, c.result.y, 1e-5f);
    // The handler also reports the size after clamping, which has to agree with what the quad
    // really got.
    EXPECT_NEAR(touch->clampedScaleX(), c.result.x, 1e-5f);
    EXPECT_NEAR(touch->clampedScaleY(), c.result.y, 1e-5f);
  }
}

TEST_F(DecalTouchTest, ADragMovesRenderTargetPixelsInTheViewsDirection) {
  // The view is twice orthographicSize high, 1 unit over 1024 pixels, so a drag of 10 pixels moves
  // the decal by about 0.0098.
  constexpr float kPixel = 1.0f / 1024.0f;
  // A body whose side areas lie a quarter turn round in their views (the left one turned
  // clockwise, the right one anticlockwise) gives those turns as its views' axes.
  const DecalTouch::ViewAxes upright{}, clockwise{{0, -1}, {1, 0}}, anticlockwise{{0, 1}, {-1, 0}};
  // The first axis says where a drag to the right goes and the second where a drag upwards goes.
  // With the clockwise pair, (10, 0) becomes 10 times (0, -1), so the decal moves down by 10
  // pixels.
  struct Case {
    const char* what;
    void (DecalTouch::*view)();
    DecalTouch::ViewAxes axes;
    Vector2 drag;
    Vector2 moved;  // in decal space (y up)
  } const cases[] = {
      {"left view, upright: right", &DecalTouch::LeftView, upright, {10, 0}, {10 * kPixel, 0}},
      {"top view, upright: up", &DecalTouch::TopView, upright, {0, 10}, {0, 10 * kPixel}},
      {"right view, upright: both", &DecalTouch::RightView, upright, {-4, 7}, {-4 * kPixel, 7 * kPixel}},
      {"top view: right", &DecalTouch::TopView, upright, {10, 0}, {10 * kPixel, 0}},
      {"left view turned: down", &DecalTouch::LeftView, clockwise, {10, 0}, {0, -10 * kPixel}},
      {"right view turned: up", &DecalTouch::RightView, anticlockwise, {10, 0}, {0, 10 * kPixel}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts back the axes a former case may have turned.
    touch->viewAxes = {upright, upright, upright};
    quad->setLocalPosition({0.5f, -0.5f, 1.0f});
    (touch->*c.view)();
    // The view has to be chosen first, because viewType() is the index of the axes that the drag
    // will use.
    touch->viewAxes[touch->viewType()] = c.axes;
    touch->Apply(Drag(c.drag));
    EXPECT_NEAR(quad->localPosition().x, 0.5f + c.moved.x, 1e-5f);
    EXPECT_NEAR(quad->localPosition().y, -0.5f + c.moved.y, 1e-5f);
    EXPECT_FLOAT_EQ(quad->localPosition().z, 1.0f);
  }
}

TEST_F(DecalTouchTest, TwoFingersNeverDragAndSensitivityScalesTheDistance) {
  touch->TopView();
  touch->Apply(Drag({40, 40}, 2));
  EXPECT_EQ(quad->localPosition(), Vector3(0.5f, -0.5f, 1.0f));
  // For a drag the sensitivity is a plain factor, not a power as for a pinch: 10 pixels count as
  // 20, about 0.0195 units.
  touch->Sensitivity = 2;
  touch->Apply(Drag({0, 10}));
  EXPECT_NEAR(quad->localPosition().y, -0.5f + 20.0f / 1024.0f, 1e-5f);
}

TEST_F(DecalTouchTest, ADragKeepsTheCentreInsideTheArea) {
  touch->TopView();
  // The order is left, top, right, bottom, with y negative downwards. A drag of 1000 pixels is
  // 0.977 units and would carry the centre to (1.477, -1.477); it stops at the corner (0.6, -0.6).
  touch->areaBounds = DecalTouch::Bounds{0.4f, -0.4f, 0.6f, -0.6f};
  touch->Apply(Drag({1000, -1000}));
  EXPECT_NEAR(quad->localPosition().x, 0.6f, 1e-6f);
  EXPECT_NEAR(quad->localPosition().y, -0.6f, 1e-6f);
}

TEST_F(DecalTouchTest, WithoutTheDecalCameraADragLogsButPinchAndTwistWork) {
  // Only the drag needs the camera, to turn pixels into units. Pinch and twist must go on working
  // after the drag has given up.
  touch->Camera = nullptr;
  std::vector<std::string> errors;
  auto old = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  // One frame carries all three gestures, so a drag that fails must not end Apply early, and the
  // error may come only once.
  GestureFrame all = Drag({10, 0});
  all.pinchScale = 2;
  all.twistDegrees = -30;
  touch->Apply(all);
  // The sink writes to a local list, so the old one goes back before that list is gone.
  engine::Log::SetSink(old);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Failed to find camera. Either tag your camera as MainCamera, or set one in this component."),
            std::string::npos);
  EXPECT_NEAR(Size().x, 0.2f, 1e-6f);
  // Angles read back between 0 and 360, so a turn of -30 shows as 330.
  EXPECT_NEAR(quad->localEulerAngles().z, 330.0f, 1e-3f);
  EXPECT_EQ(quad->localPosition(), Vector3(0.5f, -0.5f, 1.0f));
}

// Turns add up, 30 + 45 = 75, rather than the second replacing the first.
TEST_F(DecalTouchTest, RotateTurnsAboutTheDecalsOwnAxis) {
  touch->Rotate(30);
  touch->Rotate(45);
  EXPECT_NEAR(quad->localEulerAngles().z, 75.0f, 1e-3f);
  EXPECT_NEAR(quad->localEulerAngles().x, 0.0f, 1e-3f);
}

// Real fingers through the input system: a drag over the car moves the decal and is one edit; a
// finger that came down on the UI is ignored; the wheel scales and Shift turns.
TEST_F(DecalTouchTest, FingersOverTheCarMoveItAndFingersFromTheUiDoNot) {
  touch->TopView();
  harness->Drag({1400, 500}, {1400, 520}, 0.3f, 3);
  harness->Frames(2);
  // Twenty screen pixels count as twenty target pixels, though the screen is 1080 high and the
  // target 1024. Scaling one to the other would give a move of about 0.0185, outside the
  // tolerance.
  EXPECT_NEAR(quad->localPosition().y, -0.5f + 20.0f / 1024.0f, 1e-4f);
  EXPECT_EQ(events, (std::vector<std::string>{"began", "ended"}));

  const Vector3 before = quad->localPosition();
  harness->Drag({300, 500}, {300, 700}, 0.3f, 3);  // starts on the button
  harness->Frames(2);
  EXPECT_EQ(quad->localPosition(), before);
  // Still the pair from the first drag: a finger from the UI must not open an edit either.
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(DecalTouchTest, TheWheelScalesAndAShiftDragTurns) {
  // The pointer is put to the right of the button before scrolling, so that the wheel acts on the
  // car and not on the UI.
  engine::InputQueue::MouseMove({1400, 500});
  engine::InputQueue::Scroll({0, 2});
  harness->Frames();
  // A scroll of 2 gives 0.1 x 1.1 x 1.1 = 0.121.
  EXPECT_NEAR(Size().x, 0.121f, 1e-5f);
  EXPECT_TRUE(touch->editing());
  // A wheel has no release to end the edit, so it ends after a quiet time; the extra 0.1 seconds
  // makes sure that time has passed.
  harness->Seconds(DecalTouch::kWheelSettleSeconds + 0.1f);
  EXPECT_FALSE(touch->editing());

  harness->KeyDown(engine::Key::LeftShift);
  harness->Drag({1400, 500}, {1380, 500}, 0.2f);
  harness->KeyUp(engine::Key::LeftShift);
  harness->Frames();
  // Shift is down for the whole drag, so 20 pixels to the left become a positive turn and the
  // decal does not move sideways.
  EXPECT_NEAR(quad->localEulerAngles().z, 20 * desktop_gestures::kTurnDegreesPerPixel, 1e-2f);
  EXPECT_NEAR(quad->localPosition().x, 0.5f, 1e-6f);
  // The wheel edit was over before the turn began, so the two make separate pairs.
  EXPECT_EQ(events, (std::vector<std::string>{"began", "ended", "began", "ended"}));
}

}  // namespace
}  // namespace game

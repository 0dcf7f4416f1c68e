#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

class RectTransformTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    parent = MakeRect("parent", canvas->transform(), {0, 0}, {400, 200});  // (760, 440) to (1160, 640)
  }
  Canvas* canvas = nullptr;
  RectTransform* parent = nullptr;
};

struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, position, size;
  Vector2 expectedMin, expectedMax;  // canvas units
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {910, 515}, {1010, 565}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {770, 460}, {870, 510}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1050, 570}, {1150, 620}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {770, 460}, {1150, 620}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30}, {760, 605}, {1160, 635}},
      {"half-width band, left pivot", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 40}, {860, 520}, {1060, 560}},
      {"bottom-anchored, raised off its rest", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 500}, {100, 50}, {910, 940}, {1010, 990}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = MakeRect(c.name, parent, {0, 0}, {0, 0});
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->pivot = c.pivot;
    rt->setAnchoredPosition(c.position);
    rt->setSizeDelta(c.size);
    auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[0].x, c.expectedMin.x, 1e-3f);
    EXPECT_NEAR(corners[0].y, c.expectedMin.y, 1e-3f);
    EXPECT_NEAR(corners[2].x, c.expectedMax.x, 1e-3f);
    EXPECT_NEAR(corners[2].y, c.expectedMax.y, 1e-3f);
    EXPECT_EQ(rt->anchoredPosition(), c.position);
  }
}

TEST_F(RectTransformTest, LocalRectIsRelativeToThePivot) {
  RectTransform* rt = MakeRect("r", parent, {0, 0}, {100, 40});
  rt->pivot = {0.25f, 0.75f};
  EXPECT_EQ(rt->rect(), Rect(-25, -30, 100, 40));
  rt->StretchToParent();
  EXPECT_EQ(rt->rect().size(), Vector2(400, 200));
}

TEST_F(RectTransformTest, OffsetsInsetAStretchedElement) {
  RectTransform* rt = MakeRect("r", parent, {0, 0}, {0, 0});
  rt->StretchToParent();
  rt->setOffsetMin({10, 20});
  rt->setOffsetMax({-30, -40});
  auto corners = rt->GetWorldCorners();
  EXPECT_EQ(Vector2(corners[0]), Vector2(770, 460));
  EXPECT_EQ(Vector2(corners[2]), Vector2(1130, 600));
  EXPECT_EQ(rt->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->offsetMax(), Vector2(-30, -40));
}

TEST_F(RectTransformTest, RotationAndScaleTurnAboutThePivot) {
  RectTransform* rt = MakeRect("r", parent, {0, 0}, {100, 50});
  rt->pivot = {0, 0};
  rt->setLocalEulerAngles({0, 0, 90});
  auto corners = rt->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 960, 1e-3f);  // the pivot stays
  EXPECT_NEAR(corners[0].y, 540, 1e-3f);
  EXPECT_NEAR(corners[1].x, 910, 1e-3f);  // the top-left corner turned a quarter anticlockwise
  EXPECT_NEAR(corners[1].y, 540, 1e-3f);

  RectTransform* scaled = MakeRect("s", parent, {0, 0}, {100, 50});
  scaled->setLocalScale({2, 2, 1});
  auto big = scaled->GetWorldCorners();
  EXPECT_EQ(Vector2(big[0]), Vector2(860, 490));
  EXPECT_EQ(Vector2(big[2]), Vector2(1060, 590));
}

TEST_F(RectTransformTest, TransformFollowsTheAnchoredValuesAndTheOtherWayRound) {
  RectTransform* rt = MakeRect("r", parent, {30, 40}, {100, 50});
  rt->SetAnchors({1, 1}, {1, 1});  // moves the anchors: the Transform catches up at the next frame
  Frame();
  EXPECT_EQ(Vector2(rt->position()), Vector2(1160 + 30, 640 + 40));

  // Moving the Transform directly moves the anchored position with it.
  rt->setLocalPosition(rt->localPosition() + Vector3(5, -5, 0));
  EXPECT_EQ(rt->anchoredPosition(), Vector2(35, 35));
  Frame();
  EXPECT_EQ(rt->anchoredPosition(), Vector2(35, 35));
}

TEST_F(RectTransformTest, AChangedParentSizeKeepsAnchoredPositions) {
  RectTransform* corner = MakeRect("corner", parent, {-10, -10}, {50, 50});
  corner->SetAnchors({1, 1}, {1, 1});
  parent->setSizeDelta({600, 200});
  auto corners = corner->GetWorldCorners();
  EXPECT_EQ(Vector2(corners[2]), Vector2(960 + 300 - 10 + 25, 640 - 10 + 25));
  EXPECT_EQ(corner->anchoredPosition(), Vector2(-10, -10));
}

struct ScreenCase {
  int width, height;
  float scale;
  Vector2 canvasSize;
};

TEST_F(RectTransformTest, CanvasMatchesTheScreenHeightAtEveryWindowSize) {
  RectTransform* bottomRight = MakeRect("br", canvas->transform(), {0, 0}, {200, 100});
  bottomRight->SetAnchors({1, 0}, {1, 0});
  bottomRight->pivot = {1, 0};
  bottomRight->gameObject()->AddComponent<ui::Image>();
  const ScreenCase cases[] = {
      {1920, 1080, 1.0f, {1920, 1080}},
      {1280, 720, 2.0f / 3.0f, {1920, 1080}},
      {2340, 1080, 1.0f, {2340, 1080}},
      {1024, 768, 768.0f / 1080.0f, {1440, 1080}},
      {3200, 1440, 1440.0f / 1080.0f, {2400, 1080}},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    Input::SetScreenSize(c.width, c.height);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas->size().x, c.canvasSize.x, 1e-2f);
    EXPECT_NEAR(canvas->size().y, c.canvasSize.y, 1e-2f);

    // The corner element stays in the screen's corner.
    Vector2 centre = bottomRight->ScreenCenter();
    EXPECT_NEAR(centre.x, static_cast<float>(c.width) - 100 * c.scale, 1e-2f);
    EXPECT_NEAR(centre.y, 50 * c.scale, 1e-2f);
    Vector2 canvasPoint = canvas->ScreenToCanvasPoint(centre);
    EXPECT_NEAR(canvas->CanvasToScreenPoint(canvasPoint).x, centre.x, 1e-3f);
    EXPECT_TRUE(bottomRight->ContainsScreenPoint(centre));
    EXPECT_FALSE(bottomRight->ContainsScreenPoint(centre - Vector2(101 * c.scale, 0)));
    auto hit = EventSystem::Get().Raycast(centre);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->gameObject, bottomRight->gameObject());
  }
}

TEST_F(RectTransformTest, WidthMatchingScalesByTheWidth) {
  canvas->matchWidthOrHeight = 0.0f;
  Input::SetScreenSize(960, 720);
  EXPECT_NEAR(canvas->scaleFactor(), 0.5f, 1e-6f);
  EXPECT_NEAR(canvas->size().y, 1440.0f, 1e-3f);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_fixture.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

class TweenShortcutTest : public TweenFixture {
 protected:
  static ui::RectTransform* Element(const char* name, Transform* parent = nullptr) {
    return static_cast<ui::RectTransform*>(GameObject::CreateWith<ui::RectTransform>(name, parent)->transform());
  }
};

TEST_F(TweenShortcutTest, AnchoredAxesMoveOnlyTheirAxis) {
  ui::RectTransform* rect = Element("panel");
  rect->setAnchoredPosition({10, 20});
  TweenAnchorPosX(rect, 30, 0.5f);
  Seconds(0.25f);
  EXPECT_NEAR(rect->anchoredPosition().x, 20, 1e-4f);
  EXPECT_EQ(rect->anchoredPosition().y, 20);
  TweenAnchorPosY(rect, -80, 0.5f);
  Seconds(0.5f);
  EXPECT_EQ(rect->anchoredPosition(), Vector2(30, -80));
}

TEST_F(TweenShortcutTest, ScaleRotationFillAndOpacity) {
  ui::RectTransform* rect = Element("icon");
  auto* image = rect->gameObject()->AddComponent<ui::Image>();
  auto* text = Element("label", rect)->gameObject()->AddComponent<ui::Text>();
  image->fillAmount = 0;
  text->color = Color(1, 0, 0, 1);
  TweenLocalScale(rect, {2, 3, 1}, 0.5f);
  TweenLocalRotation(rect, AngleAxis(90, {0, 0, 1}), 0.5f);
  TweenFillAmount(image, 1, 0.5f);
  TweenFade(text, 0, 0.5f);
  Seconds(0.25f);
  EXPECT_NEAR(rect->localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(rect->localScale().y, 2.0f, 1e-4f);
  EXPECT_NEAR(rect->localEulerAngles().z, 45.0f, 0.05f);
  EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4f);
  EXPECT_NEAR(text->color.a, 0.5f, 1e-4f);
  EXPECT_EQ(text->color.r, 1.0f);  // only the opacity changes
  EXPECT_EQ(image->color.a, 1.0f);  // the fade was of the text alone
  Seconds(0.25f);
  EXPECT_EQ(rect->localScale(), Vector3(2, 3, 1));
  EXPECT_EQ(text->color.a, 0.0f);
}

TEST_F(TweenShortcutTest, TreeFadeReachesEveryGraphicBeneathFromTheElementsOwnOpacity) {
  ui::RectTransform* back = Element("back");
  auto* own = back->gameObject()->AddComponent<ui::Image>();
  own->color.a = 0.4f;
  ui::RectTransform* hidden = Element("hidden", back);
  hidden->gameObject()->SetActive(false);
  auto* hiddenText = hidden->gameObject()->AddComponent<ui::Text>();
  auto* deepImage = Element("deep", hidden)->gameObject()->AddComponent<ui::Image>();
  auto* outside = Element("outside")->gameObject()->AddComponent<ui::Image>();
  TweenFadeTree(back, 0.0f, 0.5f);
  Seconds(0.25f);
  for (ui::Graphic* g : {static_cast<ui::Graphic*>(own), static_cast<ui::Graphic*>(hiddenText),
                         static_cast<ui::Graphic*>(deepImage)}) {
    EXPECT_NEAR(g->color.a, 0.2f, 1e-4f);
  }
  EXPECT_EQ(outside->color.a, 1.0f);
  Seconds(0.25f);
  EXPECT_EQ(deepImage->color.a, 0.0f);
}

TEST_F(TweenShortcutTest, DestroyingTheElementOrAChildMidTweenIsQuiet) {
  ui::RectTransform* back = Element("back");
  back->gameObject()->AddComponent<ui::Image>();
  ui::RectTransform* child = Element("child", back);
  child->gameObject()->AddComponent<ui::Image>();
  bool completed = false;
  TweenFadeTree(back, 0.0f, 0.5f);
  Tween move = TweenAnchorPosY(back, 100, 0.5f).OnComplete([&] { completed = true; });
  Seconds(0.125f);
  DestroyImmediate(child->gameObject());
  Seconds(0.125f);
  DestroyImmediate(back->gameObject());
  Seconds(0.5f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenShortcutTest, AMissingObjectGivesADeadHandle) {
  EXPECT_FALSE(TweenAnchorPosY(nullptr, 1, 1).IsActive());
  EXPECT_FALSE(TweenFadeTree(nullptr, 1, 1).IsActive());
  EXPECT_FALSE(TweenFade(nullptr, 1, 1).OnComplete([] {}).IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask_2d.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

using namespace engine;
using namespace engine::ui;

namespace {

class HitTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas();
    panel = MakeImage("panel", canvas->transform(), {0, 0}, {600, 400});
    left = MakeImage("left", panel->transform(), {-100, 0}, {300, 100});
    right = MakeImage("right", panel->transform(), {100, 0}, {300, 100});  // overlaps left in the middle
  }
  GameObject* Top(Vector2 fromCentre) {
    auto hit = EventSystem::Get().Raycast(Screen(fromCentre));
    return hit ? hit->gameObject : nullptr;
  }
  Canvas* canvas = nullptr;
  ui::Image* panel = nullptr;
  ui::Image* left = nullptr;
  ui::Image* right = nullptr;
};

TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
  EXPECT_EQ(Top({0, 0}), right->gameObject());  // both siblings there: the later one wins
  EXPECT_EQ(Top({-200, 0}), left->gameObject());
  EXPECT_EQ(Top({0, 150}), panel->gameObject());
  EXPECT_EQ(Top({400, 0}), nullptr);

  left->transform()->SetAsLastSibling();
  EXPECT_EQ(Top({0, 0}), left->gameObject());

  auto all = EventSystem::Get().RaycastAll(Screen({0, 0}));
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject, left->gameObject());
  EXPECT_EQ(all[1].gameObject, right->gameObject());
  EXPECT_EQ(all[2].gameObject, panel->gameObject());
}

TEST_F(HitTest, HigherSortingOrderCanvasesAreOnTop) {
  Canvas* overlay = MakeCanvas("overlay", 5);
  ui::Image* cover = MakeImage("cover", overlay->transform(), {0, 0}, {100, 100});
  EXPECT_EQ(Top({0, 0}), cover->gameObject());
  overlay->sortingOrder = -1;
  EXPECT_EQ(Top({0, 0}), right->gameObject());
  ASSERT_EQ(Canvas::ActiveRootCanvases().size(), 2u);
  EXPECT_EQ(Canvas::ActiveRootCanvases()[0], overlay);
}

TEST_F(HitTest, OnlyActiveEnabledRaycastTargetsAreHit) {
  struct Case {
    const char* name;
    void (*hide)(ui::Image* right);
    void (*show)(ui::Image* right);
  };
  const Case cases[] = {
      {"inactive object", [](ui::Image* r) { r->gameObject()->SetActive(false); },
       [](ui::Image* r) { r->gameObject()->SetActive(true); }},
      {"disabled graphic", [](ui::Image* r) { r->setEnabled(false); }, [](ui::Image* r) { r->setEnabled(true); }},
      {"not a raycast target", [](ui::Image* r) { r->raycastTarget = false; },
       [](ui::Image* r) { r->raycastTarget = true; }},
      {"group that lets pointers through",
       [](ui::Image* r) { r->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
       [](ui::Image* r) { DestroyImmediate(r->GetComponent<CanvasGroup>()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.hide(right);
    EXPECT_EQ(Top({0, 0}), left->gameObject());
    c.show(right);
    EXPECT_EQ(Top({0, 0}), right->gameObject());
  }
  // A transparent panel still takes pointers.
  right->color = Color::Clear();
  EXPECT_EQ(Top({0, 0}), right->gameObject());
  // An inactive parent hides the whole subtree; an inactive canvas hides everything.
  panel->gameObject()->SetActive(false);
  EXPECT_EQ(Top({0, 0}), nullptr);
  panel->gameObject()->SetActive(true);
  canvas->gameObject()->SetActive(false);
  EXPECT_EQ(Top({0, 0}), nullptr);
  EXPECT_FALSE(EventSystem::Get().IsPointerOverUI(Screen({0, 0})));
}

TEST_F(HitTest, MasksClipAndTurnedElementsHitWhereTheyAreDrawn) {
  panel->gameObject()->AddComponent<RectMask2D>();
  ui::Image* sticking = MakeImage("sticking", panel->transform(), {300, 0}, {200, 50});  // half outside
  EXPECT_EQ(Top({250, 0}), sticking->gameObject());
  EXPECT_EQ(Top({350, 0}), nullptr);

  RectTransform* turned = right->rectTransform();
  turned->setLocalEulerAngles({0, 0, 90});  // now 100 wide, 300 tall about (100, 0)
  EXPECT_EQ(Top({100, 120}), right->gameObject());
  EXPECT_EQ(Top({200, 40}), panel->gameObject());
}

TEST_F(HitTest, FilledImagesAreHitOnlyWhereFilled) {
  ui::Image* bar = MakeImage("bar", canvas->transform(), {0, -300}, {200, 40});
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillAmount = 0.25f;
  EXPECT_EQ(Top({-80, -300}), bar->gameObject());
  EXPECT_EQ(Top({50, -300}), nullptr);
  bar->fillOrigin = static_cast<int>(OriginHorizontal::Right);
  EXPECT_EQ(Top({80, -300}), bar->gameObject());

  ui::Image* dial = MakeImage("dial", canvas->transform(), {0, 300}, {200, 200});
  dial->type = ImageType::Filled;
  dial->fillMethod = FillMethod::Radial360;
  dial->fillOrigin = static_cast<int>(Origin360::Top);
  dial->fillAmount = 0.25f;  // clockwise from twelve to three o'clock
  EXPECT_EQ(Top({50, 350}), dial->gameObject());
  EXPECT_EQ(Top({-50, 350}), nullptr);
  EXPECT_EQ(Top({50, 250}), nullptr);
  dial->fillClockwise = false;  // now from twelve to nine o'clock
  EXPECT_EQ(Top({-50, 350}), dial->gameObject());
}

TEST_F(HitTest, DrawListCarriesOrderColourAndClipping) {
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  panel->gameObject()->AddComponent<RectMask2D>();
  right->color = Color(1, 0, 0, 0.8f);
  right->tint = Color(0.5f, 0.5f, 0.5f, 1);
  auto* label = GameObject::CreateWith<RectTransform>("label", right->transform())->AddComponent<Text>();
  label->text = "Gas";
  std::vector<DrawItem> items;
  canvas->BuildDrawList(items);
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].graphic, panel);
  EXPECT_EQ(items[1].graphic, left);
  EXPECT_EQ(items[2].graphic, right);
  EXPECT_EQ(items[3].graphic, label);
  EXPECT_FALSE(items[0].clipped);  // a mask clips what is beneath it, not itself
  EXPECT_TRUE(items[2].clipped);
  EXPECT_EQ(items[2].clipRect, Rect(660, 340, 600, 400));
  EXPECT_NEAR(items[2].color.r, 0.5f, 1e-6f);
  EXPECT_NEAR(items[2].color.a, 0.4f, 1e-6f);
  EXPECT_EQ(items[2].rect, Rect(-150, -50, 300, 100));
  Vector4 centre = items[2].localToCanvas * Vector4(0, 0, 0, 1);
  EXPECT_EQ(Vector2(centre), Vector2(1060, 540));
}

}  // namespace

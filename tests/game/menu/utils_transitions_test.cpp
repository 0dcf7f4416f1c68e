#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/part_catalogues.h"
#include "game/menu/utils_transitions.h"

using namespace engine;
namespace Utils = game::Utils;

namespace {

// The headless loop's frame.
constexpr float kGameFrame = 1.0f / 30.0f;

class TransitionTest : public TweenFixture {
 protected:
  static void Frames(int n, float frame = kGameFrame) { TweenFixture::Frames(n, frame); }
  // A panel with an image, at anchored (x, y), active or not.
  static ui::RectTransform* Panel(const std::string& name, Vector2 at, bool active, float alpha = 1.0f) {
    GameObject* o = GameObject::CreateWith<ui::RectTransform>(name);
    auto* rect = static_cast<ui::RectTransform*>(o->transform());
    rect->setAnchoredPosition(at);
    o->AddComponent<ui::Image>()->color.a = alpha;
    o->SetActive(active);
    return rect;
  }
  static ui::Text* Label(const std::string& name, Transform* parent = nullptr) {
    return GameObject::CreateWith<ui::RectTransform>(name, parent)->AddComponent<ui::Text>();
  }
  static bool Active(const Transform* t) { return t->gameObject()->activeSelf(); }
  static float Y(const ui::RectTransform* r) { return r->anchoredPosition().y; }
  static float Alpha(const Transform* t) { return t->gameObject()->GetComponent<ui::Graphic>()->color.a; }
};

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

void ExpectScale(const Transform* t, float xy) {
  EXPECT_NEAR(t->localScale().x, xy, 1e-4f);
  EXPECT_NEAR(t->localScale().y, xy, 1e-4f);
  EXPECT_NEAR(t->localScale().z, 1.0f, 1e-4f);
}

// ---- panels ----------------------------------------------------------------------------------

TEST_F(TransitionTest, AlphaMenuOffHidesThePanelAfterAFifthAndTheBackdropAfterTwoFifths) {
  ui::RectTransform* back = Panel("back", {0, 0}, true, 0.8f);
  ui::Text* caption = Label("caption", back);
  caption->color.a = 0.8f;
  ui::RectTransform* menu = Panel("menu", {0, 0}, true);
  Utils::AlphaMenuOff(back, menu);

  Frames(3);  // 0.1 s: the panel is half way up (linear), the backdrop untouched
  EXPECT_NEAR(Y(menu), 250.0f, 0.5f);
  EXPECT_EQ(Alpha(back), 0.8f);
  Frames(2);  // 1/6 s
  EXPECT_TRUE(Active(menu));
  Frames(2);  // 7/30 s
  EXPECT_FALSE(Active(menu));
  EXPECT_EQ(Y(menu), 500.0f);
  EXPECT_TRUE(Active(back));
  EXPECT_LT(Alpha(back), 0.8f);  // the backdrop's fade has begun
  Frames(4);  // 11/30 s
  EXPECT_TRUE(Active(back));
  EXPECT_GT(caption->color.a, 0.0f);
  Frames(2);  // 13/30 s
  EXPECT_FALSE(Active(back));
  EXPECT_EQ(Alpha(back), 0.0f);
  EXPECT_EQ(caption->color.a, 0.0f);  // everything beneath faded with it
}

TEST_F(TransitionTest, ShowMenuLetsTheOutgoingPanelLeadAndMovesBothForThreeTenths) {
  ui::RectTransform* on = Panel("on", {0, -500}, false);
  ui::RectTransform* off = Panel("off", {0, 0}, true);
  Utils::ShowMenu(on, off, -500);
  EXPECT_TRUE(Active(on));

  auto outQuart = [](float seconds) { return Evaluate(Ease::OutQuart, seconds / 0.3f); };
  Frames(3);  // 0.1 s
  EXPECT_EQ(Y(on), -500.0f);  // still waiting
  EXPECT_NEAR(Y(off), -500.0f * outQuart(0.1f), 0.5f);
  Frames(3);  // 0.2 s: the incoming panel has moved for 0.05 s
  EXPECT_NEAR(Y(on), -500.0f + 500.0f * outQuart(0.05f), 0.5f);
  Frames(2);  // 0.267 s
  EXPECT_TRUE(Active(off));
  Frames(2);  // 0.333 s
  EXPECT_FALSE(Active(off));
  EXPECT_EQ(Y(off), -500.0f);
  Frames(2);  // 0.4 s: 0.25 s into its move
  EXPECT_NEAR(Y(on), -500.0f + 500.0f * outQuart(0.25f), 0.05f);
  EXPECT_LT(Y(on), -0.1f);
  Frames(2);  // 0.467 s
  EXPECT_EQ(Y(on), 0.0f);
  EXPECT_TRUE(Active(on));
}

struct AlphaMenuCase {
  std::string name;
  std::function<void(ui::RectTransform*, ui::RectTransform*)> open;
  float opacity;
};
void PrintTo(const AlphaMenuCase& c, std::ostream* os) { *os << c.name; }

class AlphaMenuTest : public TransitionTest, public ::testing::WithParamInterface<AlphaMenuCase> {};

TEST_P(AlphaMenuTest, FadesTheBackdropInThenSlidesThePanelToRest) {
  ui::RectTransform* back = Panel("back", {0, 0}, false, 0.0f);
  ui::RectTransform* menu = Panel("menu", {0, 500}, false);
  GetParam().open(back, menu);
  EXPECT_TRUE(Active(back));
  EXPECT_FALSE(Active(menu));
  Frames(3);  // 0.1 s
  EXPECT_NEAR(Alpha(back), GetParam().opacity / 2, 1e-3f);
  Frames(4);  // 7/30 s: the fade ended on the previous frame; the panel is out and starts to move
  EXPECT_EQ(Alpha(back), GetParam().opacity);
  EXPECT_TRUE(Active(menu));
  EXPECT_LT(Y(menu), 500.0f);
  Frames(6);  // 13/30 s
  EXPECT_GT(Y(menu), 0.0f);
  Frames(3);  // 16/30 s
  EXPECT_EQ(Y(menu), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Backdrops, AlphaMenuTest,
    ::testing::Values(AlphaMenuCase{"Opaque", [](auto* b, auto* m) { Utils::AlphaMenu(b, m); }, 1.0f},
                      AlphaMenuCase{"Dimmed", [](auto* b, auto* m) { Utils::AlphaMenu(b, m, 0.8f); }, 0.8f}),
    [](const auto& info) { return info.param.name; });

TEST_F(TransitionTest, TheUnscaledFadeEndsDuringAPauseWhileTheScaledOneWaits) {
  ui::RectTransform* pauseBack = Panel("pause back", {0, 0}, false, 0.0f);
  ui::RectTransform* levelBack = Panel("level back", {0, 0}, false, 0.0f);
  Time::timeScale = 0.0f;
  Utils::AlphaRect(pauseBack, 0.8f);
  Utils::AlphaRect(levelBack);
  EXPECT_TRUE(Active(pauseBack));
  EXPECT_TRUE(Active(levelBack));
  Frames(7);
  EXPECT_EQ(Alpha(pauseBack), 0.8f);
  EXPECT_EQ(Alpha(levelBack), 0.0f);

  Utils::AlphaRectOff(pauseBack);  // continuing also fades out on real time
  Frames(7);
  EXPECT_FALSE(Active(pauseBack));
  EXPECT_EQ(Alpha(pauseBack), 0.0f);
  EXPECT_EQ(Alpha(levelBack), 0.0f);

  Time::timeScale = 1.0f;
  Frames(3);
  EXPECT_NEAR(Alpha(levelBack), 0.4f, 1e-3f);
  Frames(4);
  EXPECT_EQ(Alpha(levelBack), 0.8f);
  EXPECT_TRUE(Active(levelBack));
}

// ---- a newer transition owns the element -----------------------------------------------------

// One transition on an element, then after `gap` seconds the opposite one. Whatever the gap, the
// element ends as the newer transition leaves it: the older tweens run out without effect.
struct ReversalCase {
  std::string name;
  std::function<void(ui::RectTransform* back, ui::RectTransform* panel)> first, second;
  bool backShown, panelShown;  // after the second transition has ended
  float backAlpha;             // the backdrop's opacity then
  Vector2 panelAt;             // and the panel's place
};
void PrintTo(const ReversalCase& c, std::ostream* os) { *os << c.name; }

class ReversalTest : public TransitionTest, public ::testing::WithParamInterface<ReversalCase> {};

TEST_P(ReversalTest, TheNewerTransitionDecidesWhatShows) {
  const ReversalCase& c = GetParam();
  for (float gap : {0.0f, 1.0f / 30, 0.1f, 0.2f, 0.3f, 0.37f, 0.5f}) {
    SCOPED_TRACE(gap);
    World::Get().Reset();
    ui::RectTransform* back = Panel("back", {0, 0}, false, 0.0f);
    ui::RectTransform* panel = Panel("panel", {0, 500}, false);
    c.first(back, panel);
    Frames(static_cast<int>(gap / kGameFrame + 0.5f));
    c.second(back, panel);
    Frames(40);
    EXPECT_EQ(Active(back), c.backShown);
    EXPECT_EQ(Active(panel), c.panelShown);
    EXPECT_FLOAT_EQ(Alpha(back), c.backAlpha);
    EXPECT_EQ(panel->anchoredPosition(), c.panelAt);
  }
}

// Takes both elements to the shown state first, for the cases that start by hiding them.
void Shown(ui::RectTransform* back, ui::RectTransform* panel, float alpha) {
  back->gameObject()->SetActive(true);
  back->gameObject()->GetComponent<ui::Graphic>()->color.a = alpha;
  panel->gameObject()->SetActive(true);
  panel->setAnchoredPosition({0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, ReversalTest,
    ::testing::Values(
        ReversalCase{"PopUpClosedThenOpened",
                     [](auto* b, auto* p) {
                       Shown(b, p, 1.0f);
                       Utils::AlphaMenuOff(b, p);
                     },
                     [](auto* b, auto* p) { Utils::AlphaMenu(b, p); }, true, true, 1.0f, {0, 0}},
        ReversalCase{"PopUpOpenedThenClosed", [](auto* b, auto* p) { Utils::AlphaMenu(b, p, 0.8f); },
                     [](auto* b, auto* p) { Utils::AlphaMenuOff(b, p); }, false, false, 0.0f, {0, 500}},
        ReversalCase{"BackdropLiftedThenShown",
                     [](auto* b, auto* p) {
                       Shown(b, p, 0.8f);
                       Utils::AlphaRectOff(b);
                     },
                     [](auto* b, auto*) { Utils::AlphaRect(b, 0.8f); }, true, true, 0.8f, {0, 0}},
        ReversalCase{"PanelSwappedOutThenBack",
                     [](auto* b, auto* p) {
                       Shown(b, p, 1.0f);
                       Utils::ShowMenu(b, p, -500);
                     },
                     [](auto* b, auto* p) { Utils::ShowMenu(p, b, -500); }, false, true, 1.0f, {0, 0}},
        ReversalCase{"PanelMovedOutThenIn",
                     [](auto* b, auto* p) {
                       Shown(b, p, 1.0f);
                       Utils::MoveXOut(p, -100);
                     },
                     [](auto*, auto* p) { Utils::MoveX(p, 0); }, true, true, 1.0f, {0, 0}},
        ReversalCase{"PanelSlidUpAndOutThenBack",
                     [](auto* b, auto* p) {
                       Shown(b, p, 1.0f);
                       Utils::MoveYOut(p, 500);
                     },
                     [](auto*, auto* p) { Utils::MoveY(p, 0); }, true, true, 1.0f, {0, 0}}),
    [](const auto& info) { return info.param.name; });

// ---- moves -----------------------------------------------------------------------------------

struct MoveCase {
  std::string name;
  std::function<void(ui::RectTransform*)> run;
  Vector2 from;
  bool startsActive;
  int axis;  // 0 = x, 1 = y
  float to;
  float delay;
  float duration;
  Ease ease;
  bool activeAfter;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveTest : public TransitionTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveTest, MovesOneAxisWithItsTimingAndEaseThenShowsOrHides) {
  const MoveCase& c = GetParam();
  constexpr float frame = 1.0f / 60.0f;  // lands on every half duration and delay below
  auto steps = [&](float seconds) { return static_cast<int>(seconds / frame + 0.5f); };
  ui::RectTransform* rect = Panel("rect", c.from, c.startsActive);
  c.run(rect);
  EXPECT_TRUE(Active(rect));  // shown at once, or still shown while it leaves
  auto at = [&] { return rect->anchoredPosition()[c.axis]; };
  const float from = c.from[c.axis];
  if (c.delay > 0) {
    Frames(steps(c.delay) - 1, frame);
    EXPECT_EQ(at(), from);
    Frames(1, frame);
  }
  Frames(steps(c.duration / 2), frame);
  EXPECT_NEAR(at(), from + (c.to - from) * Evaluate(c.ease, 0.5f), 0.5f);
  EXPECT_EQ(rect->anchoredPosition()[1 - c.axis], c.from[1 - c.axis]);
  Frames(steps(c.duration / 2) - 2, frame);
  EXPECT_TRUE(Active(rect));
  Frames(3, frame);
  EXPECT_EQ(at(), c.to);
  EXPECT_EQ(Active(rect), c.activeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, MoveTest,
    ::testing::Values(
        MoveCase{"MoveX", [](auto* r) { Utils::MoveX(r, 10); }, {-100, 0}, false, 0, 10, 0, 0.2f, Ease::Linear, true},
        MoveCase{"MoveXOut", [](auto* r) { Utils::MoveXOut(r, -100); }, {15, 0}, true, 0, -100, 0, 0.2f, Ease::Linear,
                 false},
        MoveCase{"MoveY", [](auto* r) { Utils::MoveY(r, 0); }, {0, 500}, false, 1, 0, 0, 0.3f, Ease::InOutBack, true},
        MoveCase{"MoveYLate", [](auto* r) { Utils::MoveYLate(r, 0, 0.5f); }, {0, -500}, false, 1, 0, 0.5f, 0.3f,
                 Ease::InOutBack, true},
        MoveCase{"MoveYOut", [](auto* r) { Utils::MoveYOut(r, 500); }, {0, 0}, true, 1, 500, 0, 0.3f, Ease::InOutBack,
                 false}),
    [](const auto& info) { return info.param.name; });

TEST_F(TransitionTest, ScaleUpShowsTheObjectAndGrowsItToFullSize) {
  GameObject* prompt = GameObject::Create("prompt");
  prompt->transform()->setLocalScale({0, 0, 0});
  prompt->SetActive(false);
  Utils::ScaleUp(prompt);
  EXPECT_TRUE(prompt->activeSelf());
  Frames(3);  // 0.1 s
  EXPECT_NEAR(prompt->transform()->localScale().x, Evaluate(Ease::InOutQuint, 1.0f / 3.0f), 1e-3f);
  Frames(7);
  EXPECT_EQ(prompt->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(TransitionTest, SimpleTextUpPopsTheTextAndBringsItBack) {
  ui::Text* text = Label("multiplier");
  Utils::SimpleTextUp(text);
  Frames(9);  // 0.3 s
  ExpectScale(text->transform(), 1.2f);
  Frames(5);  // 0.467 s: on the way back
  EXPECT_LT(text->transform()->localScale().x, 1.2f);
  EXPECT_GT(text->transform()->localScale().x, 1.0f);
  Frames(5);
  ExpectScale(text->transform(), 1.0f);
}

// ---- money texts -----------------------------------------------------------------------------

struct FlashCase {
  std::string name;
  void (*flash)(ui::Text*);
  Color colour;
};
void PrintTo(const FlashCase& c, std::ostream* os) { *os << c.name; }

class MoneyFlashTest : public TransitionTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(MoneyFlashTest, FlashesSwellsThenTurnsWhiteAndShrinksBack) {
  ui::Text* money = Label("money");
  GetParam().flash(money);
  ExpectColor(money->color, GetParam().colour);
  Frames(15);  // 0.5 s: fully swollen, now white
  ExpectScale(money->transform(), 1.1f);
  ExpectColor(money->color, Color::White());
  Frames(8);
  EXPECT_LT(money->transform()->localScale().x, 1.1f);
  Frames(8);
  ExpectScale(money->transform(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Directions, MoneyFlashTest,
                         ::testing::Values(FlashCase{"Up", &Utils::MoneyTextAnimUp, Color::FromBytes(50, 255, 0, 255)},
                                           FlashCase{"Down", &Utils::MoneyTextAnimDown,
                                                     Color::FromBytes(255, 0, 0, 255)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TransitionTest, TwoQuickMoneyChangesRestartTheFlashAndEndWhiteAtScaleOne) {
  ui::Text* money = Label("money");
  Utils::MoneyTextAnimUp(money);
  Frames(6);
  Utils::MoneyTextAnimDown(money);
  ExpectColor(money->color, Color::FromBytes(255, 0, 0, 255));
  float largest = 0;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    largest = std::max(largest, money->transform()->localScale().x);
  }
  EXPECT_LE(largest, 1.1f + 1e-5f);
  ExpectColor(money->color, Color::White());
  ExpectScale(money->transform(), 1.0f);
}

TEST_F(TransitionTest, MoneyUpAnimRisesFadesThenHidesAndRecolours) {
  ui::RectTransform* rect = Panel("collected", {40, -30}, false);
  auto* text = rect->gameObject()->AddComponent<ui::Text>();
  Utils::MoneyUpAnim(rect);
  EXPECT_TRUE(Active(rect));
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
  Frames(15);  // 0.5 s
  EXPECT_NEAR(Y(rect), 100.0f, 0.5f);
  EXPECT_NEAR(text->color.a, 0.5f, 1e-3f);

  Utils::MoneyUpAnim(rect);  // another collection: the rise starts again from the origin
  EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 0));
  Frames(1);
  EXPECT_NEAR(Y(rect), 200.0f * kGameFrame, 0.5f);
  Frames(14);  // 1 s after the first call; the first fade is over
  EXPECT_NEAR(Y(rect), 100.0f, 0.5f);

  Frames(16);  // the second rise and fade are over too
  EXPECT_FALSE(Active(rect));
  EXPECT_EQ(Y(rect), 200.0f);
  ExpectColor(text->color, Color::FromBytes(56, 255, 0, 255));
}

// ---- rims ------------------------------------------------------------------------------------

TEST_F(TransitionTest, CreateRimsBuildsTheChosenRimUnderTheParent) {
  game::RimData data;
  for (const char* name : {"rim0", "rim1"}) {
    data.rims.push_back([name](Transform* parent) { return GameObject::Create(name, parent); });
  }
  GameObject* mount = GameObject::Create("mount");
  GameObject* rim = Utils::CreateRims(1, data, mount->transform());
  ASSERT_NE(rim, nullptr);
  EXPECT_EQ(rim->name, "rim1");
  EXPECT_EQ(rim->parent(), mount);
  EXPECT_EQ(Utils::CreateRims(2, data, mount->transform()), nullptr);
  EXPECT_EQ(mount->children().size(), 1u);
}

}  // namespace

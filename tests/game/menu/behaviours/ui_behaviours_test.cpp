// The small self-contained UI behaviours, stepped through the game's tween system and routines:
// their timings, and what disabling or enabling them again does.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/platform/application.h"
#include "engine/tween/tween_fixture.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/const.h"
#include "game/menu/behaviours/alpha_anim.h"
#include "game/menu/behaviours/arrow_animation.h"
#include "game/menu/behaviours/complete_animation.h"
#include "game/menu/behaviours/deactivate_star.h"
#include "game/menu/behaviours/disable.h"
#include "game/menu/behaviours/image_anim.h"
#include "game/menu/behaviours/rotate_ui.h"
#include "game/menu/behaviours/set_content_size.h"
#include "game/menu/behaviours/wait_destroy.h"
#include "game/menu/utils_transitions.h"

using namespace engine;

namespace {

class UiBehaviourTest : public TweenFixture {
 protected:
  // The object is created with a RectTransform as its transform, which is what makes the cast
  // below valid.
  static ui::RectTransform* Element(const std::string& name, Vector2 at = {0, 0}, bool active = true) {
    GameObject* o = GameObject::CreateWith<ui::RectTransform>(name);
    auto* rect = static_cast<ui::RectTransform*>(o->transform());
    rect->setAnchoredPosition(at);
    o->SetActive(active);
    return rect;
  }
  static bool Active(const Component* c) { return c->gameObject()->activeSelf(); }
  static float X(const ui::RectTransform* r) { return r->anchoredPosition().x; }
  static float Y(const ui::RectTransform* r) { return r->anchoredPosition().y; }
  // Seconds since the start, stepping to them.
  void At(float seconds) {
    // Only the difference is stepped, so times must be given in rising order: At(0.5f) and then
    // At(2.0f) runs 1.5 s. Frames() does not move now_, so after a Frames(1) the behaviours are
    // one frame ahead of the times named here.
    Seconds(seconds - now_);
    now_ = seconds;
  }
  // The angle (degrees, 0..360) a transform turned about `axis`, seen from the direction `probe`.
  static float Turned(const Transform* t, const Vector3& axis, const Vector3& probe) {
    // `axis` and `probe` must be unit vectors at right angles. `side` is where a positive quarter
    // turn takes the probe, so the two dot products are the sine and cosine of the angle. atan2
    // gives -180 to 180, and a negative result such as -90 becomes 270.
    const Vector3 now = t->localRotation() * probe;
    const Vector3 side = glm::cross(axis, probe);
    float degrees = glm::degrees(std::atan2(glm::dot(now, side), glm::dot(now, probe)));
    return degrees < 0 ? degrees + 360.0f : degrees;
  }

 private:
  float now_ = 0;
};

TEST_F(UiBehaviourTest, AlphaAnimPulsesItsTextAndOnDisableStopsEveryTween) {
  ui::RectTransform* caption = Element("caption");
  auto* text = caption->gameObject()->AddComponent<ui::Text>();
  text->color = Color(1, 0.8f, 0.2f, 1);
  caption->gameObject()->AddComponent<game::AlphaAnim>();
  At(0.5f);
  // The alpha falls from 1 to 0.3 in one second, so halfway it is (1 + 0.3) / 2 = 0.65.
  EXPECT_NEAR(text->color.a, 0.65f, 0.03f);
  At(1.0f);
  EXPECT_NEAR(text->color.a, 0.3f, 0.01f);
  At(2.0f);
  EXPECT_NEAR(text->color.a, 1.0f, 0.01f);  // and back: ping-pong

  // A panel transition of another screen is under way when the pulsing text goes away.
  ui::RectTransform* panel = Element("panel", {0, 500});
  game::Utils::MoveY(panel, 0.0f);
  At(2.1f);
  const float stoppedAt = Y(panel);
  // The panel must still be on its way; had it arrived, its standing still later would prove
  // nothing.
  ASSERT_GT(stoppedAt, 0.0f);
  caption->gameObject()->SetActive(false);
  // The panel's move belongs to another object, yet disabling the text ends it too: the behaviour
  // stops all tweens, not just its own.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  At(3.0f);
  EXPECT_EQ(Y(panel), stoppedAt);
  // The colour goes to plain white, not back to the authored (1, 0.8, 0.2).
  EXPECT_EQ(text->color, Color::White());
}

TEST_F(UiBehaviourTest, ImageAnimStartsAtItsOriginAndSlidesToItsEndAndBack) {
  ui::RectTransform* hand = Element("hand", {-300, 40});
  auto* anim = hand->gameObject()->AddComponent<game::ImageAnim>();
  anim->to = 170;
  // The target was set after the component was added, so the object is switched off and on to make
  // the behaviour start with it.
  hand->gameObject()->SetActive(false);
  hand->gameObject()->SetActive(true);  // enabled with its target set
  // No frame has run since enabling, so the jump from -300 to 70 is made by the enabling itself; y
  // keeps its authored value.
  EXPECT_EQ(X(hand), 70.0f);
  EXPECT_EQ(Y(hand), 40.0f);
  At(0.5f);
  EXPECT_NEAR(X(hand), 170.0f, 0.5f);
  At(1.0f);
  EXPECT_NEAR(X(hand), 70.0f, 0.5f);
  // Enabled again: one slide, not two on top of each other.
  hand->gameObject()->SetActive(false);
  hand->gameObject()->SetActive(true);
  // Disabling has to end the running slide, or enabling again would leave two tweens moving the
  // same x.
  EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST_F(UiBehaviourTest, RotateUiTurnsAboutForwardOnceEveryTimeUntilDisabled) {
  ui::RectTransform* icon = Element("icon");
  auto* spin = icon->gameObject()->AddComponent<game::RotateUI>();
  spin->time = 4.0f;
  icon->gameObject()->SetActive(false);
  icon->gameObject()->SetActive(true);
  At(1.0f);
  // A quarter turn, clockwise on the screen, about the forward axis only.
  EXPECT_NEAR(Turned(icon, {0, 0, -1}, {0, 1, 0}), 90.0f, 3.0f);
  // The forward axis still points forward, so the icon has not tilted out of the screen plane.
  EXPECT_NEAR(glm::dot(icon->localRotation() * Vector3(0, 0, 1), Vector3(0, 0, 1)), 1.0f, 1e-4f);
  At(4.5f);
  // One full turn takes 4 s, which leaves 0.5 s of the next: 0.5 / 4 * 360 = 45 degrees.
  EXPECT_NEAR(Turned(icon, {0, 0, -1}, {0, 1, 0}), 45.0f, 3.0f);
  icon->gameObject()->SetActive(false);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The child rises one unit in the first second and sinks back in the next, starting from its
// authored height of 0.5, while it turns a quarter each second.
TEST_F(UiBehaviourTest, ArrowAnimationBobsAndTurnsItsChildAndGoesWhenThePlayerArrives) {
  GameObject* arrow = GameObject::Create("arrow");
  GameObject* mesh = GameObject::Create("mesh", arrow->transform());
  mesh->transform()->setLocalPosition({0, 0.5f, 0});
  arrow->AddComponent<game::ArrowAnimation>();
  At(1.0f);  // its first frame starts it
  EXPECT_NEAR(mesh->transform()->localPosition().y, 1.5f, 0.01f);
  EXPECT_NEAR(Turned(mesh->transform(), {0, 1, 0}, {0, 0, 1}), 90.0f, 3.0f);
  At(2.0f);
  EXPECT_NEAR(mesh->transform()->localPosition().y, 0.5f, 0.01f);

  auto* animation = arrow->GetComponent<game::ArrowAnimation>();
  // The Ref tells whether the object still exists; the raw pointer could not be tested once the
  // arrow is destroyed.
  const Ref<GameObject> alive(arrow);
  GameObject* cone = GameObject::Create("cone");
  cone->tag = game::Const::OBSTACLE_TAG;
  // The trigger callback is called directly, so no bodies have to overlap. The frame after it
  // gives a destruction time to take effect.
  animation->OnTriggerEnter(cone->AddComponent<BoxCollider>());
  Frames(1);
  // Stops the test if the cone removed the arrow, since `animation` is used again below.
  ASSERT_TRUE(alive);
  GameObject* car = GameObject::Create("car");
  car->tag = game::Const::PLAYER_TAG;
  animation->OnTriggerEnter(car->AddComponent<BoxCollider>());
  Frames(1);
  EXPECT_FALSE(alive);
}

// The star waits 3 s, then shrinks to nothing over 1 s and hides. At 3.5 s it is halfway, from
// scale 2 to 1.
TEST_F(UiBehaviourTest, DeactivateStarShrinksAfterThreeSecondsAndHidesAndComesBackWhole) {
  GameObject* star = GameObject::Create("star");
  star->transform()->setLocalScale({2, 2, 2});
  auto* component = star->AddComponent<game::DeactivateStar>();
  At(2.95f);
  EXPECT_EQ(star->transform()->localScale(), Vector3(2));
  At(3.5f);
  EXPECT_NEAR(star->transform()->localScale().x, 1.0f, 0.1f);
  EXPECT_TRUE(Active(component));
  At(4.1f);
  EXPECT_FALSE(Active(component));
  star->SetActive(true);
  // Checked before another frame runs: the full scale must be back as soon as the star is shown.
  EXPECT_EQ(star->transform()->localScale(), Vector3(2));
  // Shown again at 4.1 s, it needs another 3 + 1 s and is gone by 8.1 s.
  At(8.2f);
  EXPECT_FALSE(Active(component));
}

TEST_F(UiBehaviourTest, DisableHidesAfterTwoSecondsAndEnablingAgainRestartsTheCount) {
  GameObject* notice = GameObject::Create("notice");
  auto* component = notice->AddComponent<game::Disable>();
  At(1.5f);
  ASSERT_TRUE(Active(component));
  // Switched off and on again before its 2 s were over (the component only: its routine would
  // go on by itself).
  component->setEnabled(false);
  component->setEnabled(true);
  // The new count began at 1.5 s and ends at 3.5 s, so the checks at 3.4 and 3.6 s lie on either
  // side of it.
  At(3.4f);
  EXPECT_TRUE(Active(component)) << "the first count would have hidden it at 2 s";
  At(3.6f);
  EXPECT_FALSE(Active(component));
}

TEST_F(UiBehaviourTest, WaitDestroyEmptiesAFullBarInThreeSecondsAndRefillsWhenDisabled) {
  ui::RectTransform* prompt = Element("prompt");
  auto* bar = Element("bar")->gameObject()->AddComponent<ui::Image>();
  auto* countdown = prompt->gameObject()->AddComponent<game::WaitDestroy>();
  countdown->videoBar = bar;
  int filled = 0;
  // Counts the calls, to show that the action runs exactly once for each countdown.
  countdown->filledAction = [&filled] { ++filled; };
  At(1.5f);
  EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
  At(2.95f);
  EXPECT_TRUE(Active(countdown));
  At(3.05f);
  // The object is hidden, not destroyed, when the time is up, which is why it can be shown again
  // below.
  EXPECT_FALSE(Active(countdown));
  EXPECT_EQ(filled, 1);
  EXPECT_EQ(bar->fillAmount, 1.0f);  // refilled as it was disabled
  // The remaining time is reset along with the bar; without that the second showing would have no
  // time left to count.
  EXPECT_EQ(countdown->time, 3.0f);
  // Shown again, it counts the full 3 s once more.
  prompt->gameObject()->SetActive(true);
  At(5.0f);
  // The second countdown began at 3.05 s, so 1.95 of its 3 s have passed and the bar is at 0.35.
  // It ends at 6.05 s, just before the last check.
  EXPECT_NEAR(bar->fillAmount, 1.0f - 1.95f / 3.0f, 0.02f);
  At(6.2f);
  EXPECT_EQ(filled, 2);
}

TEST_F(UiBehaviourTest, SetContentSizeGivesTallScreensSmallerCellsAndLogsWhy) {
  struct Case {
    int width, height;
    std::vector<std::string> lines;
    Vector2 cells;
  };
  const Vector2 authored{160, 120};
  // The logged ratio is height over width as a whole number: 2160 / 1080 is 2, 1920 / 1080 is cut
  // to 1 and 1080 / 1920 to 0. Only the first case changes the cells.
  const Case cases[] = {
      {1080, 2160, {"ratio: 2", "bigger than 2", "cell size: (110, 80)"}, {110, 80}},
      {1080, 1920, {"ratio: 1"}, authored},
      {1920, 1080, {"ratio: 0"}, authored},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    // Set before the behaviour is added, so the size is in place when its first frame reads it.
    Application::SetScreenSize(c.width, c.height);
    std::vector<std::string> lines;
    Log::SetVerbose(true);
    auto previous = Log::SetSink([&lines](LogLevel, std::string_view line) { lines.emplace_back(line); });
    GameObject* grid = Element("grid")->gameObject();
    auto* layout = grid->AddComponent<ui::GridLayoutGroup>();
    layout->cellSize = authored;
    grid->AddComponent<game::SetContentSize>();
    Frames(1);
    // The sink holds a reference to this pass's `lines`, so the previous one must be put back
    // before `lines` goes out of scope.
    Log::SetSink(std::move(previous));
    Log::SetVerbose(false);
    // The whole list is compared, so an extra line fails the test as well as a missing one.
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(layout->cellSize, c.cells);
  }
  // The screen size is global and would otherwise stay at the last case's 1920 x 1080 for later
  // tests.
  Application::SetScreenSize(1280, 720);
}

// Rows begin at about 0, 0.5 and 1 s, and each reaches x 0 well before the next begins. The last
// row also rises from y -300 to 0 during its slide.
TEST_F(UiBehaviourTest, CompleteAnimationSlidesThreeRowsHalfASecondApartAndLiftsTheLast) {
  ui::RectTransform* rows[3] = {Element("row0", {-1200, 0}), Element("row1", {-1200, 0}),
                                Element("row2", {-1200, -300})};
  GameObject* panel = GameObject::Create("panel");
  auto* anim = panel->AddComponent<game::CompleteAnimation>();
  for (ui::RectTransform* row : rows) anim->slidingObjects.emplace_back(row);
  Frames(1);  // starts; row 0 begins
  At(0.3f);
  EXPECT_NEAR(X(rows[0]), 0.0f, 1.0f);
  // Exact comparison, because a row whose turn has not come must not have moved at all.
  EXPECT_EQ(X(rows[1]), -1200.0f);
  At(0.55f);
  EXPECT_NE(X(rows[1]), -1200.0f) << "row 1 began at 0.5 s";
  EXPECT_EQ(X(rows[2]), -1200.0f);
  At(0.95f);
  EXPECT_NEAR(X(rows[1]), 0.0f, 1.0f);
  EXPECT_EQ(Y(rows[2]), -300.0f) << "the last row's lift waits 0.5 s after row 1 begins";
  At(1.1f);
  // Both axes of the last row are moving by now, so the lift runs together with the slide and not
  // after it.
  EXPECT_NE(Y(rows[2]), -300.0f);
  EXPECT_NE(X(rows[2]), -1200.0f);
  At(1.4f);
  EXPECT_NEAR(X(rows[2]), 0.0f, 1.0f);
  EXPECT_NEAR(Y(rows[2]), 0.0f, 1.0f);
}

// A lone row is first and last at once; it is treated as a first row, so it slides to x 0 and
// keeps its y of -300.
TEST_F(UiBehaviourTest, CompleteAnimationWithOneRowOnlySlidesIt) {
  ui::RectTransform* row = Element("row", {-1200, -300});
  auto* anim = GameObject::Create("panel")->AddComponent<game::CompleteAnimation>();
  anim->slidingObjects.emplace_back(row);
  Frames(1);
  At(1.0f);
  EXPECT_NEAR(X(row), 0.0f, 1.0f);
  EXPECT_EQ(Y(row), -300.0f);
}

}  // namespace

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_fixture.h"
#include "engine/tween/tween_system.h"

using namespace engine;

namespace {

class TweenTest : public TweenFixture {
 protected:
  Tween ValueTo(float end, float duration) {
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }

  float value = 0;
};

TEST_F(TweenTest, GoesFromTheValueWhenMadeToTheEndAndThenReadsDead) {
  value = 2;
  const Tween t = ValueTo(12, 1.0f);
  value = 4;  // a tween without delay has already read its start value
  Seconds(0.5f);
  EXPECT_NEAR(value, 7.0f, 1e-4f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5f);
  Seconds(0.5f);
  EXPECT_EQ(value, 12.0f);
  EXPECT_FALSE(t.IsActive());
  Seconds(0.5f);
  EXPECT_EQ(value, 12.0f);
  EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValueAndCarriesTheRestOfTheFrame) {
  Tween t = ValueTo(10, 1.0f).SetDelay(0.5f);
  Seconds(0.25f);
  EXPECT_EQ(value, 0.0f);
  value = 5;  // changed during the delay
  Seconds(0.75f);
  EXPECT_NEAR(value, 7.5f, 1e-4f);  // half way from 5
  EXPECT_NEAR(t.Elapsed(), 0.5f, 1e-5f);  // the delay does not count as played

  // A delay that ends inside a frame: the rest of that frame already counts as played.
  float other = 0;
  Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f).SetDelay(0.1f);
  World::Get().Step(0.25f);
  EXPECT_NEAR(other, 0.15f, 1e-5f);
}

struct LoopCase {
  std::string name;
  int loops;
  LoopType type;
  Ease ease;
  float at;        // seconds after start (duration 1, from 0 to 10)
  float expected;  // value then
  bool active;     // still running then
};
void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, PlaysItsLoops) {
  const LoopCase& c = GetParam();
  int completions = 0;
  Tween t = ValueTo(10, 1.0f).SetLoops(c.loops, c.type).SetEase(c.ease).OnComplete([&] { ++completions; });
  Seconds(c.at);
  EXPECT_NEAR(value, c.expected, 1e-4f);
  EXPECT_EQ(t.IsActive(), c.active);
  EXPECT_EQ(completions, c.active ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoops,
    ::testing::Values(LoopCase{"RestartSecondLoop", 2, LoopType::Restart, Ease::Linear, 1.25f, 2.5f, true},
                      LoopCase{"RestartEndsAtEnd", 2, LoopType::Restart, Ease::Linear, 2.0f, 10.0f, false},
                      LoopCase{"YoyoComingBack", 2, LoopType::Yoyo, Ease::Linear, 1.25f, 7.5f, true},
                      LoopCase{"YoyoBackMirrorsTheEase", 2, LoopType::Yoyo, Ease::OutQuad, 1.25f, 9.375f, true},
                      LoopCase{"YoyoTwoEndsAtStart", 2, LoopType::Yoyo, Ease::Linear, 2.5f, 0.0f, false},
                      LoopCase{"YoyoThreeEndsAtEnd", 3, LoopType::Yoyo, Ease::Linear, 3.0f, 10.0f, false},
                      LoopCase{"EndlessRestart", -1, LoopType::Restart, Ease::Linear, 10.25f, 2.5f, true},
                      LoopCase{"EndlessYoyo", -1, LoopType::Yoyo, Ease::Linear, 11.25f, 7.5f, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZeroAndScaledOnesWait) {
  float scaled = 0, unscaled = 0;
  bool unscaledDone = false;
  Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
      .SetUpdate(true)
      .OnComplete([&] { unscaledDone = true; });
  Time::timeScale = 0.0f;
  Seconds(0.5f);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
  Seconds(0.5f);
  EXPECT_TRUE(unscaledDone);
  EXPECT_EQ(scaled, 0.0f);
  Time::timeScale = 0.5f;
  Seconds(1.0f);
  EXPECT_NEAR(scaled, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CompletionRunsOnTheEndingFrameAfterTheEndValueOnce) {
  std::vector<int> updateFrames;
  int completedOn = -1;
  float valueAtCompletion = -1;
  Tween t = ValueTo(3, 0.25f);  // 8 frames
  t.OnUpdate([&] { updateFrames.push_back(Time::frameCount); }).OnComplete([&] {
    completedOn = Time::frameCount;
    valueAtCompletion = value;
    EXPECT_FALSE(t.IsActive());
  });
  Seconds(7 * kFrame);
  EXPECT_EQ(completedOn, -1);
  Seconds(3 * kFrame);
  EXPECT_EQ(completedOn, 8);
  EXPECT_EQ(valueAtCompletion, 3.0f);
  EXPECT_EQ(updateFrames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(TweenTest, ATweenStartedByACompletionStartsOnTheNextFrameFromTheEndReached) {
  float second = 0;
  ValueTo(1, 0.25f).OnComplete([&] {
    Tweens::To([&] { return value; }, [&](float v) { value = v; second = v; }, 0.0f, 0.25f);
  });
  Seconds(0.25f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(second, 0.0f);  // not advanced in the frame it was made
  Seconds(0.125f);
  EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, TheNewerOfTwoTweensOnOneValueWritesLast) {
  ValueTo(10, 1.0f);
  ValueTo(-10, 1.0f);
  Seconds(1.0f);
  EXPECT_EQ(value, -10.0f);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  float x = 0, y = 0, z = 0;
  int completions = 0;
  auto count = [&] { ++completions; };
  Tween tx = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetTarget(a).OnComplete(count);
  Tween ty = Tweens::To([&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f).SetTarget(a).OnComplete(count);
  Tweens::To([&] { return z; }, [&](float v) { z = v; }, 1.0f, 1.0f).SetTarget(b).OnComplete(count);
  Seconds(0.25f);
  EXPECT_EQ(Tweens::Kill(a), 2);
  EXPECT_FALSE(tx.IsActive());
  EXPECT_FALSE(ty.IsActive());
  tx.SetDelay(5).SetEase(Ease::InBack);  // no effect on a dead handle
  Seconds(0.25f);
  EXPECT_NEAR(x, 0.25f, 1e-5f);
  EXPECT_NEAR(y, 0.25f, 1e-5f);
  EXPECT_NEAR(z, 0.5f, 1e-5f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::Kill(a), 0);

  EXPECT_EQ(Tweens::Kill(b, true), 1);  // with completion: jumps to the end, callback runs
  EXPECT_EQ(z, 1.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillAllWithAndWithoutCompletion) {
  float delayed = 0, endless = 0;
  int completions = 0;
  auto count = [&] { ++completions; };
  Tweens::To([&] { return delayed; }, [&](float v) { delayed = v; }, 4.0f, 1.0f).SetDelay(3).OnComplete(count);
  Tweens::To([&] { return endless; }, [&](float v) { endless = v; }, 2.0f, 1.0f)
      .SetLoops(-1, LoopType::Yoyo)
      .OnComplete(count);
  Seconds(0.5f);
  EXPECT_EQ(Tweens::KillAll(true), 2);
  EXPECT_EQ(delayed, 4.0f);  // never started, yet completed to its end
  EXPECT_EQ(endless, 2.0f);
  EXPECT_EQ(completions, 2);

  ValueTo(1, 1.0f).OnComplete(count);
  EXPECT_EQ(Tweens::KillAll(), 1);
  Seconds(1.0f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_EQ(completions, 2);
}

class Holder : public Component {
 public:
  float amount = 0;
};

TEST_F(TweenTest, ADestroyedTargetStopsItsTweenQuietly) {
  Holder* h = GameObject::Create("h")->AddComponent<Holder>();
  int writes = 0;
  bool completed = false;
  Ref<Holder> ref(h);
  Tween t = Tweens::To([ref] { return ref->amount; },
                       [ref, &writes](float v) {
                         ++writes;
                         ref->amount = v;
                       },
                       1.0f, 1.0f)
                .SetTarget(h)
                .OnComplete([&] { completed = true; });
  Seconds(0.25f);
  Destroy(h->gameObject());
  World::Get().Step(kFrame);  // the object goes at the end of this frame
  const int writesBefore = writes;
  Seconds(1.0f);
  EXPECT_EQ(writes, writesBefore);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(t.IsActive());

  // Also when the target goes during the delay, before the getter ever ran.
  Holder* late = GameObject::Create("late")->AddComponent<Holder>();
  Tweens::To([late] { return late->amount; }, [late](float v) { late->amount = v; }, 1.0f, 1.0f)
      .SetTarget(late)
      .SetDelay(0.5f)
      .OnComplete([&] { completed = true; });
  DestroyImmediate(late->gameObject());
  Seconds(2.0f);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, InterpolatesVectorsColoursAndRotations) {
  Vector2 v2(0, 0);
  Vector3 v3(1, 1, 1);
  Color c = Color::Black();
  Quaternion q(1, 0, 0, 0);
  Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(10, -4), 1.0f);
  Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(3, 1, -1), 1.0f);
  Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0, 0), 1.0f);
  Tweens::To([&] { return q; }, [&](Quaternion v) { q = v; }, AngleAxis(90, Vector3(0, 1, 0)), 1.0f);
  Seconds(0.5f);
  EXPECT_NEAR(v2.x, 5, 1e-4f);
  EXPECT_NEAR(v2.y, -2, 1e-4f);
  EXPECT_NEAR(v3.x, 2, 1e-4f);
  EXPECT_NEAR(v3.z, 0, 1e-4f);
  EXPECT_NEAR(c.g, 0.25f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
  EXPECT_NEAR(Angle(q, Quaternion(1, 0, 0, 0)), 45.0f, 0.05f);  // spherical: half the angle
  EXPECT_NEAR(QuaternionToEuler(q).y, 45.0f, 0.05f);
  Seconds(0.5f);
  EXPECT_NEAR(Angle(q, AngleAxis(90, Vector3(0, 1, 0))), 0.0f, 0.05f);
}

TEST_F(TweenTest, AZeroDurationTweenEndsOnItsFirstFrame) {
  bool completed = false;
  ValueTo(7, 0.0f).OnComplete([&] { completed = true; });
  World::Get().Step(kFrame);
  EXPECT_EQ(value, 7.0f);
  EXPECT_TRUE(completed);
}

TEST_F(TweenTest, AWorldResetKillsEveryTweenEvenWithoutTheSystemInstalled) {
  World::Get().RemoveSystem(&TweenSystem::Main());
  bool completed = false;
  Tween t = ValueTo(1, 0.1f).OnComplete([&] { completed = true; });
  Seconds(0.5f);
  EXPECT_EQ(value, 0.0f);  // nothing advances it
  World::Get().Reset();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_FALSE(completed);
}

// Tweens advance after Update and before LateUpdate.
TEST_F(TweenTest, AdvancesBetweenUpdateAndLateUpdate) {
  struct Watcher : Component {
    float* watched = nullptr;
    float inUpdate = -1, inLate = -1;
    void Update() override { inUpdate = *watched; }
    void LateUpdate() override { inLate = *watched; }
  };
  auto* w = GameObject::Create("w")->AddComponent<Watcher>();
  w->watched = &value;
  World::Get().Step(kFrame);  // Start runs on this frame
  ValueTo(1, 0.5f);
  World::Get().Step(0.25f);
  EXPECT_EQ(w->inUpdate, 0.0f);
  EXPECT_NEAR(w->inLate, 0.5f, 1e-5f);
}

}  // namespace

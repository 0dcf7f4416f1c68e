#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

class Waiter : public Component {
 public:
  std::vector<int> marks;

  Coroutine Scaled() {
    marks.push_back(Time::frameCount);
    co_await WaitForSeconds(0.1f);
    marks.push_back(Time::frameCount);
  }
  Coroutine Real() {
    co_await WaitForSecondsRealtime(0.1f);
    marks.push_back(Time::frameCount);
  }
  Coroutine Frames() {
    co_await NextFrame();
    marks.push_back(Time::frameCount);
    co_await NextFrame();
    marks.push_back(Time::frameCount);
  }
  Coroutine Inner() {
    co_await NextFrame();
    co_await NextFrame();
    marks.push_back(100 + Time::frameCount);
  }
  Coroutine Outer() {
    co_await Inner();
    marks.push_back(200 + Time::frameCount);
  }
};

class CoroutineTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Get().Reset(); }
  void TearDown() override { World::Get().Reset(); }
  Waiter* Make() { return GameObject::Create("w")->AddComponent<Waiter>(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Get().Step(1.0f / 30.0f);
  }
};

TEST_F(CoroutineTest, RunsAtOnceToTheFirstWaitThenWaitsScaledTime) {
  Waiter* w = Make();
  w->StartCoroutine(w->Scaled());
  EXPECT_EQ(w->marks, (std::vector<int>{0}));
  Frames(2);
  EXPECT_EQ(w->marks.size(), 1u);
  Frames(1);  // 3 frames of 1/30 s reach 0.1 s
  EXPECT_EQ(w->marks, (std::vector<int>{0, 3}));
}

TEST_F(CoroutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
  Waiter* w = Make();
  Time::timeScale = 0.0f;
  w->StartCoroutine(w->Scaled());
  w->StartCoroutine(w->Real());
  Frames(10);
  EXPECT_EQ(w->marks, (std::vector<int>{0, 3}));  // only the real-time wait ended, on frame 3
}

TEST_F(CoroutineTest, NextFrameAndNestedRoutines) {
  Waiter* w = Make();
  w->StartCoroutine(w->Frames());
  w->StartCoroutine(w->Outer());
  Frames(3);
  EXPECT_EQ(w->marks, (std::vector<int>{1, 2, 102, 202}));
}

TEST_F(CoroutineTest, StoppedByDeactivationDestroyAndStop) {
  Waiter* a = Make();
  a->StartCoroutine(a->Frames());
  a->gameObject()->SetActive(false);
  Waiter* b = Make();
  b->StartCoroutine(b->Frames());
  Destroy(b->gameObject());
  Waiter* c = Make();
  CoroutineHandle h = c->StartCoroutine(c->Frames());
  c->StopCoroutine(h);
  Frames(3);
  EXPECT_TRUE(a->marks.empty());
  EXPECT_TRUE(c->marks.empty());
  EXPECT_EQ(World::Get().coroutines().Count(), 0u);
  a->gameObject()->SetActive(true);
  EXPECT_FALSE(a->StartCoroutine(a->Frames()).id == 0);
  a->gameObject()->SetActive(false);
  EXPECT_EQ(a->StartCoroutine(a->Frames()).id, 0u);  // refused on an inactive object
}

// A routine held while inactive keeps its place through a hidden spell (its parent hidden, as a
// pause panel hides a control canvas) and goes on once shown; stopping and destroying still end
// it, nested routines are held with it.
TEST_F(CoroutineTest, AHeldRoutineWaitsOutAHiddenSpellAndGoesOn) {
  GameObject* canvas = GameObject::Create("canvas");
  Waiter* held = GameObject::Create("held", canvas->transform())->AddComponent<Waiter>();
  Waiter* ends = GameObject::Create("ends", canvas->transform())->AddComponent<Waiter>();
  held->StartCoroutine(held->Outer(), RoutineLife::HeldWhileInactive);
  ends->StartCoroutine(ends->Outer());
  Frames(1);
  canvas->SetActive(false);
  Frames(5);
  EXPECT_TRUE(held->marks.empty()) << "not resumed while hidden";
  EXPECT_EQ(World::Get().coroutines().Count(), 2u) << "the held routine and its nested one";
  const int shownAt = Time::frameCount;
  canvas->SetActive(true);
  Frames(2);
  ASSERT_EQ(held->marks.size(), 2u);
  EXPECT_GT(held->marks[0], 100 + shownAt);
  EXPECT_EQ(held->marks[1], held->marks[0] + 100);  // the outer routine goes on in the same frame
  EXPECT_TRUE(ends->marks.empty());

  CoroutineHandle h = held->StartCoroutine(held->Frames(), RoutineLife::HeldWhileInactive);
  canvas->SetActive(false);
  held->StopCoroutine(h);
  held->StartCoroutine(held->Frames(), RoutineLife::HeldWhileInactive);  // refused: inactive
  canvas->SetActive(true);
  held->StartCoroutine(held->Frames(), RoutineLife::HeldWhileInactive);
  canvas->SetActive(false);
  EXPECT_EQ(World::Get().coroutines().Count(), 1u);
  Destroy(canvas);
  Frames(3);
  EXPECT_EQ(World::Get().coroutines().Count(), 0u);
}

TEST_F(CoroutineTest, EndOfFrameRunsAfterUpdateOfTheSameFrame) {
  struct EndWaiter : Component {
    std::vector<std::string> log;
    void Update() override { log.push_back("update"); }
    Coroutine Run() {
      for (int i = 0; i < 2; ++i) {
        co_await WaitForEndOfFrame();
        log.push_back("end");
      }
    }
  };
  auto* e = GameObject::Create("e")->AddComponent<EndWaiter>();
  e->StartCoroutine(e->Run());
  Frames(2);
  EXPECT_EQ(e->log, (std::vector<std::string>{"update", "end", "update", "end"}));
}

}  // namespace

namespace {
class Immediate : public Component {
 public:
  int steps = 0;
  Coroutine Quick() {
    ++steps;
    co_return;
  }
  Coroutine Run() {
    co_await Quick();
    ++steps;
  }
};

TEST(CoroutineNesting, ChildThatNeverWaitsLetsTheCallerGoOn) {
  World::Get().Reset();
  auto* c = GameObject::Create("i")->AddComponent<Immediate>();
  c->StartCoroutine(c->Run());
  EXPECT_EQ(c->steps, 2);
  World::Get().Reset();
}
}  // namespace

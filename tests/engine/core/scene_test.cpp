#include <gtest/gtest.h>

#include <memory>

#include "engine/core/event.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

class Counter : public Component {
 public:
  static inline int awakes = 0;
  void Awake() override { ++awakes; }
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    SceneManager::ClearRegistry();
    Counter::awakes = 0;
    SceneManager::Register(0, "menu", [] {
      GameObject::Create("menuRoot")->AddComponent<Counter>();
    });
    SceneManager::Register(1, "level", [] { GameObject::Create("levelRoot"); });
  }
  void TearDown() override {
    World::Get().Reset();
    SceneManager::ClearRegistry();
  }
  static void Frame() { World::Get().Step(1.0f / 30.0f); }
};

TEST_F(SceneTest, AsyncLoadReportsProgressAndKeepsSurvivors) {
  auto* keeper = GameObject::Create("keeper");
  DontDestroyOnLoad(keeper);
  GameObject::Create("doomed");
  auto op = SceneManager::LoadSceneAsync(0);
  ASSERT_TRUE(op);
  EXPECT_FLOAT_EQ(op->progress, 0.0f);
  Frame();
  EXPECT_FALSE(op->isDone);
  Frame();
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_EQ(Counter::awakes, 0);  // built, not yet active
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), -1);
  Frame();
  EXPECT_FALSE(op->isDone);  // a loading bar gets one frame drawn at 0.9
  Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(Counter::awakes, 1);
  Scene& active = SceneManager::GetActiveScene();
  EXPECT_EQ(active.buildIndex(), 0);
  EXPECT_NE(active.FindRoot("menuRoot"), nullptr);
  EXPECT_EQ(active.FindRoot("doomed"), nullptr);
  EXPECT_TRUE(keeper->IsAlive());
}

// A builder may remove what it just made (a template trimmed after it was placed, say): the
// removed component is freed at the end of the build's frame and must not be woken when the
// scene activates a frame later.
TEST_F(SceneTest, AComponentDestroyedWhileTheSceneIsBuiltIsNeverWoken) {
  SceneManager::Register(2, "trimmed", [] {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Counter>();
    DestroyImmediate(GameObject::Create("trimmed", root->transform())->AddComponent<Counter>());
  });
  auto op = SceneManager::LoadSceneAsync(2);
  for (int frame = 0; frame < 4; ++frame) Frame();
  ASSERT_TRUE(op->isDone);
  EXPECT_EQ(Counter::awakes, 1);
  EXPECT_NE(SceneManager::GetActiveScene().FindRoot("root"), nullptr);
}

TEST_F(SceneTest, UnknownSceneIsRefusedAndSyncLoadEndsThisFrame) {
  EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
  SceneManager::LoadScene(1);
  Frame();
  EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 1);
}

struct Listener : Object {
  int hits = 0;
  void OnHit(int amount) { hits += amount; }
  void Other(int) {}
};

TEST(EventTest, SubscribeUnsubscribeByOwnerAndMemberWhileRaising) {
  Event<int> event;
  Listener a, b, late;
  auto token = event.Subscribe([&](int) {
    event.Unsubscribe(&b, &Listener::OnHit);  // removed mid-raise: b is not called after this
    event.Subscribe(&late, &Listener::OnHit);
  });
  event.Subscribe(&a, &Listener::OnHit);
  event.Subscribe(&a, &Listener::Other);
  event.Subscribe(&b, &Listener::OnHit);
  event.Invoke(2);
  EXPECT_EQ(a.hits, 2);
  EXPECT_EQ(b.hits, 0);
  EXPECT_EQ(late.hits, 0);  // added mid-raise: called from the next raise
  event.Unsubscribe(token);
  event.Unsubscribe(&a, &Listener::OnHit);
  event.Invoke(3);
  EXPECT_EQ(a.hits, 2);
  EXPECT_EQ(late.hits, 3);
}

// A listener destroyed without unsubscribing, before a raise or by an earlier handler of the same
// raise, is not called (under AddressSanitizer a call would be a use after free).
TEST(EventTest, ADestroyedOwnerIsNeverCalled) {
  Event<int> event;
  Listener kept;
  auto gone = std::make_unique<Listener>();
  auto killedMidRaise = std::make_unique<Listener>();
  event.Subscribe(gone.get(), &Listener::OnHit);
  event.Subscribe([&](int) { killedMidRaise.reset(); });
  event.Subscribe(killedMidRaise.get(), &Listener::OnHit);
  event.Subscribe(&kept, &Listener::OnHit);
  gone.reset();
  EXPECT_EQ(event.Count(), 3u);
  event.Invoke(4);
  EXPECT_EQ(kept.hits, 4);
  EXPECT_EQ(event.Count(), 2u);  // the callable and kept

  // A new listener at a dead one's address gets only its own subscriptions.
  auto fresh = std::make_unique<Listener>();
  event.Subscribe(fresh.get(), &Listener::OnHit);
  event.Invoke(1);
  EXPECT_EQ(fresh->hits, 1);
  EXPECT_EQ(kept.hits, 5);
}

}  // namespace

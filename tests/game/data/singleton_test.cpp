#include "game/data/singleton.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "game/data/safety_action.h"
#include "game/menu/ui_manager.h"

namespace game {
namespace {

class SingletonTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::World::Get().Reset(); }
  void TearDown() override { engine::World::Get().Reset(); }
  static UIManager* NewHolder() { return engine::GameObject::Create("UIManager")->AddComponent<UIManager>(); }
  static void Frame() { engine::World::Get().Step(1.0f / 30.0f); }
};

TEST_F(SingletonTest, ACopyRemovesItselfAndTheNextOneClaimsAfterTheInstanceIsGone) {
  UIManager* first = NewHolder();
  engine::Ref<UIManager> second(NewHolder());
  EXPECT_EQ(UIManager::instance.get(), first);
  ASSERT_TRUE(second);  // removed at the end of the frame, not at once
  Frame();
  EXPECT_FALSE(second);
  EXPECT_EQ(UIManager::instance.get(), first);

  engine::DestroyImmediate(first->gameObject());
  EXPECT_FALSE(UIManager::instance);
  engine::Ref<UIManager> third(NewHolder());
  EXPECT_EQ(UIManager::instance.get(), third.get());
  Frame();
  EXPECT_TRUE(third);
}

TEST(SafetyAction, CallsOnlyASetCallback) {
  std::string calls;
  std::function<void()> none;
  std::function<void(int)> one = [&](int a) { calls += std::to_string(a); };
  std::function<void(int, const std::string&)> two = [&](int a, const std::string& b) { calls += std::to_string(a) + b; };
  SafetyAction::SafeInvoke(none);
  SafetyAction::SafeInvoke(std::function<void(int)>{}, 1);
  SafetyAction::SafeInvoke(std::function<void(int, int)>{}, 1, 2);
  EXPECT_EQ(calls, "");
  SafetyAction::SafeInvoke(std::function<void()>([&] { calls += "0"; }));
  SafetyAction::SafeInvoke(one, 1);
  SafetyAction::SafeInvoke(two, 2, "b");
  EXPECT_EQ(calls, "012b");
}

}  // namespace
}  // namespace game

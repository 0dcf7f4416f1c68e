#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"

namespace engine {

// A fresh world with the game's tween system installed, and frame stepping.
class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Get().Reset();
    World::Get().AddSystem(&TweenSystem::Main());
  }
  void TearDown() override { World::Get().Reset(); }

  // 1/32 s is exact in binary, so sums of frames land on the tested times exactly.
  static constexpr float kFrame = 1.0f / 32.0f;

  static void Frames(int n, float frame = kFrame) {
    for (int i = 0; i < n; ++i) World::Get().Step(frame);
  }
  // As many frames as fit in the given seconds (rounded to the nearest frame).
  static void Seconds(float seconds, float frame = kFrame) { Frames(static_cast<int>(seconds / frame + 0.5f), frame); }
};

}  // namespace engine

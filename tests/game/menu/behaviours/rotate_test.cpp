#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tween_fixture.h"
#include "game/menu/behaviours/rotate.h"

using namespace engine;

namespace {

class RotateTest : public TweenFixture {};

// The angle about y the object has turned from `start`, in [0, 360).
float TurnedAboutY(const Transform* t, const Quaternion& start) {
  const Vector3 from = start * Vector3(0, 0, 1);
  const Vector3 now = t->localRotation() * Vector3(0, 0, 1);
  float degrees = glm::degrees(std::atan2(now.x, now.z) - std::atan2(from.x, from.z));
  while (degrees < 0) degrees += 360.0f;
  return degrees;
}

TEST_F(RotateTest, TurnsAboutUpAFullTurnEveryTwoAndAHalfSecondsWithoutEnd) {
  GameObject* pickup = GameObject::Create("pickup");
  // Tilted about x: the spin is about the up axis on top of the authored tilt.
  const Quaternion tilt = EulerToQuaternion({20, 30, 0});
  pickup->transform()->setLocalRotation(tilt);
  pickup->AddComponent<game::Rotate>();

  Frames(1);  // Start runs in the first frame and the tween's first advance comes with it
  const Quaternion start = EulerToQuaternion({0, 30, 0});
  struct Mark {
    float seconds;  // since the first frame
    float degrees;
  };
  float played = kFrame;
  for (Mark m : {Mark{0.625f, 90}, Mark{1.25f, 180}, Mark{2.5f + 0.625f, 90}, Mark{10 * 2.5f + 1.875f, 270}}) {
    Seconds(m.seconds - played);
    played = m.seconds;
    EXPECT_NEAR(TurnedAboutY(pickup->transform(), start), m.degrees, 5.0f) << "at " << m.seconds << " s";
    // The tilt about x stays: the object's up axis keeps its angle to the world's.
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(pickup->transform()->up(), Vector3(0, 1, 0)))), 20.0f, 0.1f);
  }
}

TEST_F(RotateTest, StopsQuietlyWhenItsObjectIsDestroyed) {
  GameObject* pickup = GameObject::Create("pickup");
  pickup->AddComponent<game::Rotate>();
  Frames(2);
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  World::Get().ScheduleDestroy(pickup);
  Frames(2);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace

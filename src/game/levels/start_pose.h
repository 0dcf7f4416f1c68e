#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

// Where the player's car is placed when a level starts.
struct StartPose {
  engine::Vector3 position{0.0f};
  engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Start poses used when a layout holds no CarPosition (rotations as Euler angles in degrees).
StartPose ParkingFallbackPose();         // (0, 0, 4), no rotation
StartPose SlalomAndDriftFallbackPose();  // (12, 0, 4), turned 180 degrees about y
StartPose TimedParkingFallbackPose();    // (-93, 0, 99), turned 180 degrees about y

// The world pose of the first CarPosition on the layout copy or its active descendants; the
// fallback when there is none (or no layout).
StartPose FindStartPose(const engine::GameObject* layout, const StartPose& fallback);

}  // namespace game

#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/levels/parked_car_data.h"

namespace engine {
class Transform;
}

namespace game {

// Inside a parking layout: on its first frame fills the first n of its spots (n drawn from 2 to
// 6) with parked cars drawn from carData, each placed at its spot's world position and rotation.
// A layout gives it at least 6 spots and carData at least one template.
class GenerateRandomCars : public engine::Component {
 public:
  static constexpr int kMinimumSpots = 6;
  static constexpr int kMinCars = 2;
  static constexpr int kMaxCars = 6;

  std::shared_ptr<const ParkedCarData> carData;
  std::vector<engine::Ref<engine::Transform>> carPositions;

  void Start() override;
};

}  // namespace game

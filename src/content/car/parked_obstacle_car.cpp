#include <vector>

#include "content/car/drivable_body_colliders.h"
#include "content/car/drivable_car.h"
#include "game/data/const.h"

namespace content::car {

engine::GameObject* BuildParkedObstacleCar(engine::Transform* parent, const engine::Color& color) {
  engine::GameObject* car = BuildParkedCar(parent, color);
  car->tag = game::Const::OBSTACLE_TAG;
  AddBodyColliders(car, game::Const::OBSTACLE_TAG, game::Const::OBSTACLE_TAG);
  return car;
}

engine::Prefab ParkedObstacleCarPrefab(engine::Color color) {
  return [color](engine::Transform* parent) { return BuildParkedObstacleCar(parent, color); };
}

std::shared_ptr<const game::ParkedCarData> DefaultParkedCars() {
  // Colours seen in any car park: white, silver, graphite, black, navy, deep red and sand.
  static const std::vector<engine::Color> kColours = {
      {0.90f, 0.90f, 0.88f}, {0.62f, 0.64f, 0.66f}, {0.22f, 0.23f, 0.25f}, {0.05f, 0.05f, 0.06f},
      {0.08f, 0.14f, 0.32f}, {0.45f, 0.06f, 0.08f}, {0.70f, 0.62f, 0.48f},
  };
  static const std::shared_ptr<const game::ParkedCarData> kCars = [] {
    auto data = std::make_shared<game::ParkedCarData>();
    for (const engine::Color& colour : kColours) data->cars.push_back(ParkedObstacleCarPrefab(colour));
    return data;
  }();
  return kCars;
}

}  // namespace content::car

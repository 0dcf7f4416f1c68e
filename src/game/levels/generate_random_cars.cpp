#include "game/levels/generate_random_cars.h"

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace game {

void GenerateRandomCars::Start() {
  const std::size_t templates = carData ? carData->cars.size() : 0;
  if (carPositions.size() < static_cast<std::size_t>(kMinimumSpots) || templates == 0) {
    engine::Log::Error("parked cars of '{}': {} spots and {} car templates; at least {} spots and one template "
                       "are needed, so no car is parked",
                       gameObject()->name, carPositions.size(), templates, kMinimumSpots);
    return;
  }
  const int count = engine::Random::Range(kMinCars, kMaxCars + 1);
  for (int i = 0; i < count; ++i) {
    // A draw for every spot, even one that has gone, so the sequence of draws stays the same.
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates)));
    engine::Transform* spot = carPositions[static_cast<std::size_t>(i)];
    if (!spot) continue;
    // Under the layout, so that the parked cars go with it.
    engine::Instantiate(carData->cars[pick], spot->position(), spot->rotation(), transform());
  }
}

}  // namespace game

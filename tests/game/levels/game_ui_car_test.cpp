/*
 * Checks which car GameUI binds to when a scene holds more than one. On its first frames it
 * prefers the spawner's currentCar and otherwise falls back to the car it finds. It then takes the
 * effects, input and light objects from that same car, so the gear works the right lights.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/driving/car_visuals_test_world.h"
#include "game/levels/game_ui.h"
#include "game/levels/instantiate_manager.h"

namespace game {
namespace {

using engine::GameObject;

// The timed parking's control canvas takes the car its spawner placed, with the car's light
// objects and adapter.
class GameUICarTest : public CarVisualsTest {};

TEST_F(GameUICarTest, GameUiTakesTheSpawnersCarOverTheFirstOne) {
  // A second car, placed by the spawner after the first one.
  GameObject* placed = GameObject::Create("PlacedCar");
  auto* placedVehicle = placed->AddComponent<engine::VehiclePhysics>();
  auto* placedEffects = placed->AddComponent<engine::VehicleEffects>();
  placedEffects->reverseLights = GameObject::Create("PlacedReverse", placed->transform());
  placedEffects->brakeLights = GameObject::Create("PlacedBrake", placed->transform());
  auto* placedInput = placed->AddComponent<CarInput>();
  auto* spawner = GameObject::Create("Spawner")->AddComponent<InstantiateManager>();
  // Set before GameUI runs its first frame, which is when the car is chosen.
  spawner->currentCar = placedVehicle;

  auto* ui = GameObject::Create("GameUI")->AddComponent<GameUI>();
  Frames();
  EXPECT_EQ(ui->targetCar.get(), placedVehicle);
  EXPECT_EQ(ui->vehicleVisuals.get(), placedEffects);
  EXPECT_EQ(ui->vehicleInput.get(), placedInput);
  EXPECT_EQ(ui->reverse.get(), placedEffects->reverseLights.get());
  EXPECT_EQ(ui->stop.get(), placedEffects->brakeLights.get());
  // Goes beyond comparing pointers: the gear change must reach the placed car's own light object.
  ui->SetGear(GameUI::kReverse);
  EXPECT_TRUE(Shown(placedEffects->reverseLights));
}

// The fixture's own car is the only one here, so it is also the fallback.
TEST_F(GameUICarTest, GameUiWithoutASpawnerTakesTheFirstCar) {
  auto* ui = GameObject::Create("GameUI")->AddComponent<GameUI>();
  Frames();
  EXPECT_EQ(ui->targetCar.get(), vehicle);
  EXPECT_EQ(ui->vehicleVisuals.get(), effects);
  EXPECT_EQ(ui->stop.get(), effects->brakeLights.get());
}

}  // namespace
}  // namespace game

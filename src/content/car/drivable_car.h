#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "content/car/car_visual.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "game/levels/parked_car_data.h"

namespace content::car {

// The objects carrying the wheel colliders, children of the drivable car's root, in the
// vehicle's wheel order (front left, front right, rear left, rear right).
inline constexpr std::array<std::string_view, 4> kWheelColliders = {"wheelColliderFL", "wheelColliderFR",
                                                                    "wheelColliderRL", "wheelColliderRR"};
// Where the chase camera looks.
inline constexpr std::string_view kLookAt = "lookAt";
// The objects holding the car's four sound sources.
inline constexpr std::string_view kEngineSound = "engineSound";
inline constexpr std::string_view kSquealSound = "squealSound";
inline constexpr std::string_view kHornSound = "hornSound";
inline constexpr std::string_view kIndicatorSound = "indicatorSound";

// The player's drivable saloon: the visual car (BuildPlayerCarVisual) with a Rigidbody, body
// colliders and four WheelColliders, VehiclePhysics (rear-wheel drive, front steering, rear
// handbrake), VehicleEffects on the car's lamps, VehicleAudio with its four sources and the
// game's CarInput wired to them, and the garage's saved look put on when it starts (see
// AddAppearance; `options`' rim and grill objects give way to it). The root is "PlayerCar",
// tagged "Player" like every collider object under it. Its origin is on the ground under the middle of the car, facing +z: placed
// with y = 0 on flat ground it stands at rest.
engine::GameObject* BuildDrivableCar(engine::Transform* parent, const CarVisualOptions& options = {});
engine::Prefab DrivableCarPrefab(CarVisualOptions options = {});

// A parked car as an obstacle: the parked body (BuildParkedCar) with static box colliders on
// objects tagged with the obstacle tag ("engel"), the root tagged so too. It has no Rigidbody:
// it never moves.
engine::GameObject* BuildParkedObstacleCar(engine::Transform* parent, const engine::Color& color);
engine::Prefab ParkedObstacleCarPrefab(engine::Color color);

// The parked-car templates of the parking layouts: obstacle cars in seven everyday colours.
std::shared_ptr<const game::ParkedCarData> DefaultParkedCars();

}  // namespace content::car

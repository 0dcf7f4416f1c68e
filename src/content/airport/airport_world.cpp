#include "content/airport/airport_world.h"

#include <array>
#include <string>

#include "content/airport/aircraft.h"
#include "content/airport/airfield_ground.h"
#include "content/airport/airport_buildings.h"
#include "content/airport/airside_props.h"
#include "content/city/sky_follow.h"
#include "content/parking/parking_world.h"
#include "content/parking/scenery.h"
#include "engine/render/scene/light.h"
#include "game/levels/money_pos.h"

namespace content::airport {
namespace {

// Inside the camera's far plane (600 m), which the dome travels with.
constexpr float kSkyRadius = 560.0f;
// Pickups float at the height of the car's bonnet.
constexpr float kSpotHeight = 1.0f;

constexpr std::array<engine::Vector3, 20> kSpots = {{
    {-385.0f, kSpotHeight, -220.0f},  // runway 09's threshold
    {385.0f, kSpotHeight, -226.0f},   // runway 27's threshold
    {0.0f, kSpotHeight, -228.0f},     // halfway down the runway
    {395.0f, kSpotHeight, 268.0f},    // runway 18's threshold
    {-100.0f, kSpotHeight, 150.0f},   // on the service road, ahead of the start
    {-200.0f, kSpotHeight, -178.0f},  // a holding point
    {198.0f, kSpotHeight, 86.0f},     // in the first hangar, beside its aircraft
    {301.0f, kSpotHeight, 72.0f},     // in the empty hangar
    {-140.0f, kSpotHeight, 100.0f},   // between two aircraft at the terminal
    {-65.0f, kSpotHeight, 0.0f},      // between the remote stands
    {-335.0f, kSpotHeight, -40.0f},   // the cargo apron
    {-390.0f, kSpotHeight, 230.0f},   // between the fuel tanks
    {-290.0f, kSpotHeight, 166.0f},   // the tower's foot
    {-220.0f, kSpotHeight, 290.0f},   // the car park's far corner
    {85.0f, kSpotHeight, 162.0f},     // before the fire station's doors
    {300.0f, kSpotHeight, 204.0f},    // the light aircraft apron
    {304.0f, kSpotHeight, 285.0f},    // in the light aircraft hangar
    {188.0f, kSpotHeight, 252.0f},    // by the radar
    {-292.0f, kSpotHeight, -168.0f},  // by the windsock
    {260.0f, kSpotHeight, -90.0f},    // the maintenance apron
}};

void BuildSun(engine::Transform* parent) {
  engine::GameObject* sun = engine::GameObject::Create("Sun", parent);
  sun->transform()->setLocalEulerAngles({46.0f, 30.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1.0f, 0.96f, 0.88f, 1.0f};
  light->intensity = 1.0f;
  engine::RenderSettings::ambientLight = parking::kAmbientLight;
}

engine::GameObject* BuildMoneyPositions(engine::Transform* parent) {
  engine::GameObject* spots = engine::GameObject::Create("MoneyPositions", parent);
  int n = 0;
  for (const engine::Vector3& at : kSpots) {
    engine::GameObject* marker = engine::GameObject::Create("MoneyPos" + std::to_string(++n), spots->transform());
    marker->transform()->setLocalPosition(at);
    marker->AddComponent<game::MoneyPos>();
  }
  return spots;
}

}  // namespace

engine::Color SkyColor() { return parking::kSkyColor; }

std::span<const engine::Vector3> MoneySpots() { return kSpots; }

AirportWorld BuildAirportWorld(engine::Transform* parent) {
  AirportWorld world;
  world.root = engine::GameObject::Create("AirportWorld", parent);
  engine::Transform* root = world.root->transform();
  BuildAirfieldGround(root);
  BuildAirfieldMarkings(root);
  BuildAirportBuildings(root);
  BuildParkedAircraft(root);
  BuildAirsideProps(root);
  BuildPerimeter(root);
  BuildSun(root);
  parking::BuildSkyDome(root, kSkyRadius)->AddComponent<city::SkyFollow>();
  world.moneyPositions = BuildMoneyPositions(root);
  return world;
}

}  // namespace content::airport

#include "app/autopilot_plans.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "content/car/car_dimensions.h"
#include "content/parking/layout_catalogue.h"
#include "content/parking/route.h"
#include "content/slalom/slalom_courses.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"
#include "game/data/scene_numbers.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/game_manager_parking.h"
#include "game/levels/game_manager_slalom.h"

namespace app {
namespace {

namespace ap = game::autopilot;
using content::parking::GroundPose;
using content::parking::Route;

constexpr float kPathStep = 0.05f;
// Stopping this far inside the painted lines leaves room for the last few centimetres.
constexpr float kLineMargin = 0.08f;

// The layout's name as the level list gives it: a placed copy may carry a suffix.
bool NamedAs(const std::string& placed, const std::string& name) {
  return placed == name || (placed.size() > name.size() && placed.compare(0, name.size(), name) == 0 &&
                            !std::isalnum(static_cast<unsigned char>(placed[name.size()])));
}

ap::CarGeometry CarOf(const engine::VehiclePhysics* car) {
  ap::CarGeometry geometry;
  geometry.rearAxleForward = content::car::dims::kRearAxleZ;
  geometry.wheelbase = content::car::dims::kWheelbase;
  if (car) {
    geometry.maxSteerAngle = car->maxSteerAngle;
    geometry.steerAtSpeed = car->steerAtSpeed;
    geometry.steerReductionSpeed = car->steerReductionSpeed;
  }
  return geometry;
}

// The route cut into legs where the gear changes, as rear-axle paths.
std::optional<std::vector<ap::PlanLeg>> LegsOf(const GroundPose& start, const Route& route, const GroundPose& end,
                                               std::string& error) {
  content::parking::SampledRoute sampled = content::parking::SampleRoute(start, route, end, kPathStep);
  if (!sampled.error.empty()) {
    error = "its route does not fit: " + sampled.error;
    return std::nullopt;
  }
  std::vector<ap::PlanLeg> legs;
  for (const content::parking::RouteSample& sample : sampled.samples) {
    const content::parking::Vector2 axle = content::parking::RearAxleOf(sample.car);
    const ap::PathPoint point{{axle.x, axle.y}, sample.car.heading};
    if (legs.empty() || legs.back().reverse != sample.reverse) {
      ap::PlanLeg leg;
      leg.reverse = sample.reverse;
      if (!legs.empty()) leg.path.push_back(legs.back().path.back());
      legs.push_back(std::move(leg));
    }
    std::vector<ap::PathPoint>& path = legs.back().path;
    if (path.empty() || glm::length(path.back().axle - point.axle) > 1e-4f) path.push_back(point);
  }
  return legs;
}

// How far the car's solid boxes reach from its middle, across and along it.
engine::Vector2 CarReach(const engine::VehiclePhysics* car) {
  engine::Vector2 reach{content::car::dims::kHalfWidth, 0.5f * content::car::dims::kLength};
  if (!car) return reach;
  const engine::Transform* frame = car->transform();
  for (const engine::BoxCollider* box : car->gameObject()->GetComponentsInChildren<engine::BoxCollider>()) {
    if (box->isTrigger()) continue;
    const engine::Vector3 half = box->size() * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vector3 local = box->center() + engine::Vector3(corner & 1 ? half.x : -half.x,
                                                                    corner & 2 ? half.y : -half.y,
                                                                    corner & 4 ? half.z : -half.z);
      const engine::Vector3 inCar = frame->InverseTransformPoint(box->transform()->TransformPoint(local));
      reach.x = std::max(reach.x, std::abs(inCar.x));
      reach.y = std::max(reach.y, std::abs(inCar.z));
    }
  }
  return reach;
}

std::optional<LevelDrive> ParkingDrive(std::string& error) {
  game::GameManagerParking* manager = game::GameManagerParking::instance.get();
  if (!manager || !manager->layout || !manager->currentCar) {
    error = "the parking level has no layout or no car placed";
    return std::nullopt;
  }
  const std::string& placed = manager->layout->name;
  const auto& layouts = content::parking::ParkingLayouts();
  auto found = std::find_if(layouts.begin(), layouts.end(),
                            [&](const content::parking::Layout& l) { return NamedAs(placed, l.name); });
  if (found == layouts.end()) {
    error = "the parking layout " + placed + " has no authored route";
    return std::nullopt;
  }
  const content::parking::Layout& layout = *found;
  const int level = static_cast<int>(found - layouts.begin()) + 1;
  auto legs = LegsOf(layout.start, layout.route, layout.target.pose, error);
  if (!legs) {
    error = layout.name + ": " + error;
    return std::nullopt;
  }
  LevelDrive drive;
  drive.plan.name = layout.name;
  drive.plan.car = CarOf(manager->currentCar.get());
  // The first levels leave room to spare and are driven briskly; the tight ones slowly, as the
  // steering lags the bends by a distance that grows with speed.
  const float room = level <= 5 ? 0.5f : level <= 12 ? 0.25f : level <= 26 ? 0.15f : 0.1f;
  const float forward = level <= 5 ? 4.0f : level <= 12 ? 3.0f : level <= 26 ? 2.6f : 1.6f;
  for (ap::PlanLeg& leg : *legs) {
    leg.room = room;
    leg.topSpeed = leg.reverse ? std::min(1.6f, forward) : forward;
  }
  drive.plan.legs = std::move(*legs);

  ap::Target& target = drive.plan.legs.back().target.emplace();
  target.middle = {layout.target.pose.x, layout.target.pose.z};
  target.heading = layout.target.pose.heading;
  const engine::Vector2 reach = CarReach(manager->currentCar.get());
  const game::BayOutline* outline = manager->layout->GetComponentInChildren<game::BayOutline>();
  const float halfWidth = outline ? outline->halfWidth : 0.5f * layout.target.width;
  const float halfLength = outline ? outline->halfLength : 0.5f * layout.target.length;
  target.acrossTolerance = std::max(0.05f, halfWidth + game::BayOutline::kTolerance - reach.x - kLineMargin);
  target.alongTolerance = std::max(0.05f, halfLength + game::BayOutline::kTolerance - reach.y - kLineMargin);
  target.headingTolerance = 3.0f;
  drive.timeLimit = 240.0f;
  return drive;
}

std::optional<LevelDrive> SlalomDrive(std::string& error) {
  game::GameManagerSlalom* manager = game::GameManagerSlalom::instance.get();
  if (!manager || !manager->layout || !manager->currentCar) {
    error = "the slalom course has no layout or no car placed";
    return std::nullopt;
  }
  const std::string& placed = manager->layout->name;
  const auto& courses = content::slalom::SlalomCourses();
  auto found = std::find_if(courses.begin(), courses.end(),
                            [&](const content::slalom::Course& c) { return NamedAs(placed, c.name); });
  if (found == courses.end()) {
    error = "the slalom course " + placed + " has no authored route";
    return std::nullopt;
  }
  auto legs = LegsOf(found->start, found->route, found->finish, error);
  if (!legs) {
    error = found->name + ": " + error;
    return std::nullopt;
  }
  LevelDrive drive;
  drive.plan.name = found->name;
  drive.plan.car = CarOf(manager->currentCar.get());
  for (ap::PlanLeg& leg : *legs) {
    leg.room = 0.3f;
    leg.topSpeed = leg.reverse ? 2.0f : 10.0f;
  }
  drive.plan.legs = std::move(*legs);
  // The last gate finishes the course on the way: where the run-out ends needs no precision.
  drive.tuning.lateralAccel = 2.6f;
  drive.tuning.decel = 2.5f;
  drive.timeLimit = manager->totalTime + 5.0f;
  return drive;
}

}  // namespace

std::optional<LevelDrive> DriveForPlacedLevel(int scene, std::string& error) {
  switch (scene) {
    case game::SceneNumbers::kParking: return ParkingDrive(error);
    case game::SceneNumbers::kSlalom: return SlalomDrive(error);
    default:
      error = "the built-in driver plays the parking and slalom levels (--scene " +
              std::to_string(game::SceneNumbers::kParking) + " or " + std::to_string(game::SceneNumbers::kSlalom) +
              "), not scene " + std::to_string(scene);
      return std::nullopt;
  }
}

}  // namespace app

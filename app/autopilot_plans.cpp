#include "app/autopilot_plans.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "content/car/car_dimensions.h"
#include "content/drift/drift_arenas.h"
#include "content/parking/layout_catalogue.h"
#include "content/parking/route.h"
#include "content/menu/scene_config.h"
#include "content/slalom/slalom_courses.h"
#include "content/timed_parking/timed_layouts.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"
#include "game/data/const.h"
#include "game/data/scene_numbers.h"
#include "game/levels/bay_triggers.h"
#include "game/levels/game_manager_drift.h"
#include "game/levels/game_manager_parking.h"
#include "game/levels/game_manager_slalom.h"
#include "game/levels/game_manager_timed.h"
#include "game/levels/instantiate_manager.h"

namespace app {
namespace {

namespace ap = game::autopilot;
using content::parking::GroundPose;
using content::parking::Route;

constexpr float kPathStep = 0.05f;
// Stopping this far inside the painted lines leaves room for the last few centimetres.
constexpr float kLineMargin = 0.08f;
// A timed bay's park ring is waited out this much longer than it takes to fill.
constexpr float kRingMargin = 0.6f;

// The layout's name as the level list gives it: a placed copy may carry a suffix.
bool NamedAs(const std::string& placed, const std::string& name) {
  return placed == name || (placed.size() > name.size() && placed.compare(0, name.size(), name) == 0 &&
                            !std::isalnum(static_cast<unsigned char>(placed[name.size()])));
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

ap::CarGeometry CarOf(const engine::VehiclePhysics* car) {
  ap::CarGeometry geometry;
  geometry.rearAxleForward = content::car::dims::kRearAxleZ;
  geometry.wheelbase = content::car::dims::kWheelbase;
  if (car) {
    geometry.maxSteerAngle = car->maxSteerAngle;
    geometry.steerAtSpeed = car->steerAtSpeed;
    geometry.steerReductionSpeed = car->steerReductionSpeed;
  }
  const engine::Vector2 reach = CarReach(car);
  geometry.halfWidth = reach.x;
  geometry.halfLength = reach.y;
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

// The authored layout of `layouts` the level has placed as `placed`, or null with the reason.
template <class Layout>
const Layout* AuthoredLayout(const std::vector<Layout>& layouts, const engine::GameObject* placed, const char* what,
                             std::string& error) {
  auto found = std::find_if(layouts.begin(), layouts.end(), [&](const Layout& l) { return NamedAs(placed->name, l.name); });
  if (found != layouts.end()) return &*found;
  error = std::string("the ") + what + " " + placed->name + " has no authored route";
  return nullptr;
}

// The level number of an authored layout: its place in its list, from 1.
template <class Layout>
int LevelOf(const std::vector<Layout>& layouts, const Layout& layout) {
  return static_cast<int>(&layout - layouts.data()) + 1;
}

// Where the car must stop in a bay: within its painted lines (or, without them, the bay's size),
// a little inside them.
ap::Target BayTarget(const GroundPose& pose, const game::BayOutline* outline, float width, float length) {
  ap::Target target;
  target.middle = {pose.x, pose.z};
  target.heading = pose.heading;
  target.halfWidth = (outline ? outline->halfWidth : 0.5f * width) + game::BayOutline::kTolerance - kLineMargin;
  target.halfLength = (outline ? outline->halfLength : 0.5f * length) + game::BayOutline::kTolerance - kLineMargin;
  return target;
}

// Room and pace by how tight the level is (the clearance its route keeps): the first levels are
// driven briskly; the tight ones slowly, as the steering lags the bends by a distance that grows
// with speed.
void PaceLegs(std::vector<ap::PlanLeg>& legs, float room) {
  const float forward = room >= 0.5f ? 4.0f : room >= 0.25f ? 3.0f : room >= 0.15f ? 2.6f : 1.6f;
  for (ap::PlanLeg& leg : legs) {
    leg.room = room;
    leg.topSpeed = leg.reverse ? std::min(1.6f, forward) : forward;
  }
}

std::optional<LevelDrive> ParkingDrive(std::string& error) {
  game::GameManagerParking* manager = game::GameManagerParking::instance.get();
  if (!manager || !manager->layout || !manager->currentCar) {
    error = "the parking level has no layout or no car placed";
    return std::nullopt;
  }
  const auto& layouts = content::parking::ParkingLayouts();
  const content::parking::Layout* found = AuthoredLayout(layouts, manager->layout.get(), "parking layout", error);
  if (!found) return std::nullopt;
  const content::parking::Layout& layout = *found;
  const int level = LevelOf(layouts, layout);
  auto legs = LegsOf(layout.start, layout.route, layout.target.pose, error);
  if (!legs) {
    error = layout.name + ": " + error;
    return std::nullopt;
  }
  LevelDrive drive;
  drive.plan.name = layout.name;
  drive.plan.car = CarOf(manager->currentCar.get());
  const float room = level <= 5 ? 0.5f : level <= 12 ? 0.25f : level <= 26 ? 0.15f : 0.1f;
  PaceLegs(*legs, room);
  drive.plan.legs = std::move(*legs);
  drive.plan.legs.back().target =
      BayTarget(layout.target.pose, manager->layout->GetComponentInChildren<game::BayOutline>(), layout.target.width,
                layout.target.length);
  drive.timeLimit = 240.0f;
  return drive;
}

std::optional<LevelDrive> SlalomDrive(std::string& error) {
  game::GameManagerSlalom* manager = game::GameManagerSlalom::instance.get();
  if (!manager || !manager->layout || !manager->currentCar) {
    error = "the slalom course has no layout or no car placed";
    return std::nullopt;
  }
  const content::slalom::Course* found =
      AuthoredLayout(content::slalom::SlalomCourses(), manager->layout.get(), "slalom course", error);
  if (!found) return std::nullopt;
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

// A timed level: the way into each bay in turn, from the start and then from the bay before,
// each bay's last leg ending in park for the ring to fill.
std::optional<LevelDrive> TimedDrive(std::string& error) {
  game::InstantiateManager* spawner = game::InstantiateManager::instance.get();
  if (!spawner || !spawner->layout || !spawner->currentCar) {
    error = "the timed parking level has no layout or no car placed";
    return std::nullopt;
  }
  const auto& layouts = content::timed_parking::TimedLayouts();
  const content::timed_parking::TimedLayout* found =
      AuthoredLayout(layouts, spawner->layout.get(), "timed parking layout", error);
  if (!found) return std::nullopt;
  const content::timed_parking::TimedLayout& layout = *found;
  if (layout.routes.size() != layout.bays.size() || layout.bays.empty()) {
    error = layout.name + ": " + std::to_string(layout.bays.size()) + " bays but " +
            std::to_string(layout.routes.size()) + " routes";
    return std::nullopt;
  }
  const int level = LevelOf(layouts, layout);
  const float room = level <= 3 ? 0.5f : level <= 7 ? 0.25f : level <= 10 ? 0.15f : 0.1f;
  LevelDrive drive;
  drive.plan.name = layout.name;
  drive.plan.car = CarOf(spawner->currentCar.get());
  for (std::size_t bay = 0; bay < layout.bays.size(); ++bay) {
    const GroundPose& from = bay == 0 ? layout.start : layout.bays[bay - 1].pose;
    auto legs = LegsOf(from, layout.routes[bay], layout.bays[bay].pose, error);
    if (!legs) {
      error = layout.name + " bay " + std::to_string(bay + 1) + ": " + error;
      return std::nullopt;
    }
    PaceLegs(*legs, room);
    const game::BayOutline* outline = nullptr;
    if (bay < spawner->finishTransforms.size() && spawner->finishTransforms[bay]) {
      outline = spawner->finishTransforms[bay]->gameObject()->GetComponentInChildren<game::BayOutline>();
    }
    ap::PlanLeg& last = legs->back();
    last.target =
        BayTarget(layout.bays[bay].pose, outline, content::timed_parking::kBayWidth, content::timed_parking::kBayLength);
    last.end = ap::LegEnd::Hold;
    last.holdSeconds = game::GameManager::kParkSeconds + kRingMargin;
    for (ap::PlanLeg& leg : *legs) drive.plan.legs.push_back(std::move(leg));
  }
  drive.timeLimit = spawner->levelTime + 5.0f;
  return drive;
}

// A drift level: round the arena's circles until the level's clock runs out and its panel shows.
std::optional<LevelDrive> DriftDrive(std::string& error) {
  game::GameManagerDrift* manager = game::GameManagerDrift::instance.get();
  if (!manager || !manager->layout || !manager->currentCar) {
    error = "the drift level has no layout or no car placed";
    return std::nullopt;
  }
  const content::drift::Arena* found =
      AuthoredLayout(content::drift::DriftArenas(), manager->layout.get(), "drift arena", error);
  if (!found) return std::nullopt;
  if (found->circles.empty()) {
    error = found->name + ": no circles to drift round";
    return std::nullopt;
  }
  LevelDrive drive;
  drive.plan.name = found->name;
  drive.driftCircles = found->circles;
  drive.timeLimit = manager->totalTime + 5.0f;
  return drive;
}

}  // namespace

std::optional<LevelDrive> DriveForPlacedLevel(int scene, std::string& error) {
  if (scene == content::SceneConfig::Configured().timedParking) return TimedDrive(error);
  switch (scene) {
    case game::SceneNumbers::kParking: return ParkingDrive(error);
    case game::SceneNumbers::kSlalom: return SlalomDrive(error);
    case game::SceneNumbers::kDrift: return DriftDrive(error);
    default:
      error = "the built-in driver does not play scene " + std::to_string(scene);
      return std::nullopt;
  }
}

}  // namespace app

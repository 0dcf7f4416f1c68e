#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/parking/ground_geometry.h"
#include "content/parking/layout_def.h"
#include "content/parking/route.h"
#include "engine/core/game_object.h"
#include "engine/physics/primitive_colliders.h"

namespace content::parking {

// How finely the layout tests sample a route, and the room they ask around the car at its start
// and where it stands parked.
inline constexpr float kRouteStep = 0.05f;
inline constexpr float kStartClearance = 0.5f;
inline constexpr float kBayClearance = 0.3f;

// A box collider seen from above.
struct PlanBox {
  GroundRect rect;
  std::string owner;  // the collider's object, for messages
};

// The plan of a box collider in the world. Fails the test when the box is tilted (every
// collider of the lot stands upright).
PlanBox PlanOf(const engine::BoxCollider& box);

// The footprints of the parked cars a layout can hold: every spot (all of them filled) and
// every always-parked bay.
std::vector<PlanBox> ParkedCarPlans(const Layout& layout);

// The solid colliders under `root` other than the ground's, as plans; those below an object
// named `skip` left out.
std::vector<PlanBox> ObstaclePlans(const engine::GameObject* root, std::string_view skip = {});

// The nearest obstacle to `rect` and its distance (0 when they overlap).
struct Nearest {
  float gap = 1e9f;
  std::string what;
};
Nearest NearestTo(const GroundRect& rect, const std::vector<PlanBox>& obstacles);

// The drivable car's body boxes in the car's own space (x right, z forward), as plans of a car
// standing at the origin facing +z.
std::vector<GroundRect> CarBodyBoxes();
// Those boxes with the car at `pose`.
std::vector<GroundRect> CarBodyBoxesAt(const std::vector<GroundRect>& local, const GroundPose& pose);

// "(x, z) heading h", for messages.
std::string Describe(const GroundPose& pose);

// The car's footprint swept along a route: the closest it comes to an obstacle (and where), and
// the first place it turns tighter than kMinTurnRadius (empty when nowhere).
struct RouteSweep {
  float worst = 1e9f;
  std::string where;
  std::string tooTight;
};
RouteSweep SweepRoute(const SampledRoute& route, const std::vector<PlanBox>& obstacles);

// Which of a bay's two trigger flags are set once the car's body boxes (CarBodyBoxes) have been
// swept along the route, as the triggers keep them: a box entering sets, any one leaving clears.
struct TriggerFlags {
  bool front = false;
  bool back = false;
};
TriggerFlags SweepTriggerFlags(const SampledRoute& route, const std::vector<GroundRect>& body,
                               const GroundRect& front, const GroundRect& back);

// Fails the test when a corner of the body boxes lies outside the bay lines (the BayOutline on
// `lines`) by more than their tolerance.
void ExpectWithinLines(const std::vector<GroundRect>& boxes, const engine::GameObject& lines);

}  // namespace content::parking

/*
 * Plays one level with the built-in driver and fills in a report on how it went. The first
 * AfterFrame call attaches: it finds the scene's manager, asks for a drive, and puts either the
 * plan's driver or a drift pilot into the world. Later calls add the frame's time, measure the
 * car's distance to the obstacles, then look for a reason to stop. Every ending goes through End,
 * which copies the final state into the report and makes further frames do nothing. The engine
 * objects followed between frames are held in Watch, which Attach fills.
 */
#include "app/autopilot_run.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "app/autopilot_badge.h"
#include "app/autopilot_plans.h"
#include "content/menu/scene_config.h"
#include "content/parking/ground_geometry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/primitive_colliders.h"
#include "game/autopilot/autopilot.h"
#include "game/autopilot/control_canvas_hands.h"
#include "game/autopilot/drift_pilot.h"
#include "game/data/const.h"
#include "game/data/scene_numbers.h"
#include "game/driving/control_ui.h"
#include "game/levels/game_manager_drift.h"
#include "game/levels/game_manager_parking.h"
#include "game/levels/generate_random_cars.h"
#include "game/levels/game_manager_slalom.h"
#include "game/levels/game_manager_timed.h"
#include "game/levels/game_ui.h"
#include "game/driving/gear.h"

namespace app {
namespace {

namespace ap = game::autopilot;
using content::parking::GroundRect;

// After the driver gives up, the run lingers this long (game seconds) before it ends, so that a
// watcher sees where it stopped.
constexpr float kLingerAfterGivingUp = 2.0f;
// The parked cars are placed on the layout's first frame: obstacles are gathered after it.
constexpr int kFramesBeforeGathering = 2;

// The buffer cuts the text at 31 characters; Fixed(0.184f, 2) gives "0.18".
std::string Fixed(float value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The plan of an upright box collider, seen from above.
GroundRect PlanOf(const engine::BoxCollider& box) {
  // Height is dropped here, so a box above or below the car still counts by its outline on the
  // ground.
  const engine::Transform* t = box.transform();
  const engine::Vector3 centre = t->TransformPoint(box.center());
  // A mirrored object has a negative scale, hence the absolute values below: size 2 at scale -1.5
  // gives a half extent of 1.5.
  const engine::Vector3 scale = t->lossyScale();
  const engine::Vector3 forward = t->forward();
  return {{centre.x, centre.z},
          content::parking::HeadingOf({forward.x, forward.z}),
          0.5f * std::abs(box.size().x * scale.x),
          0.5f * std::abs(box.size().z * scale.z)};
}

float Radius(const GroundRect& r) { return std::sqrt(r.halfWidth * r.halfWidth + r.halfLength * r.halfLength); }

// What the report calls an obstacle: its object's name, or for a part of a parked car the car
// and where it stands.
std::string ObstacleName(const engine::GameObject* part) {
  // Climbs until the object directly under a car group is reached, so the position is the whole
  // car's and not that of the part. An object outside both groups falls through to its own name.
  for (const engine::GameObject* o = part; o && o->parent(); o = o->parent()) {
    const std::string& group = o->parent()->name;
    if (group == "ParkedCars" || group == "SceneryCars") {
      const engine::Vector3 at = o->transform()->position();
      return "parked car at (" + Fixed(at.x, 1) + ", " + Fixed(at.z, 1) + ")";
    }
  }
  return part->name;
}

// Remembers the first obstacle the car touches, for the report.
class TouchWitness : public engine::Component {
 public:
  std::string first;
  void OnCollisionEnter(const engine::Collision& collision) override {
    // Once a name is stored, later touches are ignored; contacts with anything not tagged as an
    // obstacle never count.
    if (!first.empty() || !collision.gameObject || !collision.gameObject->CompareTag(game::Const::OBSTACLE_TAG)) return;
    const engine::Vector3 at = collision.transform ? collision.transform->position() : engine::Vector3(0.0f);
    first = ObstacleName(collision.gameObject);
    // Tests whether the name starts with "parked car": those names already hold a position, so a
    // second one is not added.
    if (first.rfind("parked car", 0) != 0) first += " at (" + Fixed(at.x, 1) + ", " + Fixed(at.z, 1) + ")";
  }
};

// Built once while Measure gathers and not refreshed afterwards; the radius is stored so that the
// cheap distance test need not work it out for each pair on each frame.
struct Obstacle {
  GroundRect plan;
  float radius = 0.0f;
  std::string name;
};

}  // namespace

// At most one of driver and drifter is set, and neither is when the level cannot be driven. Code
// that reads these after Attach tests them first.
struct AutopilotRun::Watch {
  engine::Ref<ap::Autopilot> driver;
  engine::Ref<ap::DriftPilot> drifter;  // instead of the driver on a drift level
  engine::Ref<game::GameManagerDrift> drift;
  engine::Ref<game::ControlUI> controls;  // a drift level's, whose steering wheel it keeps up
  engine::Ref<engine::VehiclePhysics> car;
  engine::Ref<TouchWitness> witness;
  engine::Ref<engine::GameObject> completed, failed;
  std::vector<engine::Ref<engine::BoxCollider>> body;
  std::vector<Obstacle> obstacles;
  bool gathered = false;
};

std::string AutopilotSceneError(int scene) {
  // The timed scene's number comes from the configuration at run time, so it is compared here and
  // cannot be a constant like the others.
  const int timed = content::SceneConfig::Configured().timedParking;
  if (scene == game::SceneNumbers::kParking || scene == game::SceneNumbers::kSlalom ||
      scene == game::SceneNumbers::kDrift || scene == timed) {
    return {};
  }
  return "the built-in driver plays the parking, slalom, drift and timed parking levels (--scene " +
         std::to_string(game::SceneNumbers::kParking) + ", " + std::to_string(game::SceneNumbers::kSlalom) + ", " +
         std::to_string(game::SceneNumbers::kDrift) + " or " + std::to_string(timed) + "), not scene " +
         std::to_string(scene);
}

std::string AutopilotReport::Line() const {
  std::string line = "autopilot " + (level.empty() ? std::string("-") : level) + " seed " + seed + ": ";
  switch (result) {
    case AutopilotExit::Finished: line += "finished"; break;
    case AutopilotExit::Failed: line += "failed"; break;
    // Leaves early because a run that never attached has no time, distance or stopping place to
    // tell.
    case AutopilotExit::CannotDrive: return line + "cannot drive: " + error;
    case AutopilotExit::NotFinished: line += "not finished"; break;
  }
  line += " in " + Fixed(seconds, 1) + " s";
  if (parkedCars >= 0) line += " with " + std::to_string(parkedCars) + " parked cars drawn";
  if (target >= 0) line += ", score " + std::to_string(score) + " of target " + std::to_string(target);
  // The distance starts at 1e9, so a value still that large means no obstacle was ever measured
  // and the part is left out.
  if (closest < 1e8f) line += ", closest " + Fixed(closest, 2) + " m (" + closestTo + ")";
  if (!touched.empty()) line += ", touched " + touched;
  line += ", stopped at " + stopped + ", " + std::to_string(retries) + " tries again; driver: " + driver;
  return line;
}

AutopilotRun::AutopilotRun(int scene, std::optional<std::uint32_t> seed)
    : scene_(scene), watch_(std::make_unique<Watch>()) {
  // The seed is only noted for the report here; nothing in this class draws from it.
  report_.seed = seed ? std::to_string(*seed) : "none";
}

// Defined here, where Watch is a complete type, because the unique_ptr must be able to delete it.
AutopilotRun::~AutopilotRun() = default;

// Null until Attach has succeeded, and for the whole run on a drift level.
ap::Autopilot* AutopilotRun::driver() const { return watch_->driver.get(); }

// Called once: it either ends the run with CannotDrive or sets attached_. The failure panel is
// picked per scene because each manager keeps it under a different member.
void AutopilotRun::Attach() {
  game::LevelSession* session = nullptr;
  engine::GameObject* failed = nullptr;
  if (scene_ == game::SceneNumbers::kParking) {
    if (auto* m = game::GameManagerParking::instance.get()) {
      session = m;
      failed = m->gameOver.get();
    }
  } else if (scene_ == game::SceneNumbers::kSlalom) {
    if (auto* m = game::GameManagerSlalom::instance.get()) {
      session = m;
      failed = m->gameOver.get();
    }
  } else if (scene_ == game::SceneNumbers::kDrift) {
    if (auto* m = game::GameManagerDrift::instance.get()) {
      session = m;
      failed = m->tryAgain.get();
      watch_->drift = m;
    }
  } else if (scene_ == content::SceneConfig::Configured().timedParking) {
    // The timed scene's panels are its GameUI's; the continue prompt never shows in this game.
    session = game::GameManager::instance.get();
    if (game::GameUI* ui = game::GameUI::instance.get()) failed = ui->missionFailed.get();
  }
  std::string error;
  std::optional<LevelDrive> drive = DriveForPlacedLevel(scene_, error);
  if (!drive) {
    report_.error = error;
    End(AutopilotExit::CannotDrive);
    return;
  }
  // Read before the plan is moved into the driver further down.
  report_.level = drive->plan.name;
  timeLimit_ = drive->timeLimit;

  auto hands = std::make_unique<ap::ControlCanvasHands>();
  hands->controls = game::ControlUI::instance.get();
  const std::string pedals = "LevelCanvas/ControlCanvas/Pedals/";
  hands->gas = engine::FindObjectByPath(pedals + "Gas");
  hands->brake = engine::FindObjectByPath(pedals + "Brake");
  hands->handbrake = engine::FindObjectByPath(pedals + "Handbrake");
  hands->drive = engine::FindObjectByPath(pedals + "Gear/Drive");
  hands->reverse = engine::FindObjectByPath(pedals + "Gear/Reverse");
  hands->left = engine::FindObjectByPath("LevelCanvas/ControlCanvas/Arrow/Left");
  hands->right = engine::FindObjectByPath("LevelCanvas/ControlCanvas/Arrow/Right");
  // The lever and the game UI are handed over only when the level has a Gear object; otherwise
  // both keep their defaults.
  if (game::Gear* lever = engine::FindFirstObjectByType<game::Gear>()) {
    hands->lever = lever->slider.get();
    hands->gameUI = game::GameUI::instance.get();
  }

  engine::VehiclePhysics* car = session->currentCar.get();
  hands->input = car->GetComponent<game::CarInput>();
  watch_->car = car;
  watch_->witness = car->gameObject()->AddComponent<TouchWitness>();
  watch_->completed = session->completed.get();
  watch_->failed = failed;
  for (engine::BoxCollider* box : car->gameObject()->GetComponentsInChildren<engine::BoxCollider>()) {
    // Triggers are not solid, so they would give false distances to the obstacles.
    if (!box->isTrigger()) watch_->body.emplace_back(box);
  }

  engine::GameObject* holder = engine::GameObject::Create("Autopilot");
  // Circles, not the scene number, choose the drift pilot; such a drive has no legs for the other
  // driver to follow.
  if (!drive->driftCircles.empty()) {
    // Must be copied before the hands are moved into the pilot, as the local pointer is empty
    // after that.
    watch_->controls = hands->controls;
    auto* drifter = holder->AddComponent<ap::DriftPilot>();
    drifter->driver.circles = std::move(drive->driftCircles);
    drifter->hands = std::move(hands);
    drifter->car = car;
    watch_->drifter = drifter;
    ShowAutopilotBadge();
    attached_ = true;
    return;
  }
  auto* driver = holder->AddComponent<ap::Autopilot>();
  driver->plan = std::move(drive->plan);
  driver->tuning = drive->tuning;
  driver->hands = std::move(hands);
  driver->car = car;
  watch_->driver = driver;
  ShowAutopilotBadge();
  attached_ = true;
}

void AutopilotRun::Measure() {
  Watch& w = *watch_;
  // AfterFrame counts up before calling this, and the attaching frame is not counted, so gathering
  // happens on the third AfterFrame call. Until then the list is empty and the closest distance
  // stays unset.
  if (!w.gathered && framesSinceAttach_ >= kFramesBeforeGathering) {
    // Set at once, so a level without obstacles is not searched again on every frame.
    w.gathered = true;
    if (auto* filler = engine::FindFirstObjectByType<game::GenerateRandomCars>()) {
      // Its children are the spots and the cars it placed; only the cars are solid.
      report_.parkedCars = 0;
      // Counts direct children, so a car made of several boxes is still one car.
      for (const auto& child : filler->gameObject()->children()) {
        if (child->GetComponentInChildren<engine::BoxCollider>()) ++report_.parkedCars;
      }
    }
    for (engine::Scene* scene : engine::World::Get().loadedScenes()) {
      for (auto& root : scene->roots()) {
        for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>()) {
          if (box->isTrigger() || !box->gameObject()->CompareTag(game::Const::OBSTACLE_TAG)) continue;
          GroundRect plan = PlanOf(*box);
          w.obstacles.push_back({plan, Radius(plan), ObstacleName(box->gameObject())});
        }
      }
    }
  }
  for (const auto& box : w.body) {
    if (!box) continue;
    const GroundRect part = PlanOf(*box);
    const float reach = Radius(part);
    // The distance between centres less both radii can't exceed the true gap. With a closest of
    // 0.5, centres 4 apart and radii 1 and 2 leave 1, so the costlier Gap call is skipped.
    for (const Obstacle& o : w.obstacles) {
      // Only boxes whose circles come within the closest yet can be closer.
      if (glm::length(part.center - o.plan.center) - reach - o.radius >= report_.closest) continue;
      const float gap = content::parking::Gap(part, o.plan);
      // Strictly less, so on a tie the obstacle found first keeps its name in the report.
      if (gap < report_.closest) {
        report_.closest = gap;
        report_.closestTo = o.name;
      }
    }
  }
}

void AutopilotRun::AfterFrame(float dt) {
  if (over_) return;
  // The attaching frame's time is not added to the run's seconds.
  if (!attached_) {
    Attach();
    return;
  }
  ++framesSinceAttach_;
  report_.seconds += dt;
  Watch& w = *watch_;
  // A slide is held with the steering wheel: on a drift level the driver takes it whichever
  // widget the player has chosen, each time the controls come up with that widget again (the
  // setting itself is left as it is).
  if (w.drifter && w.controls && w.controls->steering && !w.controls->steering->activeSelf()) {
    w.controls->SetSteering();
  }
  // Comes before the panel checks so that the frame which ends the run is measured too.
  Measure();
  // The order decides ties: success wins over failure, and a panel that shows while the driver
  // lingers after giving up still sets the result.
  if (w.completed && w.completed->activeInHierarchy()) {
    End(AutopilotExit::Finished);
  } else if (w.failed && w.failed->activeInHierarchy()) {
    End(AutopilotExit::Failed);
  } else if (w.driver && w.driver->phase() == ap::Autopilot::Phase::GaveUp) {
    // While this branch is taken the time limit is not looked at; the wait alone ends the run,
    // after about 100 frames of 0.02 s.
    sinceGaveUp_ += dt;
    if (sinceGaveUp_ >= kLingerAfterGivingUp) End(AutopilotExit::NotFinished);
  } else if (report_.seconds > timeLimit_) {
    End(AutopilotExit::NotFinished);
  }
}

void AutopilotRun::Stop() {
  // A result already reached is kept, so calling this after the end, or twice, changes nothing.
  if (!over_) End(AutopilotExit::NotFinished);
}

// Reached once per run, since both callers check over_ first.
void AutopilotRun::End(AutopilotExit result) {
  over_ = true;
  report_.result = result;
  Watch& w = *watch_;
  // There is no car yet when the level cannot be driven, and the stopping place then stays empty.
  if (w.car) {
    const engine::Vector3 p = w.car->transform()->position();
    const engine::Vector3 f = w.car->transform()->forward();
    report_.stopped = "(" + Fixed(p.x, 2) + ", " + Fixed(p.z, 2) + ") heading " +
                      Fixed(content::parking::HeadingOf({f.x, f.z}), 1);
  }
  if (w.witness) report_.touched = w.witness->first;
  // Setting the target from its default of -1 is what makes Line print the score, so other levels
  // show none.
  if (w.drift) {
    report_.score = w.drift->totalDriftScore;
    report_.target = w.drift->targetScore;
  }
  // A drift pilot gives only its note; the retries stay at 0.
  if (w.drifter) report_.driver = w.drifter->note();
  if (w.driver) {
    report_.driver = w.driver->note();
    report_.retries = w.driver->retries();
  }
}

}  // namespace app

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace game::autopilot {
class Autopilot;
}

namespace app {

// How a run of the built-in driver ended, as the process's exit code.
enum class AutopilotExit : int {
  Finished = 0,     // the level's success panel showed
  Failed = 1,       // its failure panel showed (a touch, or the clock ran out)
  CannotDrive = 2,  // the scene is not a level the driver plays, or its route cannot be read
  NotFinished = 3,  // the driver gave up, or no panel showed within the run's time limit
};

// Why the built-in driver cannot play `scene`, or empty when it can (the parking, slalom, drift
// and timed parking scenes).
std::string AutopilotSceneError(int scene);

// What a run came to, for the line printed at its end and for the tests.
struct AutopilotReport {
  std::string level;      // the layout played ("parking_22")
  std::string seed;       // the random seed of the run, or "none"
  AutopilotExit result = AutopilotExit::NotFinished;
  float seconds = 0.0f;   // simulated seconds from the level's start to its result
  float closest = 1e9f;   // metres between the car's body and the nearest obstacle, at the closest
  std::string closestTo;  // that obstacle
  std::string touched;    // the first obstacle the car touched, if any
  std::string stopped;    // where the car was at the end: position and heading
  std::string driver;     // what the driver was doing at the end, or why it gave up
  int retries = 0;        // times the driver backed up to try again
  int parkedCars = -1;    // cars the level's filler parked (the seed draws them); -1: none drawn
  int score = 0;          // a drift level: the score the drifts earned
  int target = -1;        // and the level's target; -1: not a drift level
  std::string error;      // CannotDrive: why

  // One line: "autopilot parking_22 seed 3: finished in 31.2 s, closest 0.18 m (Bollard) ...".
  std::string Line() const;
};

// One level played by the built-in driver, on the scene now loading: once the level's manager
// has placed the layout and the car, the driver takes the wheel with the level's route and its
// badge shows on the screen; each frame the run measures the car's closest approach to the
// obstacles and watches for the result panels.
class AutopilotRun {
 public:
  AutopilotRun(int scene, std::optional<std::uint32_t> seed);
  ~AutopilotRun();
  AutopilotRun(const AutopilotRun&) = delete;
  AutopilotRun& operator=(const AutopilotRun&) = delete;

  // After each frame, with the frame's game time.
  void AfterFrame(float dt);
  // Ends a run that is not over yet as not finished (the game is stopping before a result).
  void Stop();
  // The run is over (a panel showed, the driver gave up, the time ran out or it cannot drive).
  bool over() const { return over_; }
  const AutopilotReport& report() const { return report_; }
  game::autopilot::Autopilot* driver() const;

 private:
  void Attach();
  void Measure();
  void End(AutopilotExit result);

  int scene_;
  AutopilotReport report_;
  bool attached_ = false;
  bool over_ = false;
  float timeLimit_ = 0.0f;
  float sinceGaveUp_ = 0.0f;
  int framesSinceAttach_ = 0;
  struct Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace app

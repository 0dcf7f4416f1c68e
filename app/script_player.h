#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace app {

// Plays a parsed script into the input queue, frame by frame. The loop calls BeforeFrame before
// each frame; the player queues what the script asks for and says when to stop. Whatever the
// numbers in the script, the player holds at most a few steps at a time: a drag is one step
// that repeats, not one step per frame.
class ScriptPlayer {
 public:
  enum class Status { Running, Finished, Quit, Failed };

  explicit ScriptPlayer(std::vector<ScriptCommand> commands);

  // Takes a screenshot of the last drawn frame; the loop provides it.
  std::function<bool(const std::string& file)> screenshot;

  Status BeforeFrame();
  // Why the script failed, naming its line.
  const std::string& error() const { return error_; }

  // Whether the script has a screenshot command anywhere.
  bool TakesScreenshots() const;
  // Called after BeforeFrame said Running: whether the frame about to run of `frameSeconds` is
  // the last before a screenshot step, or (when `screenshotAtEnd`) before the end of the script,
  // so that the loop draws the screen for it. Errs on the early side near a timed wait's end.
  bool ScreenshotAfterFrame(double frameSeconds, bool screenshotAtEnd) const;
  // The command being played, as "script line N (verb ...)", or empty before the first.
  std::string CurrentCommand() const;
  // Steps of the current command not yet played.
  std::size_t pendingSteps() const { return steps_.size(); }

 private:
  // One action at a frame boundary, and how long to let the game run after it. A step whose
  // `again` says so after its action runs again at the next boundary.
  struct Step {
    std::function<bool()> action;  // false stops the script (error_ set)
    int framesAfter = 0;
    double secondsAfter = 0.0;
    bool screenshot = false;
    std::function<bool()> again{};
  };

  void Expand(const ScriptCommand& command);
  void ExpandDrag(const ScriptCommand& command);
  void ExpandGesture(const ScriptCommand& command);
  // Fingers put down where `at` places them at 0 (after `origin` gives its point), moved along
  // `at` by the fraction of `seconds` passed, and lifted where it places them at 1.
  void ExpandFingers(std::vector<int> fingers, std::function<bool(engine::Vector2&)> origin,
                     std::function<std::vector<engine::Vector2>(engine::Vector2, float)> at, double seconds);
  bool Fail(const ScriptCommand& command, const std::string& why);
  engine::GameObject* Resolve(const ScriptCommand& command, const std::string& path);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  std::deque<Step> steps_;
  int waitFrames_ = 0;
  double waitUntil_ = -1.0;
  bool quit_ = false;
  std::string error_;
};

}  // namespace app

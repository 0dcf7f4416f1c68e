#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/script.h"

namespace engine {
class GameObject;
}

namespace app {

// Plays a parsed script into the input queue, frame by frame. The loop calls BeforeFrame before
// each frame; the player queues what the script asks for and says when to stop.
class ScriptPlayer {
 public:
  enum class Status { Running, Finished, Quit, Failed };

  explicit ScriptPlayer(std::vector<ScriptCommand> commands);

  // Takes a screenshot of the last drawn frame; the loop provides it.
  std::function<bool(const std::string& file)> screenshot;

  Status BeforeFrame();
  // Why the script failed, naming its line.
  const std::string& error() const { return error_; }

 private:
  // One action at a frame boundary, and how long to let the game run after it.
  struct Step {
    std::function<bool()> action;  // false stops the script (error_ set)
    int framesAfter = 0;
    double secondsAfter = 0.0;
  };

  void Expand(const ScriptCommand& command);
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

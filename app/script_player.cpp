#include "app/script_player.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_queue.h"
#include "engine/ui/event_system.h"

namespace app {
namespace {
// Scripted drags use their own finger so they never clash with the mouse (finger 0).
constexpr int kScriptFinger = 7;
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}


bool ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
  error_ = "script line " + std::to_string(command.line) + " (" + command.verb + "): " + why;
  return false;
}

engine::GameObject* ScriptPlayer::Resolve(const ScriptCommand& command, const std::string& path) {
  engine::GameObject* object = engine::FindObjectByPath(path);
  if (!object) Fail(command, "no object at '" + path + "'");
  return object;
}

void ScriptPlayer::Expand(const ScriptCommand& c) {
  using engine::InputQueue;
  auto& ui = engine::ui::EventSystem::Get();
  const std::string& verb = c.verb;
  auto number = [&](std::size_t i) { return std::stod(c.args[i]); };
  auto press = [this, c, &ui](const std::string& path) {
    return [this, c, path, &ui] {
      engine::GameObject* o = Resolve(c, path);
      if (!o) return false;
      return ui.Press(o) || Fail(c, "'" + path + "' cannot be pressed (inactive, or pressed already)");
    };
  };
  auto release = [this, c, &ui](const std::string& path) {
    return [this, c, path, &ui] {
      engine::GameObject* o = Resolve(c, path);
      if (!o) return false;
      return ui.Release(o) || Fail(c, "'" + path + "' is not pressed");
    };
  };

  if (verb == "wait") {
    steps_.push_back({[] { return true; }, 0, number(0)});
  } else if (verb == "frames") {
    steps_.push_back({[] { return true; }, static_cast<int>(number(0)), 0});
  } else if (verb == "tap") {
    steps_.push_back({press(c.args[0]), 1, 0});
    steps_.push_back({release(c.args[0]), 1, 0});
  } else if (verb == "press") {
    steps_.push_back({press(c.args[0]), 1, 0});
  } else if (verb == "release") {
    steps_.push_back({release(c.args[0]), 1, 0});
  } else if (verb == "hold") {
    steps_.push_back({press(c.args[0]), 0, number(1)});
    steps_.push_back({release(c.args[0]), 1, 0});
  } else if (verb == "drag") {
    auto start = std::make_shared<engine::Vector2>();
    engine::Vector2 delta(static_cast<float>(number(1)), static_cast<float>(number(2)));
    double seconds = number(3);
    steps_.push_back({[this, c, start] {
                        engine::GameObject* o = Resolve(c, c.args[0]);
                        if (!o) return false;
                        auto centre = engine::ui::EventSystem::ScreenCenterOf(o);
                        if (!centre) return Fail(c, "'" + c.args[0] + "' is not on a canvas");
                        *start = *centre;
                        InputQueue::TouchDown(kScriptFinger, *start);
                        return true;
                      },
                      1, 0});
    int moves = std::max(1, static_cast<int>(std::ceil(seconds / std::max(engine::Time::unscaledDeltaTime, 1e-3f))));
    for (int i = 1; i <= moves; ++i) {
      float t = static_cast<float>(i) / static_cast<float>(moves);
      steps_.push_back({[start, delta, t] {
                          InputQueue::TouchMove(kScriptFinger, *start + delta * t);
                          return true;
                        },
                        1, 0});
    }
    steps_.push_back({[start, delta] {
                        InputQueue::TouchUp(kScriptFinger, *start + delta);
                        return true;
                      },
                      1, 0});
  } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
    engine::Key key = *engine::KeyFromName(c.args[0]);
    if (verb != "keyup") steps_.push_back({[key] { InputQueue::KeyDown(key); return true; }, 1, 0});
    if (verb != "keydown") steps_.push_back({[key] { InputQueue::KeyUp(key); return true; }, 1, 0});
  } else if (verb == "type") {
    std::string text = c.args[0];
    steps_.push_back({[text] { InputQueue::Text(text); return true; }, 1, 0});
  } else if (verb == "screenshot") {
    std::string file = c.args[0];
    steps_.push_back({[this, c, file] {
                        if (!screenshot) return Fail(c, "screenshots need a renderer");
                        return screenshot(file) || Fail(c, "cannot write " + file);
                      },
                      0, 0});
  } else if (verb == "expect-active" || verb == "expect-inactive") {
    bool wanted = verb == "expect-active";
    steps_.push_back({[this, c, wanted] {
                        engine::GameObject* o = engine::FindObjectByPath(c.args[0]);
                        bool active = o && o->activeInHierarchy();
                        if (active == wanted) return true;
                        return Fail(c, "'" + c.args[0] + "' is " + (o ? (active ? "active" : "inactive") : "missing"));
                      },
                      0, 0});
  } else if (verb == "expect-scene") {
    int scene = static_cast<int>(number(0));
    steps_.push_back({[this, c, scene] {
                        int active = engine::SceneManager::GetActiveScene().buildIndex();
                        return active == scene || Fail(c, "the active scene is " + std::to_string(active));
                      },
                      0, 0});
  } else if (verb == "quit") {
    steps_.push_back({[this] { quit_ = true; return true; }, 0, 0});
  }
}

ScriptPlayer::Status ScriptPlayer::BeforeFrame() {
  if (!error_.empty()) return Status::Failed;
  for (;;) {
    if (waitFrames_ > 0) {
      --waitFrames_;
      return Status::Running;
    }
    if (waitUntil_ >= 0.0) {
      if (engine::Time::realtimeSinceStartup + 1e-6 < waitUntil_) return Status::Running;
      waitUntil_ = -1.0;
    }
    if (steps_.empty()) {
      if (next_ >= commands_.size()) return Status::Finished;
      Expand(commands_[next_++]);
      continue;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (!step.action()) return Status::Failed;
    if (quit_) return Status::Quit;
    // A step that lets time pass lets at least the frame after it run.
    waitFrames_ = step.framesAfter;
    if (step.secondsAfter > 0.0) waitUntil_ = engine::Time::realtimeSinceStartup + step.secondsAfter;
  }
}

}  // namespace app

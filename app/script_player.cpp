#include "app/script_player.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "app/application_focus.h"
#include "app/number_text.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_queue.h"
#include "engine/ui/event_system.h"
#include "game/levels/drift_level_driver.h"
#include "game/levels/game_manager_drift.h"

namespace app {
namespace {
// Scripted drags use their own finger so they never clash with the mouse (finger 0).
constexpr int kScriptFinger = 7;

// Commands that let no time pass before the command after them.
bool TakesNoTime(const ScriptCommand& c) {
  if (c.verb == "wait" || c.verb == "frames") return c.numbers[0] == 0.0;
  return c.verb == "expect-active" || c.verb == "expect-inactive" || c.verb == "expect-scene";
}

// "script line N (verb arguments)"; a long argument is cut short.
std::string Describe(const ScriptCommand& c) {
  std::string text = "script line " + std::to_string(c.line) + " (" + c.verb;
  for (const std::string& arg : c.args) text += " " + QuoteInput(arg);
  return text + ")";
}
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {}


bool ScriptPlayer::Fail(const ScriptCommand& command, const std::string& why) {
  error_ = "script line " + std::to_string(command.line) + " (" + command.verb + "): " + why;
  return false;
}

engine::GameObject* ScriptPlayer::Resolve(const ScriptCommand& command, const std::string& path) {
  engine::GameObject* object = engine::FindObjectByPath(path);
  if (!object) Fail(command, "no object at '" + QuoteInput(path) + "'");
  return object;
}

void ScriptPlayer::Expand(const ScriptCommand& c) {
  using engine::InputQueue;
  auto& ui = engine::ui::EventSystem::Get();
  const std::string& verb = c.verb;
  auto number = [&](std::size_t i) { return c.numbers[i]; };
  auto press = [this, c, &ui](const std::string& path) {
    return [this, c, path, &ui] {
      engine::GameObject* o = Resolve(c, path);
      if (!o) return false;
      return ui.Press(o) || Fail(c, "'" + QuoteInput(path) + "' cannot be pressed (inactive, or pressed already)");
    };
  };
  auto release = [this, c, &ui](const std::string& path) {
    return [this, c, path, &ui] {
      engine::GameObject* o = Resolve(c, path);
      if (!o) return false;
      return ui.Release(o) || Fail(c, "'" + QuoteInput(path) + "' is not pressed");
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
    steps_.push_back({press(c.args[0]), 0, number(0)});
    steps_.push_back({release(c.args[0]), 1, 0});
  } else if (verb == "drag") {
    ExpandDrag(c);
  } else if (verb == "swipe" || verb == "pinch" || verb == "twist") {
    ExpandGesture(c);
  } else if (verb == "scroll") {
    // The mouse to the point, then the wheel turned there.
    engine::Vector2 point(static_cast<float>(number(0)), static_cast<float>(number(1)));
    engine::Vector2 notches(0.0f, static_cast<float>(number(2)));
    steps_.push_back({[point, notches] {
                        InputQueue::MouseMove(point);
                        InputQueue::Scroll(notches);
                        return true;
                      },
                      1, 0});
  } else if (verb == "tilt") {
    // The device leaned by the angle to the right (negative: left), as the accelerometer sees it.
    float radians = static_cast<float>(number(0) * std::numbers::pi / 180.0);
    engine::Vector3 gravity(std::sin(radians), 0.0f, -std::cos(radians));
    steps_.push_back({[gravity] {
                        InputQueue::Acceleration(gravity);
                        return true;
                      },
                      1, 0});
  } else if (verb == "background" || verb == "foreground") {
    bool away = verb == "background";
    steps_.push_back({[away] {
                        ApplicationFocus::Set(ApplicationFocus::Reason::Background, away);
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
  } else if (verb == "drift") {
    // The running drift level's car driven round its lines by the scripted drift driver.
    steps_.push_back({[this, c] {
                        const game::GameManagerDrift* level = game::GameManagerDrift::instance;
                        if (!level) return Fail(c, "no drift level is running");
                        return game::StartScriptedDrift(*level) != nullptr ||
                               Fail(c, "the drift level has no car, or no lines to drift round");
                      },
                      1, 0});
  } else if (verb == "screenshot") {
    std::string file = c.args[0];
    steps_.push_back({[this, c, file] {
                        if (!screenshot) return Fail(c, "screenshots need a renderer");
                        return screenshot(file) || Fail(c, "cannot write " + QuoteInput(file));
                      },
                      0, 0, true});
  } else if (verb == "expect-active" || verb == "expect-inactive") {
    bool wanted = verb == "expect-active";
    steps_.push_back({[this, c, wanted] {
                        engine::GameObject* o = engine::FindObjectByPath(c.args[0]);
                        bool active = o && o->activeInHierarchy();
                        if (active == wanted) return true;
                        return Fail(c, "'" + QuoteInput(c.args[0]) + "' is " + (o ? (active ? "active" : "inactive") : "missing"));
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

// A drag is a touch-down at its start point, then a move every frame along the way, placed by
// the time passed, then the touch-up at the end point; the moves are a single step that repeats
// until the time is up. The start is the element's centre, moved by FROMX, FROMY pixels in the
// six-number form.
void ScriptPlayer::ExpandDrag(const ScriptCommand& c) {
  const bool offset = c.numbers.size() == 5;
  engine::Vector2 from = offset ? engine::Vector2(static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]))
                                : engine::Vector2(0.0f, 0.0f);
  std::size_t d = offset ? 2 : 0;
  engine::Vector2 delta(static_cast<float>(c.numbers[d]), static_cast<float>(c.numbers[d + 1]));
  auto origin = [this, c, from](engine::Vector2& at) {
    engine::GameObject* o = Resolve(c, c.args[0]);
    if (!o) return false;
    auto centre = engine::ui::EventSystem::ScreenCenterOf(o);
    if (!centre) return Fail(c, "'" + QuoteInput(c.args[0]) + "' is not on a canvas");
    at = *centre + from;
    return true;
  };
  ExpandFingers({kScriptFinger}, origin, [delta](engine::Vector2 o, float t) { return std::vector{o + delta * t}; },
                c.numbers[d + 2]);
}

// The gestures over the open screen, from a screen point: one finger swiped, or two fingers
// about a centre pinched (their spread multiplied by the ratio) or twisted (turned by the
// degrees, counter-clockwise positive), each over its seconds.
void ScriptPlayer::ExpandGesture(const ScriptCommand& c) {
  const engine::Vector2 point(static_cast<float>(c.numbers[0]), static_cast<float>(c.numbers[1]));
  auto origin = [point](engine::Vector2& at) {
    at = point;
    return true;
  };
  const double seconds = c.numbers[4];
  if (c.verb == "swipe") {
    engine::Vector2 delta(static_cast<float>(c.numbers[2]), static_cast<float>(c.numbers[3]));
    ExpandFingers({kScriptFinger}, origin, [delta](engine::Vector2 o, float t) { return std::vector{o + delta * t}; },
                  seconds);
    return;
  }
  const float spread = static_cast<float>(c.numbers[2]);
  const float ratio = c.verb == "pinch" ? static_cast<float>(c.numbers[3]) : 1.0f;
  const float degrees = c.verb == "twist" ? static_cast<float>(c.numbers[3]) : 0.0f;
  ExpandFingers({kScriptFinger, kScriptFinger + 1}, origin,
                [spread, ratio, degrees](engine::Vector2 o, float t) {
                  const float half = 0.5f * spread * (1.0f + (ratio - 1.0f) * t);
                  const float a = degrees * t * std::numbers::pi_v<float> / 180.0f;
                  const engine::Vector2 arm(half * std::cos(a), half * std::sin(a));
                  return std::vector{o + arm, o - arm};
                },
                seconds);
}

void ScriptPlayer::ExpandFingers(std::vector<int> fingers, std::function<bool(engine::Vector2&)> origin,
                                 std::function<std::vector<engine::Vector2>(engine::Vector2, float)> at,
                                 double seconds) {
  using engine::InputQueue;
  struct Motion {
    engine::Vector2 origin{0, 0};
    double startTime = 0.0;
    double done = 0.0;  // fraction of the way
  };
  auto motion = std::make_shared<Motion>();
  steps_.push_back({[motion, fingers, origin, at] {
                      if (!origin(motion->origin)) return false;
                      motion->startTime = engine::Time::realtimeSinceStartup;
                      const auto points = at(motion->origin, 0.0f);
                      for (std::size_t i = 0; i < fingers.size(); ++i) InputQueue::TouchDown(fingers[i], points[i]);
                      return true;
                    },
                    1, 0});
  Step move{[motion, fingers, at, seconds] {
              double elapsed = engine::Time::realtimeSinceStartup - motion->startTime;
              motion->done = seconds > 0.0 ? std::clamp(elapsed / seconds, 0.0, 1.0) : 1.0;
              const auto points = at(motion->origin, static_cast<float>(motion->done));
              for (std::size_t i = 0; i < fingers.size(); ++i) InputQueue::TouchMove(fingers[i], points[i]);
              return true;
            },
            1, 0};
  move.again = [motion] { return motion->done < 1.0; };
  steps_.push_back(std::move(move));
  steps_.push_back({[motion, fingers, at] {
                      const auto points = at(motion->origin, 1.0f);
                      for (std::size_t i = 0; i < fingers.size(); ++i) InputQueue::TouchUp(fingers[i], points[i]);
                      return true;
                    },
                    1, 0});
}

bool ScriptPlayer::TakesScreenshots() const {
  return std::any_of(commands_.begin(), commands_.end(), [](const ScriptCommand& c) { return c.verb == "screenshot"; });
}

bool ScriptPlayer::ScreenshotAfterFrame(double frameSeconds, bool screenshotAtEnd) const {
  if (waitFrames_ > 0) return false;
  // Two frames early: the clock's rounding never leaves the frame before the step undrawn.
  if (waitUntil_ >= 0.0 && engine::Time::realtimeSinceStartup + 2.0 * frameSeconds + 1e-6 < waitUntil_) return false;
  for (const Step& step : steps_) {
    if (step.screenshot) return true;
    if (step.framesAfter > 0 || step.secondsAfter > 0.0 || step.again) return false;
  }
  for (std::size_t i = next_; i < commands_.size(); ++i) {
    const ScriptCommand& c = commands_[i];
    if (c.verb == "screenshot") return true;
    if (c.verb == "quit") return screenshotAtEnd;
    if (!TakesNoTime(c)) return false;
  }
  return screenshotAtEnd;
}

std::string ScriptPlayer::CurrentCommand() const { return next_ == 0 ? std::string() : Describe(commands_[next_ - 1]); }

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
      engine::Log::Info("{}", Describe(commands_[next_]));
      Expand(commands_[next_++]);
      continue;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (!step.action()) return Status::Failed;
    if (step.again && step.again()) steps_.push_front(step);
    if (quit_) return Status::Quit;
    // A step that lets time pass lets at least the frame after it run.
    waitFrames_ = step.framesAfter;
    if (step.secondsAfter > 0.0) waitUntil_ = engine::Time::realtimeSinceStartup + step.secondsAfter;
  }
}

}  // namespace app

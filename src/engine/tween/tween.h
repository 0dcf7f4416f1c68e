#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
class TweenSystem;

// How a tween with more than one loop plays its later loops: Restart jumps back to the start
// value and plays forward again; Yoyo plays every second loop backwards (ping-pong).
enum class LoopType { Restart, Yoyo };

// A handle to one tween. Handles are cheap to copy; every copy reads as dead (IsActive() false)
// once the tween has ended, was killed or stopped because its target was destroyed, and the
// setters below then do nothing. The setters return the handle, so a tween reads as one chain:
//
//   Tweens::To(getter, setter, 0.0f, 0.3f).SetEase(Ease::OutQuart).SetDelay(0.15f)
//       .SetUpdate(true).SetTarget(owner).OnComplete([] { ... });
//
// Settings take effect on the tween's next advance, so set them in the frame the tween is made.
class Tween {
 public:
  Tween() = default;

  // The easing curve; Linear unless set.
  Tween SetEase(Ease ease) const;
  // Seconds to wait before the tween starts and reads its start value (a tween without delay
  // reads it when it is made). Ignored once the tween has been advanced.
  Tween SetDelay(float seconds) const;
  // Number of times the tween plays (1 unless set; -1 plays for ever, until killed). A Yoyo
  // loop counts each direction as one play, so SetLoops(2, LoopType::Yoyo) goes and comes back.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // True: the tween runs on unscaled time and goes on while the time scale is 0.
  Tween SetUpdate(bool unscaledTime) const;
  // The object the tween animates. When it is destroyed, the tween stops quietly: no further
  // value is written and no callback runs. Kill(target) finds the tween by it.
  Tween SetTarget(const Object* target) const;
  // Runs after every change of the value.
  Tween OnUpdate(std::function<void()> callback) const;
  // Runs once, on the frame the tween ends, after the value has reached its end; also when the
  // tween is killed with completion. Never runs for a tween killed without completion.
  Tween OnComplete(std::function<void()> callback) const;

  // Stops the tween. With complete, the value jumps to where the tween would end and the
  // completion callback runs.
  void Kill(bool complete = false) const;

  bool IsActive() const;
  // Seconds the tween has played since its delay ended (across loops); 0 for a dead handle.
  float Elapsed() const;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, std::uint32_t index, std::uint32_t id) : system_(system), index_(index), id_(id) {}
  template <class Edit>
  Tween Change(Edit&& edit) const;

  TweenSystem* system_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t id_ = 0;
};

// Starting and stopping tweens on the game's tween system (TweenSystem::Main()).
//
// A tween goes from the value its getter returns when it starts (when it is made, or when its
// delay is over) to an absolute end value; each advance writes the interpolated value through its
// setter. Vectors and colours
// are interpolated per component and quaternions spherically; overshooting curves (Back, Elastic)
// are not clamped.
//
// Overlapping tweens on the same property are not merged or cancelled: both run, tweens are
// advanced in the order they were created, so the newer one writes last in each frame and its
// value is the one that shows. Kill the older one first when that is not wanted.
class Tweens {
 public:
  static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
  static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
  static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
  static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                  float duration);
  static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);

  // Kills every tween whose target is the given object; returns how many.
  static int Kill(const Object* target, bool complete = false);
  // Kills every running tween; returns how many.
  static int KillAll(bool complete = false);
  // Tweens running or waiting for their delay.
  static int ActiveCount();
};

}  // namespace engine

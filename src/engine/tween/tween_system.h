#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_value.h"

namespace engine {

// Owns and advances tweens. The game's tweens live in Main(), which the runtime installs with
// World::Get().AddSystem(&TweenSystem::Main()); it advances them after Update and the routines,
// and kills them all when the world is reset (also when it is not installed).
//
// Tweens are advanced in creation order. A tween made during an advance (in a callback) first
// moves on the next one, so a tween chained from a completion callback starts at its start value.
class TweenSystem : public FrameSystem {
 public:
  TweenSystem() = default;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  static TweenSystem& Main();

  // Adds a tween of the value over the given seconds (a duration of 0 ends on its first advance).
  // It reads its start value at once, or at the end of a delay set before its first advance.
  Tween Add(std::unique_ptr<TweenValue> value, float duration);

  // Advances scaled tweens by scaledDelta and unscaled ones by unscaledDelta seconds.
  void Advance(float scaledDelta, float unscaledDelta);

  int Kill(const Object* target, bool complete);
  int KillAll(bool complete);
  int ActiveCount() const;

  void AfterUpdate() override;
  void Reset() override { KillAll(false); }

 private:
  friend class Tween;

  struct Record {
    std::uint32_t id = 0;  // 0 while the slot is free
    bool alive = false;
    bool started = false;   // the start value has been read
    bool advanced = false;  // the tween has been advanced at least once
    bool unscaled = false;
    bool hasTarget = false;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float duration = 0;
    double inverseDuration = 0;
    float delay = 0;
    float waited = 0;     // seconds of the delay gone by
    double played = 0;    // seconds played since the delay ended
    const Object* target = nullptr;
    std::shared_ptr<bool> targetAlive;
    std::unique_ptr<TweenValue> value;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
  };

  Record* Find(std::uint32_t index, std::uint32_t id);
  const Record* Find(std::uint32_t index, std::uint32_t id) const;
  // Moves one tween on; may run user callbacks.
  void Step(std::uint32_t index, float delta);
  // Writes the value for the played time; returns true once the last loop has ended.
  bool ApplyPlayed(Record& r);
  void ApplyAt(Record& r, long long loop, double fraction);
  // Writes the value the tween ends on (the end of its first loop for an endless one).
  void ApplyFinal(Record& r);
  void MarkDead(Record& r);
  // Ends a tween; with complete, runs its completion callback.
  void Finish(Record& r, bool complete);
  // Kills a tween; with complete, first moves it to its final value.
  void Terminate(std::uint32_t index, bool complete);
  void KillHandle(std::uint32_t index, std::uint32_t id, bool complete);
  int KillMatching(bool everyTarget, const Object* target, bool complete);
  bool TargetGone(const Record& r) const { return r.hasTarget && !*r.targetAlive; }
  // Recycles the slots of ended tweens, unless a callback or an advance is under way.
  void Compact();

  // A deque, so records keep their address while callbacks add tweens.
  std::deque<Record> records_;
  std::vector<std::uint32_t> order_;  // live and just-ended slots, in creation order
  std::vector<std::uint32_t> free_;
  std::uint32_t nextId_ = 1;
  int busy_ = 0;        // > 0 while advancing or inside a callback: slots are not recycled then
  bool dirty_ = false;  // some tween ended since the last Compact
};

}  // namespace engine

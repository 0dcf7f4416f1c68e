#include "engine/tween/tween_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// Frame times are summed in float, so six frames of 1/30 s may fall a hair short of 0.2 s; a
// delay or loop this close to its end counts as over.
constexpr double kEpsilon = 1e-5;
}  // namespace

TweenSystem& TweenSystem::Main() {
  static TweenSystem& main = []() -> TweenSystem& {
    static TweenSystem system;
    World::Get().AddResetHook([] { system.KillAll(false); });
    return system;
  }();
  return main;
}

Tween TweenSystem::Add(std::unique_ptr<TweenValue> value, float duration) {
  if (!value) {
    Log::Warning("a tween needs a value to animate; none was started");
    return {};
  }
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(records_.size());
    records_.emplace_back();
  }
  Record& r = records_[index];
  r.id = nextId_++;
  if (nextId_ == 0) nextId_ = 1;
  r.alive = true;
  r.duration = duration > 0.0f ? duration : 0.0f;
  r.inverseDuration = r.duration > kEpsilon ? 1.0 / r.duration : 0.0;
  r.value = std::move(value);
  order_.push_back(index);
  // Without a delay the tween starts now, so it reads its start value now: a tween made right
  // after its property was set starts from that, whatever older tweens write in the next advance.
  // SetDelay defers the reading to the end of the delay.
  r.value->Capture();
  r.started = true;
  return Tween(this, index, r.id);
}

TweenSystem::Record* TweenSystem::Find(std::uint32_t index, std::uint32_t id) {
  if (id == 0 || index >= records_.size()) return nullptr;
  Record& r = records_[index];
  return r.id == id && r.alive ? &r : nullptr;
}

const TweenSystem::Record* TweenSystem::Find(std::uint32_t index, std::uint32_t id) const {
  return const_cast<TweenSystem*>(this)->Find(index, id);
}

void TweenSystem::AfterUpdate() { Advance(Time::deltaTime, Time::unscaledDeltaTime); }

void TweenSystem::Advance(float scaledDelta, float unscaledDelta) {
  if (busy_ > 0) {
    Log::Warning("tweens cannot be advanced from inside a tween callback");
    return;
  }
  ++busy_;
  // Tweens added by callbacks go to the end of the order and wait for the next advance.
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    const Record& r = records_[index];
    if (r.alive) Step(index, r.unscaled ? unscaledDelta : scaledDelta);
  }
  --busy_;
  Compact();
}

void TweenSystem::Step(std::uint32_t index, float delta) {
  Record& r = records_[index];
  if (TargetGone(r)) {
    MarkDead(r);
    return;
  }
  r.advanced = true;
  if (!r.started) {
    r.waited += delta;
    if (r.waited + kEpsilon < r.delay) return;
    delta = std::max(0.0f, r.waited - r.delay);
    r.started = true;
    r.value->Capture();
    if (!r.alive || TargetGone(r)) return;  // the getter may have killed it or its target
  }
  r.played += delta;
  const bool ended = ApplyPlayed(r);
  if (r.onUpdate) r.onUpdate();
  if (ended && r.alive) Finish(r, true);
}

void TweenSystem::ApplyAt(Record& r, long long loop, double fraction) {
  const bool backwards = r.loopType == LoopType::Yoyo && loop % 2 == 1;
  const float played = static_cast<float>(backwards ? 1.0 - fraction : fraction);
  r.value->Apply(Evaluate(r.ease, played));
}

void TweenSystem::ApplyFinal(Record& r) { ApplyAt(r, r.loops < 0 ? 0 : r.loops - 1, 1.0); }

bool TweenSystem::ApplyPlayed(Record& r) {
  if (r.duration <= kEpsilon) {  // no length: at the end at once; an endless one rests there
    ApplyFinal(r);
    return r.loops >= 0;
  }
  // Loops played so far; most tweens are in their first loop, which needs no rounding.
  const double loops = (r.played + kEpsilon) * r.inverseDuration;
  const double loopsDone = loops < 1.0 ? 0.0 : std::floor(loops);
  if (r.loops >= 0 && loopsDone >= r.loops) {
    ApplyFinal(r);
    return true;
  }
  const double fraction = std::clamp(r.played * r.inverseDuration - loopsDone, 0.0, 1.0);
  ApplyAt(r, static_cast<long long>(loopsDone), fraction);
  return false;
}

void TweenSystem::MarkDead(Record& r) {
  r.alive = false;
  dirty_ = true;
}

void TweenSystem::Finish(Record& r, bool complete) {
  MarkDead(r);
  if (!complete) return;
  // Moved out first: the callback may add tweens or kill this one while it runs.
  std::function<void()> callback = std::move(r.onComplete);
  r.onComplete = nullptr;
  if (callback) {
    ++busy_;
    callback();
    --busy_;
  }
}

void TweenSystem::Terminate(std::uint32_t index, bool complete) {
  Record& r = records_[index];
  if (!complete || TargetGone(r)) {
    MarkDead(r);
    return;
  }
  if (!r.started) {
    r.started = true;
    r.value->Capture();
  }
  ApplyFinal(r);
  if (r.alive) Finish(r, true);
}

void TweenSystem::KillHandle(std::uint32_t index, std::uint32_t id, bool complete) {
  if (!Find(index, id)) return;
  ++busy_;
  Terminate(index, complete);
  --busy_;
  Compact();
}

int TweenSystem::KillMatching(bool everyTarget, const Object* target, bool complete) {
  int killed = 0;
  ++busy_;
  const std::size_t count = order_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t index = order_[i];
    const Record& r = records_[index];
    if (!r.alive || (!everyTarget && (!r.hasTarget || r.target != target))) continue;
    ++killed;
    Terminate(index, complete);
  }
  --busy_;
  Compact();
  return killed;
}

int TweenSystem::Kill(const Object* target, bool complete) {
  return target ? KillMatching(false, target, complete) : 0;
}

int TweenSystem::KillAll(bool complete) { return KillMatching(true, nullptr, complete); }

int TweenSystem::ActiveCount() const {
  auto alive = [&](std::uint32_t index) { return records_[index].alive; };
  return static_cast<int>(std::count_if(order_.begin(), order_.end(), alive));
}

void TweenSystem::Compact() {
  if (busy_ > 0 || !dirty_) return;
  dirty_ = false;
  // The ended tweens' values and callbacks are released only after the bookkeeping is done, as
  // releasing them may run destructors of whatever the callbacks captured.
  std::vector<Record> released;
  ++busy_;
  std::erase_if(order_, [&](std::uint32_t index) {
    Record& r = records_[index];
    if (r.alive) return false;
    released.push_back(std::move(r));
    r = Record{};
    free_.push_back(index);
    return true;
  });
  if (order_.empty()) {
    records_.clear();
    free_.clear();
  }
  --busy_;
}

}  // namespace engine

#include "engine/core/coroutine.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

void Coroutine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("a routine stopped with an error: {}", e.what());
  } catch (...) {
    Log::Error("a routine stopped with an unknown error");
  }
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

namespace detail {

void WaitAwaiter::await_suspend(Coroutine::Handle h) {
  auto& promise = h.promise();
  promise.wait = wait;
  CoroutineScheduler* s = promise.scheduler;
  if (!s) return;
  if (wait.kind == CoroutineWait::Kind::ScaledSeconds) promise.wait.until = s->scaledClock + wait.until;
  if (wait.kind == CoroutineWait::Kind::RealSeconds) promise.wait.until = s->realClock + wait.until;
  promise.suspendFrame = s->frame;
  promise.suspendedAtEnd = s->inEndOfFrame;
}

bool ChildAwaiter::await_suspend(Coroutine::Handle h) {
  auto& promise = h.promise();
  CoroutineScheduler* s = promise.scheduler;
  if (s) {
    promise.suspendFrame = s->frame;
    promise.suspendedAtEnd = s->inEndOfFrame;
  }
  promise.wait = {};
  promise.wait.kind = CoroutineWait::Kind::Child;
  promise.wait.child = s ? s->Start(promise.owner, std::move(child), promise.life).id : 0;
  // A child that finished without waiting lets the caller go straight on.
  return s && s->Find(promise.wait.child) != nullptr;
}

}  // namespace detail

namespace {
detail::WaitAwaiter Make(CoroutineWait::Kind kind, double amount = 0.0) {
  CoroutineWait w;
  w.kind = kind;
  w.until = amount;
  return {w};
}
}  // namespace

detail::WaitAwaiter WaitForSeconds(float seconds) { return Make(CoroutineWait::Kind::ScaledSeconds, seconds); }
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return Make(CoroutineWait::Kind::RealSeconds, seconds); }
detail::WaitAwaiter NextFrame() { return Make(CoroutineWait::Kind::NextFrame); }
detail::WaitAwaiter WaitForEndOfFrame() { return Make(CoroutineWait::Kind::EndOfFrame); }
detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  auto w = Make(CoroutineWait::Kind::Until);
  w.wait.condition = std::move(condition);
  return w;
}

CoroutineScheduler::~CoroutineScheduler() {
  byId_.clear();
  for (auto& e : entries_) {
    if (e->handle) e->handle.destroy();
  }
}

CoroutineHandle CoroutineScheduler::Start(Component* owner, Coroutine routine, RoutineLife life) {
  Coroutine::Handle h = routine.Release();
  if (!h) return {};
  auto& promise = h.promise();
  promise.scheduler = this;
  promise.owner = owner;
  promise.id = ++lastId_;
  promise.suspendFrame = frame;
  promise.suspendedAtEnd = inEndOfFrame;
  promise.life = life;
  entries_.push_back(std::make_unique<Entry>(Entry{h, owner, promise.id, false, false, life}));
  byId_[promise.id] = entries_.back().get();
  CoroutineHandle handle{promise.id};
  Resume(*entries_.back());
  return handle;
}

CoroutineScheduler::Entry* CoroutineScheduler::Find(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->stopped ? it->second : nullptr;
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const { return handle.id && Find(handle.id); }

void CoroutineScheduler::Stop(CoroutineHandle handle) {
  if (auto* e = Find(handle.id)) e->stopped = true;
  Sweep();
}

void CoroutineScheduler::StopAll(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner) e->stopped = true;
  }
  Sweep();
}

void CoroutineScheduler::StopOnDeactivation(const Component* owner) {
  for (auto& e : entries_) {
    if (e->owner == owner && e->life == RoutineLife::EndsWhenInactive) e->stopped = true;
  }
  Sweep();
}

bool CoroutineScheduler::Held(const Entry& e) {
  if (e.life != RoutineLife::HeldWhileInactive || !e.owner) return false;
  const GameObject* object = e.owner->gameObject();
  return object && !object->activeInHierarchy();
}

void CoroutineScheduler::StopAll() {
  for (auto& e : entries_) e->stopped = true;
  Sweep();
}

std::size_t CoroutineScheduler::Count() const {
  std::size_t n = 0;
  for (auto& e : entries_) n += e->stopped ? 0 : 1;
  return n;
}

void CoroutineScheduler::Resume(Entry& e) {
  e.running = true;
  ++depth_;
  e.handle.resume();
  --depth_;
  e.running = false;
  if (!e.handle.done()) return;
  e.stopped = true;
  // A routine that awaited this one goes on in the same frame.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& waiting = *entries_[i];
    const CoroutineWait& w = waiting.handle.promise().wait;
    if (!waiting.stopped && !waiting.running && w.kind == CoroutineWait::Kind::Child && w.child == e.id) {
      Resume(waiting);
    }
  }
}

bool CoroutineScheduler::Ready(const Entry& e, bool endOfFrame) const {
  if (Held(e)) return false;
  const auto& promise = e.handle.promise();
  const CoroutineWait& w = promise.wait;
  using K = CoroutineWait::Kind;
  if (endOfFrame) return w.kind == K::EndOfFrame && (frame > promise.suspendFrame || !promise.suspendedAtEnd);
  if (w.kind == K::EndOfFrame || frame <= promise.suspendFrame) return false;
  switch (w.kind) {
    case K::ScaledSeconds: return scaledClock + 1e-6 >= w.until;
    case K::RealSeconds: return realClock + 1e-6 >= w.until;
    case K::Until: return !w.condition || w.condition();
    case K::Child: return Find(w.child) == nullptr;
    default: return true;
  }
}

void CoroutineScheduler::ResumeFrame(int currentFrame, double scaled, double real) {
  frame = currentFrame;
  scaledClock = scaled;
  realClock = real;
  // Index loop: routines started while resuming are appended and wait for their own frame.
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && !e.running && Ready(e, false)) Resume(e);
  }
  Sweep();
}

void CoroutineScheduler::ResumeEndOfFrame(int currentFrame) {
  frame = currentFrame;
  inEndOfFrame = true;
  std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
    Entry& e = *entries_[i];
    if (!e.stopped && !e.running && Ready(e, true)) Resume(e);
  }
  inEndOfFrame = false;
  Sweep();
}

void CoroutineScheduler::Sweep() {
  if (depth_ > 0) return;  // a routine is on the stack; its frame must stay until it returns
  std::erase_if(entries_, [this](const std::unique_ptr<Entry>& e) {
    if (!e->stopped || e->running) return false;
    e->handle.destroy();
    byId_.erase(e->id);
    return true;
  });
}

}  // namespace engine

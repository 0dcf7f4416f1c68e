#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Component;
class CoroutineScheduler;

// What deactivating the owner's object does to a routine. Ends: it is stopped, as every routine
// is when its object is destroyed. Held: it keeps its place and its wait, is not resumed while
// the object is inactive, and goes on once the object is active again (a blinking light, a
// cool-down on a control that a pause panel hides for a while).
enum class RoutineLife { EndsWhenInactive, HeldWhileInactive };

// What a suspended routine waits for.
struct CoroutineWait {
  enum class Kind { None, ScaledSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };
  Kind kind = Kind::None;
  double until = 0.0;                 // clock value for the two second waits
  std::function<bool()> condition;    // for Until
  std::uint64_t child = 0;            // routine id for Child
};

// A resumable routine owned by a component: a C++20 coroutine returning Coroutine, which awaits
// WaitForSeconds, WaitForSecondsRealtime, NextFrame, WaitForEndOfFrame, WaitUntil or another
// Coroutine (run to completion as a nested routine).
class Coroutine {
 public:
  struct promise_type {
    CoroutineWait wait;
    CoroutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    std::uint64_t id = 0;
    int suspendFrame = 0;         // frame on which the current wait began
    bool suspendedAtEnd = false;  // the wait began in the end-of-frame phase
    RoutineLife life = RoutineLife::EndsWhenInactive;  // nested routines share their parent's

    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  Coroutine(Coroutine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Coroutine& operator=(Coroutine&& other) noexcept;
  Coroutine(const Coroutine&) = delete;
  ~Coroutine();

  // Hands the routine to its scheduler.
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine inside another starts it and resumes the outer one when it ends.
  auto operator co_await() &&;

 private:
  explicit Coroutine(Handle h) : handle_(h) {}
  Handle handle_;
};

// Identifies a started routine so that it can be stopped; 0 is no routine.
struct CoroutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
struct WaitAwaiter {
  CoroutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Coroutine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits this many scaled seconds (stopped while the time scale is 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
// Waits this many real seconds, whatever the time scale.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
// Resumes on the next frame, after Update.
detail::WaitAwaiter NextFrame();
// Resumes at the end of the current frame, after rendering.
detail::WaitAwaiter WaitForEndOfFrame();
// Resumes on the first frame, after Update, on which the condition holds.
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);

namespace detail {
struct ChildAwaiter {
  Coroutine child;
  bool await_ready() const noexcept { return !child.valid(); }
  bool await_suspend(Coroutine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline auto Coroutine::operator co_await() && { return detail::ChildAwaiter{std::move(*this)}; }

// Runs every component's routines at the points of the frame the waits ask for.
class CoroutineScheduler {
 public:
  CoroutineScheduler() = default;
  ~CoroutineScheduler();
  CoroutineScheduler(const CoroutineScheduler&) = delete;
  CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

  // Runs the routine at once up to its first wait.
  CoroutineHandle Start(Component* owner, Coroutine routine, RoutineLife life = RoutineLife::EndsWhenInactive);
  void Stop(CoroutineHandle handle);
  void StopAll(const Component* owner);
  // The owner's object was deactivated: its routines that end then are stopped, the held ones
  // wait for it to be active again.
  void StopOnDeactivation(const Component* owner);
  void StopAll();
  bool IsRunning(CoroutineHandle handle) const;

  // Resumes the routines whose frame waits are over (called after Update).
  void ResumeFrame(int frame, double scaledClock, double realClock);
  // Resumes the routines waiting for the end of the frame.
  void ResumeEndOfFrame(int frame);
  std::size_t Count() const;

  // Clocks used when a wait is set.
  double scaledClock = 0.0;
  double realClock = 0.0;
  int frame = 0;
  bool inEndOfFrame = false;

 private:
  friend struct detail::WaitAwaiter;
  friend struct detail::ChildAwaiter;
  struct Entry {
    Coroutine::Handle handle;
    Component* owner;
    std::uint64_t id;
    bool stopped;
    bool running;
    RoutineLife life;
  };
  Entry* Find(std::uint64_t id) const;
  void Resume(Entry& e);
  bool Ready(const Entry& e, bool endOfFrame) const;
  static bool Held(const Entry& e);
  void Sweep();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::unordered_map<std::uint64_t, Entry*> byId_;
  std::uint64_t lastId_ = 0;
  int depth_ = 0;
};

}  // namespace engine

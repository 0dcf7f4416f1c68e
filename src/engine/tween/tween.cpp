#include "engine/tween/tween.h"

#include <memory>
#include <utility>

#include "engine/core/object.h"
#include "engine/tween/tween_system.h"

namespace engine {
namespace {

// Interpolation written as a * (1 - t) + b * t, so t = 0 and t = 1 give the ends exactly.
float Interpolate(float a, float b, float t) { return a * (1.0f - t) + b * t; }
Vector2 Interpolate(const Vector2& a, const Vector2& b, float t) { return a * (1.0f - t) + b * t; }
Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) { return a * (1.0f - t) + b * t; }
Color Interpolate(const Color& a, const Color& b, float t) {
  return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}
Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
  if (t == 0.0f) return a;
  if (t == 1.0f) return b;
  return glm::normalize(glm::slerp(a, b, t));
}

template <class T>
class GetterSetterValue final : public TweenValue {
 public:
  GetterSetterValue(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), start_(end), end_(end) {}

  void Capture() override {
    if (getter_) start_ = getter_();
  }
  void Apply(float fraction) override {
    if (setter_) setter_(Interpolate(start_, end_, fraction));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_;
  T end_;
};

template <class T>
Tween Start(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return TweenSystem::Main().Add(
      std::make_unique<GetterSetterValue<T>>(std::move(getter), std::move(setter), end), duration);
}

}  // namespace

// ---- handle ----------------------------------------------------------------------------------

// Applies an edit to the tween's record if it is still running.
template <class Edit>
Tween Tween::Change(Edit&& edit) const {
  if (auto* r = system_ ? system_->Find(index_, id_) : nullptr) edit(*r);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return Change([&](auto& r) { r.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return Change([&](auto& r) {
    if (r.advanced) return;
    r.delay = seconds > 0.0f ? seconds : 0.0f;
    if (r.delay > 0.0f) r.started = false;  // read the start value when the delay is over
  });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return Change([&](auto& r) {
    r.loops = loops == -1 || loops > 0 ? loops : 1;
    r.loopType = type;
  });
}

Tween Tween::SetUpdate(bool unscaledTime) const {
  return Change([&](auto& r) { r.unscaled = unscaledTime; });
}

Tween Tween::SetTarget(const Object* target) const {
  return Change([&](auto& r) {
    r.target = target;
    r.hasTarget = target != nullptr;
    r.targetAlive = target ? target->LifeFlag() : nullptr;
  });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  return Change([&](auto& r) { r.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return Change([&](auto& r) { r.onComplete = std::move(callback); });
}

void Tween::Kill(bool complete) const {
  if (system_) system_->KillHandle(index_, id_, complete);
}

bool Tween::IsActive() const { return system_ && system_->Find(index_, id_); }

float Tween::Elapsed() const {
  const auto* r = system_ ? system_->Find(index_, id_) : nullptr;
  return r ? static_cast<float>(r->played) : 0.0f;
}

// ---- facade ----------------------------------------------------------------------------------

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
  return Start(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration) {
  return Start(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration) {
  return Start(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                 float duration) {
  return Start(std::move(getter), std::move(setter), end, duration);
}
Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
  return Start(std::move(getter), std::move(setter), end, duration);
}

int Tweens::Kill(const Object* target, bool complete) { return TweenSystem::Main().Kill(target, complete); }
int Tweens::KillAll(bool complete) { return TweenSystem::Main().KillAll(complete); }
int Tweens::ActiveCount() { return TweenSystem::Main().ActiveCount(); }

}  // namespace engine

#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Base of everything that can be destroyed while others still point at it. Each object owns a
// shared life flag; references check the flag, so a destroyed object reads as null.
class Object {
 public:
  Object() : alive_(std::make_shared<bool>(true)) {}
  virtual ~Object() { *alive_ = false; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsAlive() const { return *alive_; }
  const std::shared_ptr<bool>& LifeFlag() const { return alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  friend class World;
  std::shared_ptr<bool> alive_;
};

// A non-owning reference that reads as null once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), alive_(target ? target->LifeFlag() : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

  void reset() {
    ptr_ = nullptr;
    alive_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace engine

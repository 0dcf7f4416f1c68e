#pragma once

#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

// A multicast event. Handlers are member functions of an owner (unsubscribed by the same owner and
// member) or free callables (unsubscribed by the token Subscribe returned). Subscribing or
// unsubscribing while the event is being raised is safe: a handler added during a raise is called
// from the next raise on, a handler removed during a raise is not called again.
//
// An owner is an engine Object, and its handlers hold the owner's life flag: once the owner is
// destroyed its handlers are never called again and are dropped, so a component may subscribe to
// another object's event and be destroyed first without unsubscribing. Callables are the
// caller's to keep safe (capture a Ref, not a raw pointer).
template <class... Args>
class Event {
 public:
  using Token = unsigned long;

  template <class Owner>
    requires std::derived_from<Owner, Object>
  void Subscribe(Owner* owner, void (Owner::*member)(Args...)) {
    handlers_.push_back({owner, owner->LifeFlag(), KeyOf(member),
                         [owner, member](Args... a) { (owner->*member)(a...); }, 0, false});
  }

  template <class Owner>
    requires std::derived_from<Owner, Object>
  void Unsubscribe(Owner* owner, void (Owner::*member)(Args...)) {
    std::string key = KeyOf(member);
    for (auto& h : handlers_) {
      if (!h.removed && h.Live() && h.owner == owner && h.key == key) {
        h.removed = true;
        break;
      }
    }
    Compact();
  }

  Token Subscribe(std::function<void(Args...)> callback) {
    handlers_.push_back({nullptr, nullptr, {}, std::move(callback), ++lastToken_, false});
    return lastToken_;
  }

  void Unsubscribe(Token token) {
    for (auto& h : handlers_) {
      if (h.token == token) h.removed = true;
    }
    Compact();
  }

  // Removes every handler of one owner, for an owner that stops listening while it lives (a
  // destroyed owner's handlers go by themselves).
  void UnsubscribeAll(const void* owner) {
    for (auto& h : handlers_) {
      if (h.owner == owner) h.removed = true;
    }
    Compact();
  }

  void Clear() {
    for (auto& h : handlers_) h.removed = true;
    Compact();
  }

  void Invoke(Args... args) {
    ++raising_;
    std::size_t count = handlers_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (handlers_[i].removed) continue;
      if (!handlers_[i].Live()) {  // the owner is gone, possibly destroyed by an earlier handler
        handlers_[i].removed = true;
        continue;
      }
      auto fn = handlers_[i].fn;  // the vector may grow while the handler runs
      fn(args...);
    }
    --raising_;
    Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (auto& h : handlers_) n += h.removed || !h.Live() ? 0 : 1;
    return n;
  }

 private:
  struct Handler {
    const void* owner;
    std::shared_ptr<bool> ownerAlive;  // null for callables
    std::string key;
    std::function<void(Args...)> fn;
    Token token;
    bool removed;

    bool Live() const { return !ownerAlive || *ownerAlive; }
  };

  template <class M>
  static std::string KeyOf(M member) {
    std::string key(sizeof(member), '\0');
    std::memcpy(key.data(), &member, sizeof(member));
    return key;
  }

  void Compact() {
    if (raising_ > 0) return;
    std::erase_if(handlers_, [](const Handler& h) { return h.removed || !h.Live(); });
  }

  std::vector<Handler> handlers_;
  Token lastToken_ = 0;
  int raising_ = 0;
};

}  // namespace engine

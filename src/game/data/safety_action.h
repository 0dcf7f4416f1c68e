#pragma once

#include <functional>
#include <utility>

namespace game {

// Calls a callback only when one is set.
struct SafetyAction {
  static void SafeInvoke(const std::function<void()>& action) {
    if (action) action();
  }

  template <class T, class A>
  static void SafeInvoke(const std::function<void(T)>& action, A&& arg) {
    if (action) action(std::forward<A>(arg));
  }

  template <class T1, class T2, class A1, class A2>
  static void SafeInvoke(const std::function<void(T1, T2)>& action, A1&& arg1, A2&& arg2) {
    if (action) action(std::forward<A1>(arg1), std::forward<A2>(arg2));
  }
};

}  // namespace game

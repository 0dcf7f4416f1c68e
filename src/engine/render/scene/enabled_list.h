#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind, in the order they were enabled. Components add
// themselves in OnEnable and leave in OnDisable, which the world also calls when it destroys them.
template <class T>
class EnabledList {
 public:
  static const std::vector<T*>& All() { return Items(); }
  static void Add(T* item) {
    if (std::find(Items().begin(), Items().end(), item) == Items().end()) Items().push_back(item);
  }
  static void Remove(T* item) { std::erase(Items(), item); }

 private:
  static std::vector<T*>& Items() {
    static std::vector<T*> items;
    return items;
  }
};

}  // namespace engine

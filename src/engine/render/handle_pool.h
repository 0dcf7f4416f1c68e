#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/render_types.h"

namespace engine {

// Owns the resources of one kind behind generation-checked handles. Removing a resource frees its
// slot for reuse with a new generation, so old handles to it read as stale instead of aliasing
// the next resource.
template <class T, class Handle>
class HandlePool {
 public:

  Handle Add(T value) {
    std::uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = static_cast<std::uint32_t>(slots_.size());
      slots_.emplace_back();
    }
    slots_[slot].value.emplace(std::move(value));
    return {slot + 1, slots_[slot].generation};
  }

  T* Get(Handle handle) {
    if (!handle || handle.index > slots_.size()) return nullptr;
    Slot& s = slots_[handle.index - 1];
    return s.generation == handle.generation && s.value ? &*s.value : nullptr;
  }
  const T* Get(Handle handle) const { return const_cast<HandlePool*>(this)->Get(handle); }

  // Takes the resource out; nothing when the handle is stale or empty.
  std::optional<T> Remove(Handle handle) {
    if (!Get(handle)) return std::nullopt;
    Slot& s = slots_[handle.index - 1];
    std::optional<T> value = std::move(s.value);
    s.value.reset();
    ++s.generation;
    free_.push_back(handle.index - 1);
    return value;
  }

  template <class F>
  void ForEach(F&& visit) {
    for (Slot& s : slots_) {
      if (s.value) visit(*s.value);
    }
  }

  std::size_t Size() const { return slots_.size() - free_.size(); }

 private:
  struct Slot {
    std::optional<T> value;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

}  // namespace engine

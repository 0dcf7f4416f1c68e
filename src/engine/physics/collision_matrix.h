#pragma once

#include <array>

#include "engine/physics/physics_types.h"

namespace engine {

// Which layers collide with which: a symmetric 32 x 32 table, everything colliding at first.
class CollisionMatrix {
 public:
  CollisionMatrix() { Reset(); }
  void Reset() { masks_.fill(Layers::All); }

  void Set(int a, int b, bool collide) {
    if (collide) {
      masks_[Index(a)] |= Layers::Bit(b);
      masks_[Index(b)] |= Layers::Bit(a);
    } else {
      masks_[Index(a)] &= ~Layers::Bit(b);
      masks_[Index(b)] &= ~Layers::Bit(a);
    }
  }
  bool Collide(int a, int b) const { return (masks_[Index(a)] & Layers::Bit(b)) != 0; }
  // The layers colliding with the given one.
  LayerMask MaskOf(int layer) const { return masks_[Index(layer)]; }
  // The layers colliding with at least one of a set.
  LayerMask MaskOfAny(LayerMask layers) const {
    LayerMask mask = 0;
    for (int i = 0; i < Layers::Count; ++i) {
      if (layers & Layers::Bit(i)) mask |= masks_[Index(i)];
    }
    return mask;
  }

  static bool Valid(int layer) { return layer >= 0 && layer < Layers::Count; }

 private:
  static std::size_t Index(int layer) { return static_cast<std::size_t>(layer & (Layers::Count - 1)); }
  std::array<LayerMask, Layers::Count> masks_{};
};

}  // namespace engine

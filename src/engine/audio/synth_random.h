#pragma once

#include <cstdint>

namespace engine::synth {

// Small, fast, seedable generator (PCG32) for noise and variation in generated sounds, so the
// same seed always yields the same sound on every platform.
class SynthRandom {
 public:
  explicit SynthRandom(std::uint64_t seed = 1) : state_(seed * 6364136223846793005ULL + 1442695040888963407ULL) {
    NextU32();
  }

  std::uint32_t NextU32() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
  }

  // Uniform in [0, 1).
  float Unit() { return static_cast<float>(NextU32() >> 8) * (1.0f / 16777216.0f); }
  // Uniform in [-1, 1).
  float Bipolar() { return Unit() * 2.0f - 1.0f; }
  // Uniform in [low, high).
  float Range(float low, float high) { return low + (high - low) * Unit(); }

 private:
  std::uint64_t state_;
};

}  // namespace engine::synth

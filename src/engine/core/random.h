#pragma once

#include <cstdint>

namespace engine {

// The game's one source of random draws: a single process-wide generator, seeded from the
// system's random device on first use unless Seed was called first. Seeding makes every later
// draw of the run repeatable (the command line's seed option does this for scripted runs).
// Main thread only.
class Random {
 public:
  // A whole number from minInclusive up to, but not including, maxExclusive; minInclusive when
  // the range is empty (maxExclusive <= minInclusive).
  static int Range(int minInclusive, int maxExclusive);
  // A number from min to max, both included; the bounds may come in either order.
  static float Range(float min, float max);
  // A number from 0 up to 1, 1 not included.
  static float Value();
  // Restarts the generator from this seed.
  static void Seed(std::uint32_t seed);
};

}  // namespace engine

#include "engine/core/random.h"

#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace engine {
namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The upper bound is one below maxExclusive, which cannot overflow because it is above min.
  std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
  return draw(Generator());
}

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  if (min == max) return min;
  // uniform_real_distribution leaves the upper end out; nextafter lets it be drawn.
  std::uniform_real_distribution<float> draw(min, std::nextafter(max, std::numeric_limits<float>::infinity()));
  const float value = draw(Generator());
  return value > max ? max : value;
}

float Random::Value() {
  std::uniform_real_distribution<float> draw(0.0f, 1.0f);
  const float value = draw(Generator());
  // Some library versions can round a draw up to the upper bound; keep it out.
  return value < 1.0f ? value : std::nextafter(1.0f, 0.0f);
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace engine

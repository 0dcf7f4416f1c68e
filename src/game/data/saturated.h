#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

// a + b held within the signed 32 bits of money and counters: every addition to the balance and
// every step of a counter goes through here, so a sum past a limit stops at it instead of
// wrapping round to the other sign (undefined behaviour in plain int arithmetic).
constexpr std::int32_t SaturatedAdd(std::int32_t a, std::int64_t b) {
  constexpr std::int64_t kLow = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int32_t>::max();
  // Bounding b first keeps the 64-bit sum itself from overflowing.
  const std::int64_t bounded = std::clamp(b, 2 * kLow, 2 * kHigh);
  return static_cast<std::int32_t>(std::clamp(std::int64_t{a} + bounded, kLow, kHigh));
}

}  // namespace game

#include "game/data/saturated.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace game {
namespace {

// Money and unlock counters stop at the 32-bit limits instead of wrapping round to the other sign.
TEST(SaturatedAdd, SumsHoldWithinThirtyTwoBits) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t a;
    std::int64_t b;
    std::int32_t sum;
  };
  const Case cases[] = {
      {100, 225, 325},      {kMax - 10, 5, kMax - 5}, {kMax - 10, 299, kMax}, {kMax, kMax, kMax},
      {kMin + 10, -20, kMin}, {-5, 3, -2},              {kMax, kMin, -1},
      {kMin, -std::int64_t{kMax} - 5, kMin}, {0, std::numeric_limits<std::int64_t>::max(), kMax},
      {kMax, std::numeric_limits<std::int64_t>::min(), kMin},
  };
  for (const Case& c : cases) EXPECT_EQ(SaturatedAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace game

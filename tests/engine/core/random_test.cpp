#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomTest, ASeedRepeatsTheSameDraws) {
  auto draws = [] {
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
      values.push_back(static_cast<float>(Random::Range(0, 1000)));
      values.push_back(Random::Range(-5.0f, 5.0f));
      values.push_back(Random::Value());
    }
    return values;
  };
  Random::Seed(1234);
  const auto first = draws();
  Random::Seed(1234);
  EXPECT_EQ(draws(), first);
  Random::Seed(1235);
  EXPECT_NE(draws(), first);
}

TEST(RandomTest, WholeNumbersLeaveTheUpperBoundOut) {
  Random::Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(2, 7));
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4, 5, 6}));
  // An empty range gives its lower bound.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 3), 5);
}

TEST(RandomTest, NumbersStayWithinTheirBounds) {
  Random::Seed(11);
  for (int i = 0; i < 5000; ++i) {
    const float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    const float ranged = Random::Range(3.0f, -1.0f);  // bounds in either order
    ASSERT_GE(ranged, -1.0f);
    ASSERT_LE(ranged, 3.0f);
  }
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

}  // namespace
}  // namespace engine

#include <gtest/gtest.h>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  float at25, at50, at80;  // reference values of the published Penner formulas
};

const EaseCase kCases[] = {
    {Ease::Linear, 0.25f, 0.5f, 0.8f},
    {Ease::InSine, 0.076120f, 0.292893f, 0.690983f},
    {Ease::OutSine, 0.382683f, 0.707107f, 0.951057f},
    {Ease::InOutSine, 0.146447f, 0.500000f, 0.904508f},
    {Ease::InQuad, 0.062500f, 0.250000f, 0.640000f},
    {Ease::OutQuad, 0.437500f, 0.750000f, 0.960000f},
    {Ease::InOutQuad, 0.125000f, 0.500000f, 0.920000f},
    {Ease::InCubic, 0.015625f, 0.125000f, 0.512000f},
    {Ease::OutCubic, 0.578125f, 0.875000f, 0.992000f},
    {Ease::InOutCubic, 0.062500f, 0.500000f, 0.968000f},
    {Ease::InQuart, 0.003906f, 0.062500f, 0.409600f},
    {Ease::OutQuart, 0.683594f, 0.937500f, 0.998400f},
    {Ease::InOutQuart, 0.031250f, 0.500000f, 0.987200f},
    {Ease::InQuint, 0.000977f, 0.031250f, 0.327680f},
    {Ease::OutQuint, 0.762695f, 0.968750f, 0.999680f},
    {Ease::InOutQuint, 0.015625f, 0.500000f, 0.994880f},
    {Ease::InExpo, 0.005524f, 0.031250f, 0.250000f},
    {Ease::OutExpo, 0.823223f, 0.968750f, 0.996094f},
    {Ease::InOutExpo, 0.015625f, 0.500000f, 0.992188f},
    {Ease::InCirc, 0.031754f, 0.133975f, 0.400000f},
    {Ease::OutCirc, 0.661438f, 0.866025f, 0.979796f},
    {Ease::InOutCirc, 0.066987f, 0.500000f, 0.958258f},
    {Ease::InBack, -0.064137f, -0.087698f, 0.294198f},
    {Ease::OutBack, 0.817410f, 1.087697f, 1.046451f},
    {Ease::InOutBack, -0.099682f, 0.500000f, 1.092556f},
    {Ease::InElastic, -0.005524f, -0.015625f, -0.125000f},
    {Ease::OutElastic, 0.911612f, 1.015625f, 1.001953f},
    {Ease::InOutElastic, 0.011969f, 0.500000f, 1.003906f},
    {Ease::InBounce, 0.027344f, 0.234375f, 0.697500f},
    {Ease::OutBounce, 0.472656f, 0.765625f, 0.940000f},
    {Ease::InOutBounce, 0.117188f, 0.500000f, 0.886250f},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndPassesTheReferencePoints) {
  const EaseCase& c = GetParam();
  EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.at25, 2e-5f);
  EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.at50, 2e-5f);
  EXPECT_NEAR(Evaluate(c.ease, 0.8f), c.at80, 2e-5f);
  // The fraction is clamped, so a curve never runs past its ends.
  EXPECT_EQ(Evaluate(c.ease, -0.5f), Evaluate(c.ease, 0.0f));
  EXPECT_EQ(Evaluate(c.ease, 1.5f), Evaluate(c.ease, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(EveryCurve, EaseCurve, ::testing::ValuesIn(kCases));

}  // namespace

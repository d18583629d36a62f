/*
 * Checks the easing curves against a table of expected values. One parameterised test runs once
 * for each table row: it tests the ends exactly, two points in between with a tolerance, and times
 * outside the range. The row's curve name becomes the name of the test case.
 */
#include "platform/ui/Ease.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The last two fields are the expected values at times 0.25 and 0.5; for InQuad these are 0.25 x
// 0.25 = 0.0625 and 0.5 x 0.5 = 0.25.
struct EaseCase {
    Ease ease;
    float quarter;
    float half;
};

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, StartsAtZeroEndsAtOneAndFollowsTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_EQ(EaseValue(c.ease, 0), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1), 1.0f);
    // The table is rounded to six decimals, so an exact comparison would fail for most curves.
    EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 2e-5f);
    EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 2e-5f);
    // Outside [0, 1] the ends hold.
    EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f);
    // The time is clamped, not the result: Back and Elastic curves must still leave the 0 to 1
    // range on the way, as OutBack does with 1.087697 at one half.
    EXPECT_EQ(EaseValue(c.ease, 1.5f), 1.0f);
}

// Values of the standard formulas (Penner's easing functions, as easings.net writes them).
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EaseCurves,
    ::testing::Values(
        EaseCase{Ease::Linear, 0.250000f, 0.500000f}, EaseCase{Ease::InBack, -0.064137f, -0.087698f},
        EaseCase{Ease::OutBack, 0.817410f, 1.087697f}, EaseCase{Ease::InOutBack, -0.099682f, 0.500000f},
        EaseCase{Ease::InBounce, 0.027344f, 0.234375f}, EaseCase{Ease::OutBounce, 0.472656f, 0.765625f},
        EaseCase{Ease::InOutBounce, 0.117188f, 0.500000f}, EaseCase{Ease::InCirc, 0.031754f, 0.133975f},
        EaseCase{Ease::OutCirc, 0.661438f, 0.866025f}, EaseCase{Ease::InOutCirc, 0.066987f, 0.500000f},
        EaseCase{Ease::InCubic, 0.015625f, 0.125000f}, EaseCase{Ease::OutCubic, 0.578125f, 0.875000f},
        EaseCase{Ease::InOutCubic, 0.062500f, 0.500000f}, EaseCase{Ease::InElastic, -0.005524f, -0.015625f},
        EaseCase{Ease::OutElastic, 0.911612f, 1.015625f}, EaseCase{Ease::InOutElastic, 0.011969f, 0.500000f},
        EaseCase{Ease::InExpo, 0.005524f, 0.031250f}, EaseCase{Ease::OutExpo, 0.823223f, 0.968750f},
        EaseCase{Ease::InOutExpo, 0.015625f, 0.500000f}, EaseCase{Ease::InQuad, 0.062500f, 0.250000f},
        EaseCase{Ease::OutQuad, 0.437500f, 0.750000f}, EaseCase{Ease::InOutQuad, 0.125000f, 0.500000f},
        EaseCase{Ease::InQuart, 0.003906f, 0.062500f}, EaseCase{Ease::OutQuart, 0.683594f, 0.937500f},
        EaseCase{Ease::InOutQuart, 0.031250f, 0.500000f}, EaseCase{Ease::InQuint, 0.000977f, 0.031250f},
        EaseCase{Ease::OutQuint, 0.762695f, 0.968750f}, EaseCase{Ease::InOutQuint, 0.015625f, 0.500000f},
        EaseCase{Ease::InSine, 0.076120f, 0.292893f}, EaseCase{Ease::OutSine, 0.382683f, 0.707107f},
        EaseCase{Ease::InOutSine, 0.146447f, 0.500000f}),
    [](const auto& info) { return std::string(EaseName(info.param.ease)); });

} // namespace

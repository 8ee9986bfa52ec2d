#include "design/float_order.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/coil_calculation.h"
#include "design/design_problem.h"

namespace {

TEST(FloatOrder, PositionsFollowTheValues) {
    const float values[] = {0.0f, 1e-45f, 0.01f, 0.1f, 1.0f, 100.0f, 3.4e38f};
    for (std::size_t i = 1; i < std::size(values); ++i) {
        EXPECT_LT(FloatPosition(values[i - 1]), FloatPosition(values[i]));
        EXPECT_EQ(FloatAtPosition(FloatPosition(values[i])), values[i]);
    }
    EXPECT_EQ(FloatPosition(1.0f) + 1, FloatPosition(NextFloatUp(1.0f)));
    EXPECT_EQ(FloatPosition(-0.0f), 0u);
}

TEST(FloatOrder, RoundsUpOnlyWhatIsNotAFloat) {
    EXPECT_EQ(RoundUpToFloat(0.5), 0.5f);
    EXPECT_EQ(RoundUpToFloat(0.1), 0x1.99999ap-4f);  // the nearest float lies above
    EXPECT_EQ(RoundUpToFloat(0.3), 0x1.333334p-2f);  // likewise
    EXPECT_EQ(RoundUpToFloat(0.7), 0x1.666668p-1f);  // the nearest, 0x1.666666p-1, lies below
}

TEST(FloatOrder, FindsTheFirstFloatWhereAConditionStartsToHold) {
    const auto above = [](double bound) { return [bound](float x) { return x > bound; }; };
    EXPECT_EQ(LeastFloatWhere(0.1f, 100.0f, above(2.0)), NextFloatUp(2.0f));
    EXPECT_EQ(LeastFloatWhere(0.1f, 100.0f, above(0.0)), 0.1f);
    EXPECT_EQ(LeastFloatWhere(0.1f, 100.0f, above(99.999995)),
              100.0f);  // the float below 100 is 99.9999924
    EXPECT_FALSE(LeastFloatWhere(0.1f, 100.0f, above(100.0)).has_value());
}

// Close-wound turns (pitch = d) always fit in the length they set; the float
// just below that length does not hold them.
TEST(LengthAtPitch, CloseWoundTurnsFitExactly) {
    struct Case {
        float N, d;
    };
    // 7 × 0.1f and 3 × 0.7f round to nearest below the exact product.
    const Case cases[] = {{7, 0.1f}, {3, 0.7f}, {10, 0.5f}, {99.9f, 0.01f}, {0.1f, 3}, {33.3f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "N=" << c.N << " d=" << c.d);
        const float L = LengthAtPitch(c.N, c.d);
        EXPECT_TRUE(CalculateCoil({L, 10, c.d, c.N, 1}).turnsFit);
        EXPECT_FALSE(CalculateCoil({NextFloatDown(L), 10, c.d, c.N, 1}).turnsFit);
    }
}

}  // namespace

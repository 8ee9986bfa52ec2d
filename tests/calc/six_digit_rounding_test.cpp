#include "calc/six_digit_rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>

namespace {

struct RoundingCase {
    double magnitude;
    SixDigits rounded;  // worked out by hand from the exact decimal value
};

void PrintTo(const RoundingCase& c, std::ostream* os) {
    *os << std::hexfloat << c.magnitude << " -> " << c.rounded.significand << "e"
        << c.rounded.exponent;
}

class SixDigitRounding : public ::testing::TestWithParam<RoundingCase> {};

// Both paths give the hand-worked digits; the quick one answers every case
// here, none of which lies near a half at the seventh digit.
TEST_P(SixDigitRounding, BothPathsAgreeWithTheHandWorkedDigits) {
    const RoundingCase& c = GetParam();
    EXPECT_EQ(ExactSixDigits(c.magnitude), c.rounded);
    const std::optional<SixDigits> quick = QuickSixDigits(c.magnitude);
    ASSERT_TRUE(quick.has_value());
    EXPECT_EQ(*quick, c.rounded);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMagnitude, SixDigitRounding,
    ::testing::Values(RoundingCase{1.0, {100000, 0}}, RoundingCase{679.44612345678, {679446, 2}},
                      RoundingCase{9.86542123e-7, {986542, -7}},
                      RoundingCase{12.3456789f, {123457, 1}}, RoundingCase{0.1f, {100000, -1}},
                      RoundingCase{999999.4, {999999, 5}},
                      // Rounding up carries into the next power of ten.
                      RoundingCase{99999.96, {100000, 5}},
                      RoundingCase{0.000099999996, {100000, -4}},
                      RoundingCase{9999999.0, {100000, 7}},
                      // Powers of ten, whose scaled value lies at the edge of [10^5, 10^6).
                      RoundingCase{1e22, {100000, 22}}, RoundingCase{1e23, {100000, 23}},
                      RoundingCase{1e-5, {100000, -5}}, RoundingCase{1e300, {100000, 300}},
                      RoundingCase{std::numeric_limits<double>::max(), {179769, 308}},
                      RoundingCase{std::numeric_limits<double>::min(), {222507, -308}},
                      RoundingCase{std::numeric_limits<double>::denorm_min(), {494066, -324}},
                      RoundingCase{1e-45f, {140130, -45}},
                      RoundingCase{std::numeric_limits<float>::max(), {340282, 38}},
                      RoundingCase{0x0.00000000316a3p-1022, {100000, -318}},
                      RoundingCase{0x0.00000000316a2p-1022, {999999, -319}}));

// Near a half at the seventh digit, within the quick path's doubt: a
// seventh digit of 4 followed by many nines, and of 5 followed by a tail
// that is not zero; the tail decides, and only the exact path sees it.
TEST(SixDigitNearTies, ExactPathReadsTheTail) {
    for (const RoundingCase& c :
         {RoundingCase{1.2345649999999, {123456, 0}}, RoundingCase{1.000035e-05, {100003, -5}}}) {
        SCOPED_TRACE(c.magnitude);
        EXPECT_EQ(ExactSixDigits(c.magnitude), c.rounded);
        const std::optional<SixDigits> quick = QuickSixDigits(c.magnitude);
        if (quick) {
            EXPECT_EQ(*quick, c.rounded);
        }
    }
}

// Exactly halfway at the seventh digit: the exact path rounds the magnitude
// up, and the quick one leaves the decision to it.
TEST(SixDigitTies, ExactPathRoundsUpAndQuickPathDefers) {
    struct Tie {
        double magnitude;
        SixDigits up;    // the tie itself and anything just above it
        SixDigits down;  // anything just below it
    };
    for (const Tie& tie :
         {Tie{0.1953125, {195313, -1}, {195312, -1}}, Tie{2.890625, {289063, 0}, {289062, 0}},
          Tie{123456.5, {123457, 5}, {123456, 5}}, Tie{999999.5, {100000, 6}, {999999, 5}},
          Tie{1234565.0, {123457, 6}, {123456, 6}}, Tie{9765625e-10, {976563, -4}, {976562, -4}},
          Tie{1000005e14, {100001, 20}, {100000, 20}}}) {
        SCOPED_TRACE(tie.magnitude);
        EXPECT_EQ(ExactSixDigits(tie.magnitude), tie.up);
        EXPECT_EQ(QuickSixDigits(tie.magnitude), std::nullopt);
        // One unit in the last place either side is no longer a tie.
        const double below = std::nextafter(tie.magnitude, 0.0);
        const double above = std::nextafter(tie.magnitude, 1e308);
        EXPECT_EQ(ExactSixDigits(below), tie.down);
        EXPECT_EQ(ExactSixDigits(above), tie.up);
        for (const double near : {below, above}) {
            const std::optional<SixDigits> quick = QuickSixDigits(near);
            if (quick) {
                EXPECT_EQ(*quick, ExactSixDigits(near));
            }
        }
    }
}

}  // namespace

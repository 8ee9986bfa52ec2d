#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "numeric/coil_math.h"
#include "significant_digits.h"

namespace {

enum class Kind { F, E };

struct EllipticCase {
    Kind kind;
    double k;
    double phi;
    double expected;  // ten significant digits
    const char* note;
};

// The coil amplitude: just above the folding's half period.
constexpr double kCoilAmplitude = 1.57079632;

const EllipticCase kCases[] = {
    {Kind::F, 0.5, 1.0, 1.037356116, "convergence in pass 5"},
    {Kind::E, 0.5, 1.0, 0.9648764571, "convergence in pass 5"},
    {Kind::F, 2.0, 1.0, 1.037356116, "modulus above 1 folds to its reciprocal"},
    {Kind::F, -0.5, -1.0, -1.037356116, "odd in phi, |k| used"},
    {Kind::E, -0.5, -1.0, -0.9648764571, "odd in phi, |k| used"},
    {Kind::F, 0.5, kCoilAmplitude, 1.685750347, "reflection"},
    {Kind::E, 0.5, kCoilAmplitude, 1.467462203, "reflection"},
    {Kind::F, 0.7071067811865475, kCoilAmplitude, 1.854074668, "coil with L = D"},
    {Kind::E, 0.7071067811865475, kCoilAmplitude, 1.350643876, "coil with L = D"},
    {Kind::F, 0.99, kCoilAmplitude, 3.356600475, "pass 7"},
    {Kind::E, 0.99, kCoilAmplitude, 1.028475808, "pass 6"},
    {Kind::F, 0.5, 3.1415926, 3.371500648, "whole period; core at 0 ends by step limit"},
    {Kind::E, 0.5, 3.1415926, 2.934924372, "whole period; core at 0 converges"},
    {Kind::F, 0.5, 4.0, 4.254327492, "one period folded"},
    {Kind::E, 0.5, 4.0, 3.770057488, "one period folded"},
    {Kind::F, 0.5, 10.0, 10.69740993, "three half periods folded"},
    {Kind::E, 0.5, 10.0, 9.372487108, "three half periods folded"},
    {Kind::F, 0.0, 1.0, 1.0, "zero modulus"},
    {Kind::E, 0.0, 1.0, 1.0, "zero modulus"},
    {Kind::F, 0.5, 0.0, 0.0, "zero amplitude, relative test fails"},
    {Kind::E, 0.5, 0.0, 0.0, "zero amplitude"},
    {Kind::F, 1.0, 1.0, 1.226191172, "unit modulus away from the pole"},
    {Kind::E, 1.0, 1.0, 0.8414709893, "unit modulus"},
    {Kind::E, 1.0, 1.5707963, 1.000000002, "half period takes the reflection"},
    // Very short coils: the first kind ends by its step limit, far from K(k).
    {Kind::F, 0.9999995000003601, kCoilAmplitude, 8.236288757, "L = 0.05, D = 50"},
    {Kind::F, 0.9999999800000015, kCoilAmplitude, 12.39823565, "L = 0.01, D = 50"},
    {Kind::E, 0.9999995000003601, kCoilAmplitude, 1.000003899, "L = 0.05, D = 50"},
    {Kind::E, 0.9999999800000015, kCoilAmplitude, 1.000000242, "L = 0.01, D = 50"},
    // A long coil: both end in pass 1.
    {Kind::F, 0.03331483023263848, kCoilAmplitude, 1.57123241, "L = 30, D = 1"},
    {Kind::E, 0.03331483023263848, kCoilAmplitude, 1.570360391, "L = 30, D = 1"},
};

TEST(EllipticTest, MatchesReferenceValuesToTenDigits) {
    const CCoilMath math;
    for (const EllipticCase& c : kCases) {
        const double actual =
            c.kind == Kind::F ? math.EllipticF(c.k, c.phi) : math.EllipticE(c.k, c.phi);
        EXPECT_TRUE(MatchesToDigits(actual, c.expected, 10))
            << (c.kind == Kind::F ? "F" : "E") << "(" << c.k << ", " << c.phi << "): " << c.note;
    }
}

TEST(EllipticTest, PoleOfFirstKindGivesFixedValue) {
    EXPECT_EQ(CCoilMath::EllipticFCore(1.0, std::numbers::pi / 2), 1e10);
}

TEST(EllipticTest, FirstKindAtUnitModulusStopsAtStepLimit) {
    // The folding's half period misses the pole, so the refinement runs to
    // its step limit; only the order of magnitude is stable.
    const double value = CCoilMath().EllipticF(1.0, 1.5707963);
    EXPECT_GT(value, 1e4);
    EXPECT_LT(value, 1e5);
}

TEST(EllipticTest, FirstKindCapsIntegrandThatIsNotANumber) {
    // Outside the folded domain the root is NaN; the cap must still apply,
    // so the sum stays finite instead of turning into NaN.
    const double value = CCoilMath::EllipticFCore(2.0, 1.0);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_GT(value, 1e30);
}

}  // namespace

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

#include "numeric/coil_math.h"
#include "numeric/coil_math_probe.h"
#include "pass_recorder.h"
#include "same_bits.h"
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

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The outer operation of the given kind.
double Outer(Kind kind, double k, double phi) {
    const CCoilMath math;
    return kind == Kind::F ? math.EllipticF(k, phi) : math.EllipticE(k, phi);
}

TEST(EllipticTest, InfiniteAmplitudeGivesInfinityOfItsSign) {
    // Used to loop for ever. Both integrals grow without bound with the
    // amplitude; their limit is returned at once.
    for (Kind kind : {Kind::F, Kind::E}) {
        for (double k : {0.0, 0.5, 1.0, 2.0, -0.5}) {
            EXPECT_EQ(Outer(kind, k, kInf), kInf) << k;
            EXPECT_EQ(Outer(kind, k, -kInf), -kInf) << k;
        }
        EXPECT_TRUE(std::isnan(Outer(kind, kNaN, kInf)));
        EXPECT_TRUE(std::isnan(Outer(kind, kNaN, -kInf)));
    }
}

TEST(EllipticTest, NaNAmplitudeGivesNaN) {
    // Used to loop for ever in the refinement.
    for (Kind kind : {Kind::F, Kind::E}) {
        for (double k : {0.0, 0.5, 1.0, kNaN}) {
            EXPECT_TRUE(std::isnan(Outer(kind, k, kNaN))) << k;
            EXPECT_TRUE(std::isnan(Outer(kind, k, -kNaN))) << k;
        }
    }
}

TEST(EllipticTest, LargeAmplitudeIsFoldedInOneStepWithoutOverflow) {
    // EllipticF(0.5, 1e10) overflowed the int period count (negative in an
    // optimised build); from about 2^54 on the folding loop never ended.
    // Each period adds twice the core's value at the half period.
    for (Kind kind : {Kind::F, Kind::E}) {
        const double half = kind == Kind::F ? CCoilMath::EllipticFCore(0.5, 1.5707963)
                                            : CCoilMath::EllipticECore(0.5, 1.5707963);
        for (double phi : {16777216.0, 6.75e9, 1e10, 0x1p54, 0x1p60, 1e300}) {
            const double expected = phi / 3.1415926 * 2.0 * half;
            const double actual = Outer(kind, 0.5, phi);
            EXPECT_GT(actual, 0.0) << phi;
            // The remainder's part is below the value of one half period.
            EXPECT_NEAR(actual, expected, 2.0 * half + expected * 1e-12) << phi;
            EXPECT_EQ(Outer(kind, 0.5, -phi), -actual) << phi;
        }
    }
    // Where the value itself exceeds the double range it overflows to
    // infinity; the second kind stays below it.
    EXPECT_EQ(CCoilMath().EllipticF(0.5, DBL_MAX), kInf);
    EXPECT_TRUE(std::isfinite(CCoilMath().EllipticE(0.5, DBL_MAX)));
}

TEST(EllipticTest, LargeAmplitudeJoinsTheStepwiseFolding) {
    // Just below 2^24 every period is still removed with the rounding of the
    // old loop, whose remainder drifts by less than 3e-3; from 2^24 up the
    // remainder is exact. The two meet within that drift.
    for (Kind kind : {Kind::F, Kind::E}) {
        const double below = Outer(kind, 0.5, std::nextafter(16777216.0, 0.0));
        const double at = Outer(kind, 0.5, 16777216.0);
        EXPECT_NEAR(below, at, 3e-3) << (kind == Kind::F ? "F" : "E");
    }
}

TEST(EllipticTest, CoreGivesNaNForAmplitudeThatIsNotFinite) {
    // Each of these used to refine for ever.
    for (double phi : {kNaN, kInf, -kInf}) {
        for (double k : {0.0, 0.5, 1.0}) {
            EXPECT_TRUE(std::isnan(CCoilMath::EllipticFCore(k, phi))) << k << ", " << phi;
            EXPECT_TRUE(std::isnan(CCoilMath::EllipticECore(k, phi))) << k << ", " << phi;
        }
    }
}

TEST(EllipticTest, CoreEndsByPassTwentyForLargeAmplitude) {
    // A large amplitude handed straight to a core refined for many seconds
    // (and its point count, an int, overflowed in pass 32). The refinement
    // now ends in pass 20 at the latest, after 2^20 integrand evaluations.
    {
        PassRecorder probe;
        const double value = ProbedEllipticFCore(0.5, 1e6, probe);
        EXPECT_EQ(probe.lastPass, 20);
        EXPECT_EQ(probe.evaluations, 1L << 20);
        EXPECT_TRUE(SameBits(value, CCoilMath::EllipticFCore(0.5, 1e6)));
    }
    {
        PassRecorder probe;
        const double value = ProbedEllipticECore(0.5, 1e6, probe);
        EXPECT_EQ(probe.lastPass, 20);
        EXPECT_EQ(probe.evaluations, 1L << 20);
        EXPECT_TRUE(SameBits(value, CCoilMath::EllipticECore(0.5, 1e6)));
    }
    for (double phi : {1e300, DBL_MAX}) {
        PassRecorder f, e;
        ProbedEllipticFCore(0.5, phi, f);
        ProbedEllipticECore(0.5, phi, e);
        EXPECT_EQ(f.lastPass, 20) << phi;
        EXPECT_EQ(e.lastPass, 20) << phi;
    }
}

TEST(EllipticTest, ProbedOperationsGiveTheSameBits) {
    for (const EllipticCase& c : kCases) {
        PassRecorder probe;
        const double probed = c.kind == Kind::F ? ProbedEllipticF(c.k, c.phi, probe)
                                                : ProbedEllipticE(c.k, c.phi, probe);
        EXPECT_TRUE(SameBits(probed, Outer(c.kind, c.k, c.phi))) << c.note;
        EXPECT_GE(probe.coreCalls, 1) << c.note;
    }
}

}  // namespace

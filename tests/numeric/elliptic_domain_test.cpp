#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "numeric/coil_math.h"
#include "numeric/coil_math_probe.h"
#include "pass_recorder.h"
#include "same_bits.h"

// The refinement's bound of 20 passes must change nothing the calculator
// computes: every core call that the inductance formula causes, for any
// winding length L in [0.01, 100] mm and diameter D in [0.1, 50] mm, ends by
// pass 12.

namespace {

// The modulus the inductance formula hands to EllipticF and EllipticE, with
// its single-precision D squared (Inductance, src/coil/inductance.cpp).
double CoilModulus(float L, float D) {
    const float D2 = D * D;
    const double h = std::sqrt(static_cast<double>(L) * L + D2);
    return D / h;
}

constexpr double kCoilAmplitude = 1.57079632;

// n single-precision values from lo to hi, evenly spaced in the logarithm,
// both ends exactly.
std::vector<float> LogSpaced(float lo, float hi, int n) {
    std::vector<float> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(
            static_cast<float>(lo * std::pow(static_cast<double>(hi) / lo, i / (n - 1.0))));
    }
    values.front() = lo;
    values.back() = hi;
    return values;
}

TEST(EllipticDomainTest, CoilCoreCallsEndByPassTwelve) {
    std::vector<float> lengths = LogSpaced(0.01f, 100.0f, 121);
    std::vector<float> diameters = LogSpaced(0.1f, 50.0f, 121);
    // Very short coils whose single-precision D squared makes the modulus
    // exceed 1 (with L = 0.01), and the neighbours of the extremes.
    for (float D : {45.25f, 45.28f, 45.29f, 45.3f, std::nextafter(50.0f, 0.0f)}) {
        diameters.push_back(D);
    }
    lengths.push_back(std::nextafter(0.01f, 1.0f));

    const CCoilMath math;
    PassRecorder first, second;
    int coils = 0;
    bool modulusAboveOne = false;
    for (float L : lengths) {
        for (float D : diameters) {
            const double k = CoilModulus(L, D);
            modulusAboveOne = modulusAboveOne || k > 1;
            const double K = ProbedEllipticF(k, kCoilAmplitude, first);
            const double E = ProbedEllipticE(k, kCoilAmplitude, second);
            // The probed code is the code the calculator runs.
            ASSERT_TRUE(SameBits(K, math.EllipticF(k, kCoilAmplitude))) << L << ", " << D;
            ASSERT_TRUE(SameBits(E, math.EllipticE(k, kCoilAmplitude))) << L << ", " << D;
            ++coils;
        }
    }
    EXPECT_TRUE(modulusAboveOne);
    EXPECT_EQ(first.coreCalls, 2 * coils);
    EXPECT_EQ(second.coreCalls, 2 * coils);
    // The first kind reaches its step limit (pass 9) for the shortest coils;
    // the second kind converges by pass 12 at the latest.
    EXPECT_EQ(first.maxPass, 9);
    EXPECT_LE(second.maxPass, 12);
    EXPECT_GE(second.maxPass, 10);
}

TEST(EllipticDomainTest, EveryModulusUpToOneEndsByPassTwelve) {
    // Beyond the sampled coils: at the coil amplitude the pass count depends
    // on the modulus only, so sweep it, densest next to 1, through 1 and
    // beyond (folded to its reciprocal), and a NaN modulus. (The step limits
    // alone end any folded amplitude, at most 1.5707963, by pass 12.)
    PassRecorder probe;
    ProbedEllipticF(std::nan(""), kCoilAmplitude, probe);
    ProbedEllipticE(std::nan(""), kCoilAmplitude, probe);
    for (int i = 0; i <= 400; ++i) {
        const double k = i / 400.0;
        ProbedEllipticF(k, kCoilAmplitude, probe);
        ProbedEllipticE(k, kCoilAmplitude, probe);
    }
    for (int e = 3; e <= 16; ++e) {
        for (double digit = 1.0; digit < 10.0; digit += 1.0) {
            const double k = 1.0 - digit * std::pow(10.0, -e);
            ProbedEllipticF(k, kCoilAmplitude, probe);
            ProbedEllipticE(k, kCoilAmplitude, probe);
            ProbedEllipticF(1.0 / k, kCoilAmplitude, probe);
            ProbedEllipticE(1.0 / k, kCoilAmplitude, probe);
        }
    }
    EXPECT_LE(probe.maxPass, 12);
}

}  // namespace

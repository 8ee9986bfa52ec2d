#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "numeric/coil_math.h"
#include "same_bits.h"

// Amplitudes below 2^24 must fold exactly as they did when whole periods
// were removed one at a time: every result bit for bit the same. The old
// folding is kept here, unchanged, as the reference.

namespace {

using CoreFunction = double (*)(double, double);

// Steps 3 to 5 of the old folding: the reflection and the sum of core values.
double OldFinish(CoreFunction core, double k, double phi, double a, int m) {
    double sign = 1.0;
    if (a >= 1.5707963) {
        a = 3.1415926 - a;
        m = m + 1;
        sign = -1.0;
    }
    double r;
    if (m == 0) {
        r = core(k, a);
    } else {
        const double halfPeriodValue = core(k, 1.5707963);
        r = core(k, a) * sign + (m * halfPeriodValue) * 2.0;
    }
    if (phi < 0) r = -r;
    return r;
}

// Step 1 of the old folding: the modulus.
double OldFoldModulus(double k) {
    if (k < 0) k = -k;
    if (k > 1) k = 1.0 / k;
    return k;
}

// Step 2 of the old folding: one period at a time, the count in an int.
void OldRemovePeriods(double phi, double& a, int& m) {
    a = std::fabs(phi);
    m = 0;
    while (a >= 3.1415926) {
        a = a - 3.1415926;
        m = m + 1;
    }
}

constexpr double kTwo24 = 16777216.0;
const double kModuli[] = {0.0, 0.5, 0.9999995000003601, -2.0};

// The old loop runs once per amplitude; its remainder and count serve
// every modulus.
void ExpectSameAsOldFold(double phi) {
    double a;
    int m;
    OldRemovePeriods(phi, a, m);
    const CCoilMath math;
    for (double k : kModuli) {
        const double folded = OldFoldModulus(k);
        EXPECT_TRUE(SameBits(math.EllipticF(k, phi),
                             OldFinish(CCoilMath::EllipticFCore, folded, phi, a, m)))
            << "F(" << k << ", " << testing::PrintToString(phi) << ")";
        EXPECT_TRUE(SameBits(math.EllipticE(k, phi),
                             OldFinish(CCoilMath::EllipticECore, folded, phi, a, m)))
            << "E(" << k << ", " << testing::PrintToString(phi) << ")";
    }
}

TEST(EllipticFoldTest, JustBelowTwoToTheTwentyFour) {
    for (double phi : {std::nextafter(kTwo24, 0.0), kTwo24 - 0.5, kTwo24 - 1.0, kTwo24 - 3.1415926,
                       kTwo24 - 1e-3, 16777215.999}) {
        ExpectSameAsOldFold(phi);
        ExpectSameAsOldFold(-phi);
    }
}

TEST(EllipticFoldTest, RandomAmplitudesOfEveryMagnitude) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 300; ++i) {
        // Log-uniform from 1e-3 up to 2^24.
        const double phi = 1e-3 * std::pow(kTwo24 / 1e-3, unit(random));
        if (phi < kTwo24) ExpectSameAsOldFold(i % 2 == 0 ? phi : -phi);
    }
}

TEST(EllipticFoldTest, AmplitudesAtTheLoopsEdges) {
    // Binade edges, where the rounding of a subtraction changes, and whole
    // multiples of the period and the half period, where the loop's and the
    // reflection's tests change, each with neighbours a few units away.
    std::vector<double> centres;
    for (int e = 0; e < 24; ++e) centres.push_back(std::ldexp(1.0, e));
    for (double m : {1.0, 2.0, 3.0, 5.0, 100.0, 4097.0, 65536.0, 1000003.0, 5340353.0}) {
        centres.push_back(m * 3.1415926);
        centres.push_back(m * 3.1415926 + 1.5707963);
    }
    for (double centre : centres) {
        double below = centre;
        double above = centre;
        ExpectSameAsOldFold(centre);
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, kTwo24);
            ExpectSameAsOldFold(below);
            if (above < kTwo24) ExpectSameAsOldFold(above);
        }
    }
}

TEST(EllipticFoldTest, EveryBinadeOnTheWayDownFromTwoToTheTwentyFour) {
    // Run the old loop once from the largest amplitude below 2^24 and take
    // amplitudes along its way: from the j-th of them the loop ends at the
    // same remainder after j fewer periods, so the old result is known for
    // each without running the loop again. Taken: every 1009th amplitude
    // and every one within four steps of a change of binade, 24 binades.
    struct Sample {
        double a;
        int j;
    };
    for (double start : {std::nextafter(kTwo24, 0.0), kTwo24 - 2.0}) {
        std::vector<Sample> samples;
        double a = start;
        int j = 0;
        int lastExponent = std::ilogb(a);
        int sinceChange = 0;
        Sample recent[4] = {};
        while (a >= 3.1415926) {
            const int exponent = std::ilogb(a);
            if (exponent != lastExponent) {
                for (const Sample& r : recent) {
                    if (r.a >= 3.1415926) samples.push_back(r);  // not an empty slot
                }
                lastExponent = exponent;
                sinceChange = 0;
            }
            if (j % 1009 == 0 || sinceChange < 4) samples.push_back({a, j});
            recent[j % 4] = {a, j};
            ++sinceChange;
            a = a - 3.1415926;
            j = j + 1;
        }
        const double remainder = a;
        const int periods = j;
        ASSERT_GT(samples.size(), 5000u);

        const CCoilMath math;
        for (const Sample& s : samples) {
            for (double k : {0.0, 0.5}) {
                for (double phi : {s.a, -s.a}) {
                    EXPECT_TRUE(SameBits(
                        math.EllipticF(k, phi),
                        OldFinish(CCoilMath::EllipticFCore, k, phi, remainder, periods - s.j)))
                        << "F(" << k << ", " << testing::PrintToString(phi) << ")";
                    EXPECT_TRUE(SameBits(
                        math.EllipticE(k, phi),
                        OldFinish(CCoilMath::EllipticECore, k, phi, remainder, periods - s.j)))
                        << "E(" << k << ", " << testing::PrintToString(phi) << ")";
                }
            }
        }
    }
}

}  // namespace

// Derived from the logarithm and exponential of fdlibm:
// ====================================================
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
// Developed at SunSoft, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice
// is preserved.
// ====================================================
#include "numeric/logarithm.h"

#include <cstdint>
#include <limits>

#include "numeric/bit_cast.h"

namespace {

constexpr double kLn2High = 6.93147180369123816490e-01;  // its last 32 bits zero
constexpr double kLn2Low = 1.90821492927058770002e-10;

std::int32_t HighWord(double x) {
    return static_cast<std::int32_t>(BitCast<std::uint64_t>(x) >> 32);
}

double WithHighWord(double x, std::int32_t high) {
    const std::uint64_t bits = BitCast<std::uint64_t>(x);
    return BitCast<double>((bits & 0xffffffffu) |
                           static_cast<std::uint64_t>(static_cast<std::uint32_t>(high)) << 32);
}

// 2^k for -1022 <= k <= 1023.
double PowerOfTwo(int k) { return BitCast<double>(static_cast<std::uint64_t>(k + 1023) << 52); }

}  // namespace

// x = 2^k (1 + f) with sqrt(2)/2 < 1 + f < sqrt(2); log(1 + f) = 2s + R(s^2)
// s with s = f / (2 + f), R a minimax polynomial of degree 14 in s.
double Logarithm(double x) {
    constexpr double Lg1 = 6.666666666666735130e-01;
    constexpr double Lg2 = 3.999999999940941908e-01;
    constexpr double Lg3 = 2.857142874366239149e-01;
    constexpr double Lg4 = 2.222219843214978396e-01;
    constexpr double Lg5 = 1.818357216161805012e-01;
    constexpr double Lg6 = 1.531383769920937332e-01;
    constexpr double Lg7 = 1.479819860511658591e-01;
    constexpr double kTwo54 = 1.80143985094819840000e+16;

    std::int32_t high = HighWord(x);
    int k = 0;
    if (high < 0x00100000) {  // below 2^-1022, zero or negative
        if (x == 0) return -std::numeric_limits<double>::infinity();
        if (high < 0 || x != x) return std::numeric_limits<double>::quiet_NaN();
        k -= 54;
        x *= kTwo54;  // subnormal: scaled up exactly
        high = HighWord(x);
    }
    if (high >= 0x7ff00000) return x + x;  // inf or NaN
    k += (high >> 20) - 1023;
    high &= 0x000fffff;
    const std::int32_t i = (high + 0x95f64) & 0x100000;
    x = WithHighWord(x, high | (i ^ 0x3ff00000));  // x or x/2 near 1
    k += i >> 20;
    const double f = x - 1.0;
    const double dk = k;
    if ((0x000fffff & (2 + high)) < 3) {  // -2^-20 <= f < 2^-20
        if (f == 0) return k == 0 ? 0.0 : dk * kLn2High + dk * kLn2Low;
        const double R = f * f * (0.5 - 0.33333333333333333 * f);
        if (k == 0) return f - R;
        return dk * kLn2High - ((R - dk * kLn2Low) - f);
    }
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double R = t2 + t1;
    if (((high - 0x6147a) | (0x6b851 - high)) > 0) {  // f far from 0: half f^2 apart
        const double hfsq = 0.5 * f * f;
        if (k == 0) return f - (hfsq - s * (hfsq + R));
        return dk * kLn2High - ((hfsq - (s * (hfsq + R) + dk * kLn2Low)) - f);
    }
    if (k == 0) return f - s * (f - R);
    return dk * kLn2High - ((s * (f - R) - dk * kLn2Low) - f);
}

// x = k ln2 + r with |r| <= ln2/2; e^r = 1 + 2r / (R(r) - r) with R a
// minimax polynomial of degree 10, then e^x = 2^k e^r.
double Exponential(double x) {
    constexpr double P1 = 1.66666666666666019037e-01;
    constexpr double P2 = -2.77777777770155933842e-03;
    constexpr double P3 = 6.61375632143793436117e-05;
    constexpr double P4 = -1.65339022054652515390e-06;
    constexpr double P5 = 4.13813679705723846039e-08;
    constexpr double kInverseLn2 = 1.44269504088896338700e+00;
    constexpr double kOverflow = 7.09782712893383973096e+02;
    constexpr double kUnderflow = -7.45133219101941108420e+02;
    constexpr double kTwoToMinus1000 = 9.33263618503218878990e-302;

    if (x != x) return x;
    if (x > kOverflow) return std::numeric_limits<double>::infinity();
    if (x < kUnderflow) return 0.0;
    const std::uint32_t high = static_cast<std::uint32_t>(HighWord(x)) & 0x7fffffff;
    const bool negative = x < 0;
    double hi = 0;
    double lo = 0;
    int k = 0;
    if (high > 0x3fd62e42) {      // |x| > ln2/2
        if (high < 0x3ff0a2b2) {  // |x| < 3 ln2/2
            hi = negative ? x + kLn2High : x - kLn2High;
            lo = negative ? -kLn2Low : kLn2Low;
            k = negative ? -1 : 1;
        } else {
            k = static_cast<int>(kInverseLn2 * x + (negative ? -0.5 : 0.5));
            const double t = k;
            hi = x - t * kLn2High;  // exact: kLn2High has 32 bits
            lo = t * kLn2Low;
        }
        x = hi - lo;
    } else if (high < 0x3e300000) {  // |x| < 2^-28
        return 1.0 + x;
    }
    const double t = x * x;
    const double c = x - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
    if (k == 0) return 1.0 - ((x * c) / (c - 2.0) - x);
    const double y = 1.0 - ((lo - (x * c) / (2.0 - c)) - hi);
    if (k >= -1021) return k == 1024 ? y * 2.0 * PowerOfTwo(1023) : y * PowerOfTwo(k);
    return y * PowerOfTwo(k + 1000) * kTwoToMinus1000;
}

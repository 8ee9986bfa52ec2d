// Derived from the sine of fdlibm:
// ====================================================
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
// Developed at SunSoft, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice
// is preserved.
// ====================================================
#pragma once

#include <cmath>
#include <cstdint>

#include "numeric/bit_cast.h"

// The body of Sine (sine.h), in a header so that the elliptic integrals
// inline it.
namespace sine_detail {

inline std::uint32_t HighWord(double x) {
    return static_cast<std::uint32_t>(BitCast<std::uint64_t>(x) >> 32);
}

inline int BiasedExponent(double x) { return static_cast<int>(HighWord(x) >> 20 & 0x7ff); }

// Polynomials on [-pi/4, pi/4] for x + y, y the tail of a reduced argument
// (reduced: false when x stands alone).
inline double SineKernel(double x, double y, bool reduced) {
    constexpr double S1 = -1.66666666666666324348e-01;
    constexpr double S2 = 8.33333333332248946124e-03;
    constexpr double S3 = -1.98412698298579493134e-04;
    constexpr double S4 = 2.75573137070700676789e-06;
    constexpr double S5 = -2.50507602534068634195e-08;
    constexpr double S6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double w = z * z;
    const double r = S2 + z * (S3 + z * S4) + z * w * (S5 + z * S6);
    const double v = z * x;
    if (!reduced) return x + v * (S1 + z * r);
    return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

inline double CosineKernel(double x, double y) {
    constexpr double C1 = 4.16666666666666019037e-02;
    constexpr double C2 = -1.38888888888741095749e-03;
    constexpr double C3 = 2.48015872894767294178e-05;
    constexpr double C4 = -2.75573143513906633035e-07;
    constexpr double C5 = 2.08757232129817482790e-09;
    constexpr double C6 = -1.13596475577881948265e-11;
    const double z = x * x;
    double w = z * z;
    const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
    const double hz = 0.5 * z;
    w = 1.0 - hz;
    return w + (((1.0 - w) - hz) + (z * r - x * y));
}

// x - n * pi/2 as head + tail, with pi/2 in up to three parts as the
// cancellation demands.
struct Reduced {
    int n;
    double head, tail;
};

inline Reduced ReduceByHalfPi(double x) {
    constexpr double kToInteger = 1.5 / 2.220446049250313080847e-16;
    constexpr double kTwoOverPi = 6.36619772367581382433e-01;
    constexpr double kPi2Part1 = 1.57079632673412561417e+00;
    constexpr double kPi2Tail1 = 6.07710050650619224932e-11;
    constexpr double kPi2Part2 = 6.07710050630396597660e-11;
    constexpr double kPi2Tail2 = 2.02226624879595063154e-21;
    constexpr double kPi2Part3 = 2.02226624871116645580e-21;
    constexpr double kPi2Tail3 = 8.47842766036889956997e-32;

    const double fn = x * kTwoOverPi + kToInteger - kToInteger;
    double r = x - fn * kPi2Part1;
    double w = fn * kPi2Tail1;
    double head = r - w;
    const int ex = BiasedExponent(x);
    if (ex - BiasedExponent(head) > 16) {
        double t = r;
        w = fn * kPi2Part2;
        r = t - w;
        w = fn * kPi2Tail2 - ((t - r) - w);
        head = r - w;
        if (ex - BiasedExponent(head) > 49) {
            t = r;
            w = fn * kPi2Part3;
            r = t - w;
            w = fn * kPi2Tail3 - ((t - r) - w);
            head = r - w;
        }
    }
    return {static_cast<int>(fn), head, (r - head) - w};
}

}  // namespace sine_detail

// Sine, for callers that want it inlined.
inline double InlineSine(double x) {
    using namespace sine_detail;
    const std::uint32_t high = HighWord(x) & 0x7fffffff;
    if (high <= 0x3fe921fb) {             // |x| ~<= pi/4
        if (high < 0x3e500000) return x;  // |x| < 2^-26
        return SineKernel(x, 0.0, false);
    }
    if (high >= 0x7ff00000) return x - x;        // inf or NaN
    if (high >= 0x413921fb) return std::sin(x);  // |x| ~>= 2^20 * pi/2
    const Reduced reduced = ReduceByHalfPi(x);
    switch (reduced.n & 3) {
        case 0:
            return SineKernel(reduced.head, reduced.tail, true);
        case 1:
            return CosineKernel(reduced.head, reduced.tail);
        case 2:
            return -SineKernel(reduced.head, reduced.tail, true);
        default:
            return -CosineKernel(reduced.head, reduced.tail);
    }
}

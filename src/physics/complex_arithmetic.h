#pragma once

#include <cmath>
#include <complex>
#include <numbers>

// Complex products, quotients and magnitudes from the four operations and a
// square root alone, so that they are the same to the last bit on every
// platform: C++ libraries divide complex numbers by different algorithms
// and take magnitudes with their C library's hypot. Finite arguments only;
// no scaling against overflow (the model's values stay far from it).
namespace physics::complex_arithmetic {

using Complex = std::complex<double>;

// e^(i pi/4), both parts the double nearest sqrt(2)/2.
inline const Complex kEighthTurn{std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2};

inline Complex Multiply(Complex a, Complex b) {
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

// R. L. Smith, "Algorithm 116: Complex division", Comm. ACM 5(8), 1962,
// p. 435: the ratio of the divisor's parts keeps the intermediates in range.
inline Complex Divide(Complex a, Complex b) {
    const double c = b.real();
    const double d = b.imag();
    if (std::fabs(c) >= std::fabs(d)) {
        const double r = d / c;
        const double den = c + d * r;
        return {(a.real() + a.imag() * r) / den, (a.imag() - a.real() * r) / den};
    }
    const double r = c / d;
    const double den = c * r + d;
    return {(a.real() * r + a.imag()) / den, (a.imag() * r - a.real()) / den};
}

inline double Magnitude(Complex a) { return std::sqrt(a.real() * a.real() + a.imag() * a.imag()); }

}  // namespace physics::complex_arithmetic

#include "physics/kelvin_functions.h"

#include <cmath>
#include <numbers>

#include "physics/complex_arithmetic.h"

namespace physics {

namespace {

using complex_arithmetic::Complex;
using complex_arithmetic::Divide;
using complex_arithmetic::kEighthTurn;
using complex_arithmetic::Magnitude;
using complex_arithmetic::Multiply;

// Below this x the power series are summed; above it the asymptotic
// expansions. At x = 25 the series lose about e^(0.29 x) ~ 1500 to
// cancellation and the expansions omit a term of relative size
// e^(-sqrt(2) x) ~ 5e-16: both stay near 1e-13 relative.
constexpr double kSeriesLimit = 25.0;

// I0(z) and I1(z) by their power series (Abramowitz & Stegun, Handbook of
// Mathematical Functions, 1964, eq. 9.6.10): I_v(z) = (z/2)^v sum (z^2/4)^k /
// (k! (k+v)!). Converges for every z; used for |z| <= kSeriesLimit.
void BesselISeries(Complex z, Complex& i0, Complex& i1) {
    const Complex q = Multiply(z, z) / 4.0;
    Complex t0 = 1.0;  // (z^2/4)^k / (k!)^2
    Complex t1 = 1.0;  // (z^2/4)^k / (k! (k+1)!)
    Complex s0 = t0;
    Complex s1 = t1;
    for (int k = 1; k < 200; ++k) {
        t0 = Multiply(t0, q / static_cast<double>(k * k));
        t1 = Multiply(t1, q / static_cast<double>(k * (k + 1)));
        s0 += t0;
        s1 += t1;
        if (Magnitude(t0) <= 1e-17 * Magnitude(s0) && Magnitude(t1) <= 1e-17 * Magnitude(s1)) break;
    }
    i0 = s0;
    i1 = Multiply(s1, z) / 2.0;
}

// The sums of the asymptotic expansion of I_v(z) for large |z|, |arg z| <
// pi/2 (Abramowitz & Stegun 1964, eq. 9.7.1): I_v(z) ~ e^z / sqrt(2 pi z) *
// sum_k (-1)^k a_k(v) / z^k, a_k = (mu-1)(mu-9)...(mu-(2k-1)^2) / (k! 8^k),
// mu = 4 v^2. Summed until the terms stop falling or drop below 1e-17.
Complex AsymptoticSum(double mu, Complex z) {
    Complex term = 1.0;
    Complex sum = term;
    double last = 1.0;
    for (int k = 1; k < 100; ++k) {
        const double odd = 2.0 * k - 1.0;
        term = Divide(term * (-(mu - odd * odd) / (8.0 * k)), z);
        const double size = Magnitude(term);
        if (size > last) break;
        sum += term;
        last = size;
        if (size <= 1e-17 * Magnitude(sum)) break;
    }
    return sum;
}

}  // namespace

KelvinValues Kelvin(double x) {
    const Complex z = x * kEighthTurn;
    Complex i0;
    Complex i1;
    if (x <= kSeriesLimit) {
        BesselISeries(z, i0, i1);
    } else {
        // Only the tables' test takes this path; the model needs the ratio.
        const Complex scale = std::exp(z) / std::sqrt(2.0 * std::numbers::pi * z);
        i0 = Multiply(scale, AsymptoticSum(0.0, z));
        i1 = Multiply(scale, AsymptoticSum(4.0, z));
    }
    // d/dx I0(x e^(i pi/4)) = e^(i pi/4) I1(x e^(i pi/4)).
    const Complex derivative = Multiply(kEighthTurn, i1);
    return {i0.real(), i0.imag(), derivative.real(), derivative.imag()};
}

Complex KelvinRatio(double x) {
    const Complex z = x * kEighthTurn;
    if (x <= kSeriesLimit) {
        Complex i0;
        Complex i1;
        BesselISeries(z, i0, i1);
        return Divide(i0, i1);
    }
    // The common factor e^z / sqrt(2 pi z) cancels.
    return Divide(AsymptoticSum(0.0, z), AsymptoticSum(4.0, z));
}

}  // namespace physics

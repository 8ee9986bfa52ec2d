#include "physics/complex_arithmetic.h"

#include <gtest/gtest.h>

#include <complex>

namespace {

using physics::complex_arithmetic::Complex;
using physics::complex_arithmetic::Divide;
using physics::complex_arithmetic::Magnitude;
using physics::complex_arithmetic::Multiply;

// Quotients worked by hand, (a + ib)(c - id) / (c^2 + d^2), with divisors whose
// real part is the larger, the smaller, and zero, in every quadrant.
TEST(ComplexArithmetic, DividesAsWorkedByHand) {
    struct Case {
        Complex a, b, quotient;
    };
    const Case cases[] = {
        {{1, 2}, {3, 4}, {0.44, 0.08}},  // (11 + 2i) / 25
        {{1, 2}, {4, 3}, {0.4, 0.2}},    // (10 + 5i) / 25
        {{-7, 1}, {0, 2}, {0.5, 3.5}},   // (2 + 14i) / 4
        {{5, 0}, {-1, -2}, {-1, 2}},     // (-5 + 10i) / 5
        {{0, 1}, {2, 0}, {0, 0.5}},
    };
    for (const Case& c : cases) {
        const Complex q = Divide(c.a, c.b);
        EXPECT_NEAR(q.real(), c.quotient.real(), 1e-15) << c.a << " / " << c.b;
        EXPECT_NEAR(q.imag(), c.quotient.imag(), 1e-15) << c.a << " / " << c.b;
    }
}

TEST(ComplexArithmetic, MultipliesAndMeasures) {
    EXPECT_EQ(Multiply({1, 2}, {3, 4}), Complex(-5, 10));
    EXPECT_EQ(Multiply({0, 1}, {0, 1}), Complex(-1, 0));
    EXPECT_EQ(Magnitude({3, -4}), 5.0);
    // e^(i pi/4) squared is i to the last bit but one.
    const Complex i = Multiply(physics::complex_arithmetic::kEighthTurn,
                               physics::complex_arithmetic::kEighthTurn);
    EXPECT_NEAR(i.real(), 0.0, 1e-16);
    EXPECT_NEAR(i.imag(), 1.0, 3e-16);
}

// Where the parts span many orders, the ratio of the divisor's parts keeps
// the quotient accurate, as the C++ library's division is.
TEST(ComplexArithmetic, DividesWidelyScaledPartsAsTheLibraryDoes) {
    const Complex pairs[][2] = {{{1e150, 3e-150}, {2e-100, 5e120}},
                                {{-3.5e40, 2.25e41}, {7e39, -1e-30}},
                                {{1.0, 1.0}, {1e-300, 1e-300}}};
    for (const auto& [a, b] : pairs) {
        const Complex expected = a / b;
        const Complex q = Divide(a, b);
        EXPECT_NEAR(q.real(), expected.real(), 1e-15 * std::abs(expected)) << a << " / " << b;
        EXPECT_NEAR(q.imag(), expected.imag(), 1e-15 * std::abs(expected)) << a << " / " << b;
    }
}

}  // namespace

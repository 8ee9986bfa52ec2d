#pragma once

#include <gtest/gtest.h>

#include <cmath>

// Passes when actual rounds to the given number of significant digits as
// expected does: within half a unit of its last digit. Zero must be exact.
inline testing::AssertionResult MatchesToDigits(double actual, double expected, int digits) {
    if (expected == 0.0) {
        if (actual == 0.0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << actual << " is not 0";
    }
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(expected))) - digits + 1);
    // A hair above half a unit: the expected decimal is itself rounded.
    if (std::fabs(actual - expected) <= 0.500001 * unit) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(actual) << " differs from "
                                       << expected << " at " << digits << " significant digits";
}

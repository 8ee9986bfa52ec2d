#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

// Passes when both doubles have the same bits: unlike ==, tells 0.0 from
// -0.0 and matches a NaN only with the same NaN.
inline testing::AssertionResult SameBits(double actual, double expected) {
    if (std::bit_cast<std::uint64_t>(actual) == std::bit_cast<std::uint64_t>(expected)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << testing::PrintToString(actual) << " is not "
                                       << testing::PrintToString(expected) << " bit for bit";
}

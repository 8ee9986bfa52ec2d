#pragma once

#include <bit>
#include <cstdint>

// How many doubles lie between a and b, counted along their bit patterns
// (for two values of the same sign).
inline std::int64_t UlpsApart(double a, double b) {
    const auto x = std::bit_cast<std::int64_t>(a);
    const auto y = std::bit_cast<std::int64_t>(b);
    return x > y ? x - y : y - x;
}

#pragma once

#include <cstdint>
#include <optional>

// A positive value rounded to six significant digits by the next decimal
// digit of its exact value (5 or more rounds the magnitude up):
// significand × 10^(exponent − 5), with the significand in [100000, 999999]
// and the exponent that of the first digit.
struct SixDigits {
    std::uint32_t significand = 0;
    int exponent = 0;
    friend bool operator==(const SixDigits&, const SixDigits&) = default;
};

// From every digit of the exact decimal expansion: right for every finite
// positive double, and slow (big integers).
SixDigits ExactSixDigits(double magnitude);

// From one multiplication by a power of ten, for a finite positive double:
// the same result as ExactSixDigits, or nothing where the scaled value lies
// so near a half that its rounding error could decide the seventh digit
// (every exact tie among them).
bool QuickSixDigits(double magnitude, SixDigits& out);

inline std::optional<SixDigits> QuickSixDigits(double magnitude) {
    SixDigits out;
    if (!QuickSixDigits(magnitude, out)) return std::nullopt;
    return out;
}

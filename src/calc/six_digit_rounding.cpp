#include "calc/six_digit_rounding.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "calc/decimal_conversion.h"
#include "calc/powers_of_ten.h"
#include "numeric/bit_cast.h"

namespace {

constexpr std::uint32_t kSmallestSignificand = 100000;
constexpr std::uint32_t kSignificandLimit = 1000000;

// The scaled value y = magnitude × 10^(5 − e) comes from at most three
// roundings (a pre-scaling, the nearest double to the power, the product),
// each within a relative 2^-53, so |y − exact| < 4 × 2^-53 × 10^6 < 5e-10.
// A fraction within this distance of one half is left to the exact path.
constexpr double kDoubt = 0x1p-24;

// Below 10^-304 the power would overflow: an exact pre-scaling by 10^22
// keeps it in the table.
constexpr double kPreScale = 1e22;
constexpr int kPreScaleExponent = 22;

// floor(e2 × log10 2) for |e2| < 1650, as an integer product: the decimal
// exponent of 2^e2, and that of magnitude or one less.
int DecimalExponentEstimate(double magnitude) {
    const auto bits = BitCast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const int binary = biased != 0
                           ? biased - 1023
                           : std::bit_width(bits & ((std::uint64_t{1} << 52) - 1)) - 1 - 1074;
    return (binary * 78913) >> 18;
}

// magnitude × 10^(5 − exponent) to within the bound above, or 0 where the
// power lies outside the table.
double Scaled(double magnitude, int exponent) {
    int power = 5 - exponent;
    double value = magnitude;
    if (power > kLargestPowerOfTen) {
        value *= kPreScale;
        power -= kPreScaleExponent;
    }
    if (power < kSmallestPowerOfTen || power > kLargestPowerOfTen) return 0.0;
    return value * PowerOfTen(power);
}

}  // namespace

SixDigits ExactSixDigits(double magnitude) {
    const DecimalNumber exact = ExactDecimal(magnitude);
    const int count = static_cast<int>(exact.digits.size());
    SixDigits out{0, count - 1 + static_cast<int>(exact.exponent)};
    for (int i = 0; i < 6; ++i) {
        out.significand = out.significand * 10 +
                          static_cast<std::uint32_t>(i < count ? exact.digits[i] - '0' : 0);
    }
    if (count > 6 && exact.digits[6] >= '5') ++out.significand;
    if (out.significand == kSignificandLimit) {
        out.significand = kSmallestSignificand;
        ++out.exponent;
    }
    return out;
}

bool QuickSixDigits(double magnitude, SixDigits& out) {
    int exponent = DecimalExponentEstimate(magnitude);
    double scaled = Scaled(magnitude, exponent);
    // One step corrects the estimate; a scaled value on the wrong side of
    // 10^5 or 10^6 only through its rounding error rounds the same either
    // way (to 100000 with the larger exponent).
    if (scaled >= kSignificandLimit) {
        scaled = Scaled(magnitude, ++exponent);
    } else if (scaled < kSmallestSignificand) {
        scaled = Scaled(magnitude, --exponent);
    }
    if (!(scaled >= kSmallestSignificand && scaled < kSignificandLimit)) return false;

    const auto whole = static_cast<std::uint32_t>(scaled);
    const double fraction = scaled - whole;  // exact: both share the binade
    if (fraction > 0.5 - kDoubt && fraction < 0.5 + kDoubt) return false;
    out = {whole + (fraction > 0.5 ? 1u : 0u), exponent};
    if (out.significand == kSignificandLimit) {
        out.significand = kSmallestSignificand;
        ++out.exponent;
    }
    return true;
}

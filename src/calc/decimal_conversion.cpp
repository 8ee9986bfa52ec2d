#include "calc/decimal_conversion.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/big_unsigned.h"
#include "numeric/bit_cast.h"

namespace {

constexpr std::uint64_t kHidden = std::uint64_t{1} << 52;
constexpr int kLeastPlace = -1074;  // the place of the least subnormal

// Decimal exponents of the leading digit beyond which every value overflows
// (above 1e309) or rounds to zero (below 1e-326, under half the least
// subnormal); between them the exact integers stay small.
constexpr long kOverflowExponent = 309;
constexpr long kZeroExponent = -326;

// 10^0 to 10^22, every one exact in double.
constexpr int kExactPowers = 22;
constexpr double kPowersOf10[kExactPowers + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// quotient * 2^place with quotient of 55 or 56 bits, the rest of the exact
// value below its last bit when inexact, rounded to a double.
double RoundToDouble(std::uint64_t quotient, int place, bool inexact) {
    const int length = std::bit_width(quotient);
    const int lastPlace = std::max(length - 1 + place - 52, kLeastPlace);
    const int dropped = lastPlace - place;
    if (dropped > length) return 0.0;  // below half the least subnormal

    std::uint64_t significand = quotient >> dropped;
    const bool roundBit = (quotient >> (dropped - 1)) & 1;
    const bool sticky = inexact || (quotient & ((std::uint64_t{1} << (dropped - 1)) - 1)) != 0;
    if (roundBit && (sticky || (significand & 1))) ++significand;

    int resultPlace = lastPlace;
    if (significand == 2 * kHidden) {
        significand = kHidden;
        ++resultPlace;
    }
    if (significand < kHidden) return BitCast<double>(significand);  // subnormal
    const int biased = resultPlace + 52 + 1023;
    if (biased >= 2047) return std::numeric_limits<double>::infinity();
    return BitCast<double>((static_cast<std::uint64_t>(biased) << 52) | (significand - kHidden));
}

}  // namespace

DecimalNumber ExactDecimal(double magnitude) {
    const auto bits = BitCast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t significand = bits & (kHidden - 1);
    int place = kLeastPlace;
    if (biased != 0) {
        significand |= kHidden;
        place = biased - 1075;
    }

    // m * 2^e is an integer for e >= 0, and m * 5^-e * 10^e below.
    BigUnsigned integer(significand);
    DecimalNumber out;
    if (place >= 0) {
        integer.ShiftLeft(place);
    } else {
        integer.MultiplyByPowerOf5(-place);
        out.exponent = place;
    }

    // Nine digits at a time, lowest first; then the leading zeros of the
    // last group go and the trailing zeros of the number.
    std::string reversed;
    while (!integer.IsZero()) {
        std::uint32_t group = integer.DivideBy(1000000000);
        for (int i = 0; i < 9; ++i, group /= 10) reversed += static_cast<char>('0' + group % 10);
    }
    while (!reversed.empty() && reversed.back() == '0') reversed.pop_back();
    std::size_t low = 0;
    while (low < reversed.size() && reversed[low] == '0') ++low;
    out.exponent += static_cast<long>(low);
    out.digits.assign(reversed.rbegin(), reversed.rend() - static_cast<long>(low));
    return out;
}

bool QuickNearestDouble(std::uint64_t integer, long exponent, double& value) {
    // Both factors exact in double: the one IEEE operation rounds correctly.
    if (integer >= kHidden * 2 || exponent < -kExactPowers || exponent > kExactPowers) {
        return false;
    }
    const double power = kPowersOf10[exponent < 0 ? -exponent : exponent];
    const double exact = static_cast<double>(integer);
    value = exponent < 0 ? exact / power : exact * power;
    return true;
}

double NearestDouble(const DecimalNumber& number) {
    const std::string& digits = number.digits;
    const long exponent = number.exponent;
    if (digits.empty()) return 0.0;
    const long leading = exponent + static_cast<long>(digits.size()) - 1;
    if (leading > kOverflowExponent) return std::numeric_limits<double>::infinity();
    if (leading < kZeroExponent) return 0.0;

    constexpr std::size_t kWordDigits = 19;  // always below 2^64
    if (digits.size() <= kWordDigits) {
        std::uint64_t integer = 0;
        for (const char c : digits) integer = integer * 10 + static_cast<std::uint64_t>(c - '0');
        double quick;
        if (QuickNearestDouble(integer, exponent, quick)) return quick;
    }

    // value = numerator / denominator, both integers.
    BigUnsigned numerator;
    for (const char c : digits) numerator.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));

    BigUnsigned denominator(1);
    BigUnsigned& scaled = exponent >= 0 ? numerator : denominator;
    const int decimals = static_cast<int>(exponent >= 0 ? exponent : -exponent);
    scaled.MultiplyByPowerOf5(decimals);
    scaled.ShiftLeft(decimals);

    // value = (quotient + remainder / denominator) * 2^place, with a
    // quotient of 55 or 56 bits, by long division one bit at a time.
    const int place = numerator.BitLength() - denominator.BitLength() - 55;
    if (place > 0) {
        denominator.ShiftLeft(place);
    } else {
        numerator.ShiftLeft(-place);
    }
    std::uint64_t quotient = 0;
    denominator.ShiftLeft(55);
    for (int bit = 55; bit >= 0; --bit) {
        if (Compare(numerator, denominator) >= 0) {
            numerator.Subtract(denominator);
            quotient |= std::uint64_t{1} << bit;
        }
        denominator.ShiftRightOne();
    }
    return RoundToDouble(quotient, place, !numerator.IsZero());
}

#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <system_error>

namespace {

constexpr int kSignificant = 6;

// Scientific digits of |value| as "d.ddd...e±x"; to_chars is exact and
// locale-free at any precision.
std::string_view ScientificDigits(double magnitude, int precision, char* first, char* last) {
    const auto result =
        std::to_chars(first, last, magnitude, std::chars_format::scientific, precision);
    return {first, static_cast<std::size_t>(result.ptr - first)};
}

// The first seven significant digits of the exact |value|, truncated, and the
// decimal exponent of the first one.
struct LeadingDigits {
    std::array<int, kSignificant + 1> digits;
    int exponent;
};

bool ReadLeading(std::string_view text, LeadingDigits& out) {
    // text: d.dddd...e±x with at least seven digits.
    out.digits[0] = text[0] - '0';
    for (int i = 1; i <= kSignificant; ++i) out.digits[i] = text[i + 1] - '0';
    const std::size_t e = text.find('e');
    int exponent = 0;
    const char* start = text.data() + e + 1;
    if (*start == '+') ++start;
    std::from_chars(start, text.data() + text.size(), exponent);
    out.exponent = exponent;
    // If every digit after the seventh is zero, rounding at this precision
    // may have carried into the seventh: the caller must look further.
    for (std::size_t i = kSignificant + 2; i < e; ++i) {
        if (text[i] != '0') return true;
    }
    return false;
}

// Digits after the point that write |value| exactly in scientific form:
// value = odd * 2^low ends at the decimal place 10^low when low < 0.
int ExactPrecision(double magnitude, int decimalExponent) {
    int binaryExponent = 0;
    const double fraction = std::frexp(magnitude, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int low = binaryExponent - 53 + std::countr_zero(mantissa);
    // One more than the leading digit's exponent in case rounding raised it.
    return std::max(kSignificant, decimalExponent + 1 - std::min(low, 0));
}

LeadingDigits Leading(double magnitude) {
    LeadingDigits out{};
    // Seventeen digits settle almost every value.
    std::array<char, 32> quick;
    if (ReadLeading(ScientificDigits(magnitude, 16, quick.data(), quick.data() + quick.size()),
                    out)) {
        return out;
    }
    // At most 767 digits, and to_chars writes them all without rounding.
    std::array<char, 800> exact;
    const int precision = ExactPrecision(magnitude, out.exponent);
    ReadLeading(ScientificDigits(magnitude, precision, exact.data(), exact.data() + exact.size()),
                out);
    return out;
}

void AppendExponent(std::string& text, int exponent) {
    text += 'e';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    std::array<char, 8> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
    const auto length = static_cast<std::size_t>(result.ptr - buffer.data());
    if (length < 3) text.append(3 - length, '0');
    text.append(buffer.data(), length);
}

}  // namespace

std::string FormatNumber(double value) {
    if (std::isnan(value)) return "nan";
    std::string text;
    if (std::signbit(value)) text += '-';
    if (std::isinf(value)) return text + "inf";
    if (value == 0.0) return text + "0";

    LeadingDigits lead = Leading(std::fabs(value));
    std::array<int, kSignificant> digits;
    for (int i = 0; i < kSignificant; ++i) digits[i] = lead.digits[i];
    int exponent = lead.exponent;
    if (lead.digits[kSignificant] >= 5) {
        int i = kSignificant - 1;
        while (i >= 0 && digits[i] == 9) digits[i--] = 0;
        if (i >= 0) {
            ++digits[i];
        } else {
            digits[0] = 1;
            ++exponent;
        }
    }
    int count = kSignificant;
    while (count > 1 && digits[count - 1] == 0) --count;

    if (exponent < -4 || exponent >= kSignificant) {
        text += static_cast<char>('0' + digits[0]);
        if (count > 1) {
            text += '.';
            for (int i = 1; i < count; ++i) text += static_cast<char>('0' + digits[i]);
        }
        AppendExponent(text, exponent);
        return text;
    }
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        for (int i = 0; i < count; ++i) text += static_cast<char>('0' + digits[i]);
        return text;
    }
    for (int i = 0; i <= exponent; ++i) {
        text += static_cast<char>('0' + (i < count ? digits[i] : 0));
    }
    if (count > exponent + 1) {
        text += '.';
        for (int i = exponent + 1; i < count; ++i) text += static_cast<char>('0' + digits[i]);
    }
    return text;
}

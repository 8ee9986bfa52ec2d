#include "calc/number_text.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "calc/decimal_conversion.h"

namespace {

constexpr int kSignificant = 6;

// The first seven significant digits of the exact |value|, truncated, and the
// decimal exponent of the first one.
struct LeadingDigits {
    std::array<int, kSignificant + 1> digits;
    int exponent;
};

LeadingDigits Leading(double magnitude) {
    const DecimalNumber exact = ExactDecimal(magnitude);
    LeadingDigits out{};
    const int count = static_cast<int>(exact.digits.size());
    for (int i = 0; i <= kSignificant && i < count; ++i) out.digits[i] = exact.digits[i] - '0';
    out.exponent = count - 1 + static_cast<int>(exact.exponent);
    return out;
}

void AppendExponent(std::string& text, int exponent) {
    text += 'e';
    text += exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    text += static_cast<char>('0' + magnitude / 100);
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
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

#include "calc/number_text.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "calc/six_digit_rounding.h"

namespace {

constexpr int kSignificant = 6;

// The "%g" layout of six rounded digits, without trailing zeros.
void Layout(bool negative, SixDigits rounded, std::string& out) {
    char digits[kSignificant];
    std::uint32_t rest = rounded.significand;
    for (int i = kSignificant - 1; i >= 0; --i, rest /= 10) {
        digits[i] = static_cast<char>('0' + rest % 10);
    }
    int count = kSignificant;
    while (count > 1 && digits[count - 1] == '0') --count;
    const int exponent = rounded.exponent;

    // At most "-0.000" + six digits, or "-d." + five digits + "e-308".
    char text[16];
    int length = 0;
    if (negative) text[length++] = '-';
    if (exponent < -4 || exponent >= kSignificant) {
        text[length++] = digits[0];
        if (count > 1) {
            text[length++] = '.';
            for (int i = 1; i < count; ++i) text[length++] = digits[i];
        }
        const int magnitude = exponent < 0 ? -exponent : exponent;
        text[length++] = 'e';
        text[length++] = exponent < 0 ? '-' : '+';
        text[length++] = static_cast<char>('0' + magnitude / 100);
        text[length++] = static_cast<char>('0' + magnitude / 10 % 10);
        text[length++] = static_cast<char>('0' + magnitude % 10);
    } else if (exponent < 0) {
        text[length++] = '0';
        text[length++] = '.';
        for (int i = exponent + 1; i < 0; ++i) text[length++] = '0';
        for (int i = 0; i < count; ++i) text[length++] = digits[i];
    } else {
        for (int i = 0; i <= exponent; ++i) text[length++] = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            text[length++] = '.';
            for (int i = exponent + 1; i < count; ++i) text[length++] = digits[i];
        }
    }
    out.assign(text, static_cast<std::string::size_type>(length));
}

}  // namespace

void FormatNumberInto(double value, std::string& out) {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        out.assign("nan");
    } else if (std::isinf(value)) {
        out.assign(negative ? "-inf" : "inf");
    } else if (value == 0.0) {
        out.assign(negative ? "-0" : "0");
    } else {
        const double magnitude = std::fabs(value);
        SixDigits rounded;
        if (!QuickSixDigits(magnitude, rounded)) rounded = ExactSixDigits(magnitude);
        Layout(negative, rounded, out);
    }
}

std::string FormatNumber(double value) {
    std::string out;
    FormatNumberInto(value, out);
    return out;
}

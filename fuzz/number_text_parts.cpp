#include "number_text_parts.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::size_t kMaxDigits = 6;

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool PlainForm(int exponent) { return exponent >= -4 && exponent < 6; }

}  // namespace

std::optional<NumberTextParts> ParseNumberText(std::string_view text) {
    NumberTextParts parts;
    if (!text.empty() && text.front() == '-') {
        parts.negative = true;
        text.remove_prefix(1);
    }
    if (text == "0") {
        parts.digits = "0";
        return parts;
    }

    const std::size_t e = text.find('e');
    const std::string_view mantissa = text.substr(0, e);
    const std::string_view integer = mantissa.substr(0, mantissa.find('.'));
    std::string_view fraction;
    if (integer.size() < mantissa.size()) {
        fraction = mantissa.substr(integer.size() + 1);
        if (!AllDigits(fraction) || fraction.back() == '0') return std::nullopt;
    }
    if (!AllDigits(integer)) return std::nullopt;

    if (e != std::string_view::npos) {
        const std::string_view exponent = text.substr(e + 1);
        if (integer.size() != 1 || integer[0] == '0') return std::nullopt;
        if (exponent.size() != 4 || (exponent[0] != '+' && exponent[0] != '-') ||
            !AllDigits(exponent.substr(1))) {
            return std::nullopt;
        }
        const int magnitude =
            (exponent[1] - '0') * 100 + (exponent[2] - '0') * 10 + (exponent[3] - '0');
        parts.exponent = exponent[0] == '-' ? -magnitude : magnitude;
        if (PlainForm(parts.exponent)) return std::nullopt;
        parts.digits = std::string(integer) + std::string(fraction);
    } else if (integer == "0") {
        // 0.000ddd: the first nonzero digit after the point leads.
        const std::size_t lead = fraction.find_first_not_of('0');
        if (lead == std::string_view::npos) return std::nullopt;
        parts.digits = fraction.substr(lead);
        parts.exponent = -static_cast<int>(lead) - 1;
        if (!PlainForm(parts.exponent)) return std::nullopt;
    } else {
        if (integer[0] == '0') return std::nullopt;
        parts.exponent = static_cast<int>(integer.size()) - 1;
        if (!PlainForm(parts.exponent)) return std::nullopt;
        parts.digits = std::string(integer) + std::string(fraction);
        // Zeros that fill the integer part up to the point are not significant.
        if (fraction.empty()) parts.digits.erase(parts.digits.find_last_not_of('0') + 1);
    }
    if (parts.digits.size() > kMaxDigits) return std::nullopt;
    return parts;
}

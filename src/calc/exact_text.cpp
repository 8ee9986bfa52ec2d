#include "calc/exact_text.h"

#include <charconv>
#include <optional>

#include "calc/number_reading.h"

#if defined(__EMSCRIPTEN__)
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#endif

namespace {

#if defined(__EMSCRIPTEN__)

// Emscripten's C++ library has no floating-point std::to_chars. The same
// text is made from printf and strtod, both correctly rounded there: the
// fewest significant digits that read back as the value (of a length, the
// nearest such number; printf's %.*e gives the nearest, and its neighbours
// in the last digit are tried where the nearest falls just outside), laid
// out as to_chars lays out its shortest form: plain or scientific, whichever
// is shorter, plain on a tie, and of the plain texts of that length the
// nearest.
template <typename T>
bool ReadsBackAs(const char* text, T value) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return std::strtof(text, nullptr) == value;
    } else {
        return std::strtod(text, nullptr) == value;
    }
}

// The digits (no leading or trailing zero) and the decimal exponent of the
// first digit of the shortest text that reads back as value > 0.
template <typename T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
    // At 17 digits (9 for a float) the nearest text always reads back.
    char text[48];
    for (int precision = 0;; ++precision) {
        std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(value));
        char* end = nullptr;
        long long mantissa = std::strtoll(text, &end, 10);  // the digit before the point
        const char* after = end;
        if (*after == '.') ++after;
        while (*after >= '0' && *after <= '9') mantissa = mantissa * 10 + (*after++ - '0');
        const int scale = std::atoi(after + 1) - precision;  // of the last digit
        // Below a power of ten the neighbour has one more nine: 1.00 -> 0.999.
        const bool tenPower =
            std::to_string(mantissa).find_first_not_of('0', 1) == std::string::npos;
        const std::pair<long long, int> candidates[] = {
            {mantissa, scale},
            tenPower ? std::pair{mantissa * 10 - 1, scale - 1} : std::pair{mantissa - 1, scale},
            {mantissa + 1, scale}};
        for (const auto& [candidate, last] : candidates) {
            std::snprintf(text, sizeof text, "%llde%d", candidate, last);
            if (!ReadsBackAs(text, value)) continue;
            digits = std::to_string(candidate);
            exponent = last + static_cast<int>(digits.size()) - 1;
            while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
            return;
        }
    }
}

template <typename T>
std::string Shortest(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    ShortestDigits(std::fabs(value), digits, exponent);
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    char power[8];
    std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    scientific += power;

    std::string plain;
    if (exponent < 0) {
        plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (count <= exponent + 1) {
        // An integer: of the texts of this length that read back, to_chars
        // writes the nearest, which is the value's own digits.
        char whole[320];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
        plain = whole;
    } else {
        plain = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
                digits.substr(static_cast<std::size_t>(exponent) + 1);
    }
    return sign + (plain.size() <= scientific.size() ? plain : scientific);
}

#else

template <typename T>
std::string Shortest(T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

#endif

}  // namespace

std::string ExactFloatText(float value) {
    // The reading goes through double first; should the shortest float text
    // round differently that way, the double's own text is exact.
    std::string text = Shortest(value);
    if (ReadNumber(text) != std::optional<float>(value))
        text = Shortest(static_cast<double>(value));
    return text;
}

std::string ShortestText(double value) { return Shortest(value); }

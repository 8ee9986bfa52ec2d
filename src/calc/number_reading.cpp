#include "calc/number_reading.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "calc/decimal_conversion.h"

namespace {

// Halfway between the largest float and 2^128: from here a double rounds to
// infinity in single precision.
constexpr double kFloatOverflow = 0x1.ffffffp+127;

// The exponent is kept far beyond any double's range but within int.
constexpr int kExponentCap = 100000;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The bytes the field buffer holds (kFieldBytes, in code page 936), or nothing when a character
// outside ASCII starts inside it: such a character (two bytes in code page 936) is neither blank
// nor part of a number, so the text cannot be one. A NUL ends the text as it ends the C string.
std::optional<std::string_view> FieldBytes(std::string_view text) {
    std::size_t length = 0;
    while (length < text.size() && length < kFieldBytes) {
        const auto byte = static_cast<unsigned char>(text[length]);
        if (byte == 0) break;
        if (byte >= 0x80) return std::nullopt;
        ++length;
    }
    return text.substr(0, length);
}

// The decimal number at the start of text, as the C runtime's conversion
// takes it, with the text after it.
struct Scanned {
    double value;
    std::string_view rest;
};

std::optional<Scanned> ScanNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos])) ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The significant digits (as an integer while at most 19 of them), and
    // the decimal exponent of the last one.
    constexpr int kWordDigits = 19;  // always below 2^64
    const std::size_t mantissa = pos;
    std::uint64_t integer = 0;
    int significant = 0;
    long exponent = 0;
    int digitCount = 0;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            ++digitCount;
            if (significant > 0 || c != '0') {
                if (++significant <= kWordDigits) integer = integer * 10 + (c - '0');
            }
            if (point) --exponent;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digitCount == 0) return std::nullopt;
    const std::string_view mantissaText = text.substr(mantissa, pos - mantissa);

    if (pos < text.size() &&
        (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        std::size_t probe = pos + 1;
        bool exponentNegative = false;
        if (probe < text.size() && (text[probe] == '+' || text[probe] == '-')) {
            exponentNegative = text[probe] == '-';
            ++probe;
        }
        if (probe < text.size() && IsDigit(text[probe])) {
            long written = 0;
            for (; probe < text.size() && IsDigit(text[probe]); ++probe) {
                if (written < kExponentCap) written = written * 10 + (text[probe] - '0');
            }
            exponent += exponentNegative ? -written : written;
            pos = probe;
        }
    }

    double value;
    if (significant > kWordDigits || !QuickNearestDouble(integer, exponent, value)) {
        std::string digits;
        for (const char c : mantissaText) {
            if (IsDigit(c) && (!digits.empty() || c != '0')) digits += c;
        }
        value = NearestDouble({std::move(digits), exponent});
    }
    return Scanned{negative ? -value : value, text.substr(pos)};
}

float ToSingle(double value) {
    if (std::fabs(value) >= kFloatOverflow) {
        const float infinity = std::numeric_limits<float>::infinity();
        return std::signbit(value) ? -infinity : infinity;
    }
    return static_cast<float>(value);
}

}  // namespace

std::optional<float> ReadNumber(std::string_view text) {
    const auto field = FieldBytes(text);
    if (!field) return std::nullopt;

    std::string_view rest = *field;
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    const bool writtenWithZero = !rest.empty() && rest.front() == '0';

    const auto scanned = ScanNumber(rest);
    if (!scanned) return std::nullopt;
    if (scanned->value == 0.0 && !writtenWithZero) return std::nullopt;

    rest = scanned->rest;
    while (!rest.empty() && IsBlank(rest.front())) rest.remove_prefix(1);
    if (!rest.empty()) return std::nullopt;

    // Too small for single precision is plain zero, whatever the sign: a
    // negative zero would be written back as "-0", which does not read.
    const float value = ToSingle(scanned->value);
    return value == 0.0f ? 0.0f : value;
}

bool FitsField(std::string_view text) {
    std::size_t bytes = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A UTF-8 lead byte starts a character of two bytes in code page 936;
        // continuation bytes add nothing.
        if (byte < 0x80) {
            ++bytes;
        } else if (byte >= 0xC0) {
            bytes += 2;
        }
    }
    return bytes <= kFieldBytes;
}

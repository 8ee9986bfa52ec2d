#include "calc/decimal_conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// glibc prints every digit of a double exactly and reads decimal text
// correctly rounded; in the C locale it is the independent reference here.

std::string Join(const DecimalNumber& n) { return n.digits + "e" + std::to_string(n.exponent); }

// The exact decimal of magnitude as glibc prints it, in the same form.
std::string Reference(double magnitude) {
    std::vector<char> buffer(1200);
    std::snprintf(buffer.data(), buffer.size(), "%.800e", magnitude);
    std::string text(buffer.data());
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    long exponent = std::strtol(text.c_str() + e + 1, nullptr, 10) - (static_cast<long>(e) - 2);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return digits + "e" + std::to_string(exponent);
}

TEST(ExactDecimal, WritesEveryDigit) {
    EXPECT_EQ(Join(ExactDecimal(1.0)), "1e0");
    EXPECT_EQ(Join(ExactDecimal(0.5)), "5e-1");
    EXPECT_EQ(Join(ExactDecimal(1000.0)), "1e3");
    EXPECT_EQ(Join(ExactDecimal(0.1)),
              "1000000000000000055511151231257827021181583404541015625e-55");
    EXPECT_EQ(Join(ExactDecimal(1e23)), "99999999999999991611392e0");
    // 2^-1074 = 5^1074 / 10^1074, of 751 digits.
    const DecimalNumber least = ExactDecimal(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(least.digits.size(), 751u);
    EXPECT_EQ(least.digits.substr(0, 18), "494065645841246544");
    EXPECT_EQ(least.exponent, -1074);
}

TEST(ExactDecimal, AgreesWithTheCLibraryOnEveryKindOfDouble) {
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 4000; ++i) {
        const double value = std::bit_cast<double>(random() >> 1);
        if (!std::isfinite(value) || value == 0) continue;
        ASSERT_EQ(Join(ExactDecimal(value)), Reference(value)) << std::hexfloat << value;
    }
    for (const double value : {std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::min(), 0x1.fffffffffffffp-1023}) {
        EXPECT_EQ(Join(ExactDecimal(value)), Reference(value)) << std::hexfloat << value;
    }
}

double Nearest(const char* digits, long exponent) { return NearestDouble({digits, exponent}); }

TEST(NearestDouble, RoundsTiesToEvenAndKeepsTheEnds) {
    // 2^53 + 1 and 2^53 + 3 lie halfway between doubles.
    EXPECT_EQ(Nearest("9007199254740993", 0), 0x1p53);
    EXPECT_EQ(Nearest("9007199254740995", 0), 0x1p53 + 4);
    // Beyond the exact powers of ten.
    EXPECT_EQ(Nearest("1", 23), 1e23);
    EXPECT_EQ(Nearest("17976931348623157", 292), std::numeric_limits<double>::max());
    EXPECT_EQ(Nearest("17976931348623159", 292), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Nearest("1", 400), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Nearest("5", -324), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(Nearest("2", -324), 0.0);
    EXPECT_EQ(Nearest("3", -324), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(Nearest("1", -400), 0.0);
    EXPECT_EQ(Nearest("", 0), 0.0);
}

TEST(NearestDouble, AgreesWithTheCLibrary) {
    std::mt19937_64 random(7);
    char text[1300];
    const auto check = [&](const char* written) {
        // "d.ddde±x" as digits and the exponent of the last one.
        std::string mantissa(written, std::strchr(written, 'e'));
        const std::size_t point = mantissa.find('.');
        long exponent = std::strtol(written + mantissa.size() + 1, nullptr, 10);
        if (point != std::string::npos) {
            exponent -= static_cast<long>(mantissa.size() - point - 1);
            mantissa.erase(point, 1);
        }
        mantissa.erase(0, std::min(mantissa.find_first_not_of('0'), mantissa.size()));
        while (!mantissa.empty() && mantissa.back() == '0') {
            mantissa.pop_back();
            ++exponent;
        }
        const DecimalNumber read{mantissa, exponent};
        const double expected = std::strtod(written, nullptr);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(NearestDouble(read)),
                  std::bit_cast<std::uint64_t>(expected))
            << written;
    };
    // Short texts near doubles of every size.
    for (int i = 0; i < 8000; ++i) {
        const double value = std::bit_cast<double>(random() >> 1);
        if (!std::isfinite(value)) continue;
        std::snprintf(text, sizeof text, "%.*e", static_cast<int>(random() % 25), value);
        check(text);
    }
    // Texts of typed length (up to 17 digits) around the exact powers of ten,
    // where few digits take the one-operation way and more do not.
    for (int i = 0; i < 20000; ++i) {
        const double value = std::ldexp(static_cast<double>(random() >> 11), -53) *
                             std::pow(10.0, static_cast<int>(random() % 50) - 25);
        std::snprintf(text, sizeof text, "%.*e", static_cast<int>(random() % 17), value);
        check(text);
    }
    // Exact midpoints to the successor, where only the last digit decides:
    // mostly of moderate size, whose texts stay short, and some subnormal.
    const auto midpoint = [&](double value) {
        const long double half =
            (static_cast<long double>(value) + std::nextafter(value, INFINITY)) / 2;
        std::snprintf(text, sizeof text, "%.800Le", half);
        check(text);
    };
    for (int i = 0; i < 2000; ++i) {
        midpoint(std::ldexp(1.0 + std::ldexp(static_cast<double>(random() >> 12), -52),
                            static_cast<int>(random() % 200) - 100));
    }
    for (int i = 0; i < 40; ++i) {
        midpoint(std::bit_cast<double>(random() >> 12));  // below 2^-1022
    }
}

}  // namespace

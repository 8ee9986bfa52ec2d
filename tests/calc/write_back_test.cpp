#include "calc/write_back.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calc/number_reading.h"
#include "calc/number_text.h"

namespace {

// Every text the shortcut takes must be the window's own write-back.
void ExpectFormatNumberAgrees(const std::string& text) {
    const auto value = ReadNumber(text);
    ASSERT_TRUE(value.has_value()) << text;
    const std::string formatted = FormatNumber(*value);
    EXPECT_EQ(WriteBackText(text, *value), formatted) << text;
    if (IsOwnWriteBack(text)) {
        EXPECT_EQ(formatted, text);
    }
}

TEST(WriteBack, TakesExactlyThePlainSixDigitTexts) {
    const struct {
        const char* text;
        bool own;
    } cases[] = {
        {"0", true},           {"10", true},        {"0.5", true},
        {"13.9", true},        {"999999", true},    {"0.0001", true},
        {"0.000123456", true}, {"1000000", false},  // %g writes 1e+006
        {"0.00001", false},                         // 1e-005
        {"1234567", false},    {"1.234567", false}, {"13.90", false},
        {"10.", false},        {".5", false},       {"05", false},
        {"0.0", false},        {"00", false},       {"+1", false},
        {"-1", false},         {" 1", false},       {"1 ", false},
        {"1e2", false},        {"1D1", false},      {"", false},
        {"0.", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsOwnWriteBack(c.text), c.own) << c.text;
}

TEST(WriteBack, AgreesWithFormatNumberOnAllShortTexts) {
    // Up to three significant digits at every exponent %g writes plainly,
    // with and without the shortcut's conditions.
    for (int digits = 1; digits < 1000; ++digits) {
        const std::string d = std::to_string(digits);
        for (int shift = -6; shift <= 6; ++shift) {
            std::string text;
            if (shift >= 0) {
                text = d + std::string(static_cast<std::size_t>(shift), '0');
            } else if (static_cast<int>(d.size()) + shift > 0) {
                const auto point = d.size() - static_cast<std::size_t>(-shift);
                text = d.substr(0, point);
                text += '.';
                text += d.substr(point);
            } else {
                text = "0.";
                text.append(static_cast<std::size_t>(-shift) - d.size(), '0');
                text += d;
            }
            ExpectFormatNumberAgrees(text);
        }
    }
}

TEST(WriteBack, AgreesWithFormatNumberOnSixDigitTexts) {
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> digits(100000, 999999);
    std::uniform_int_distribution<int> point(0, 9);
    for (int i = 0; i < 200000; ++i) {
        const std::string d = std::to_string(digits(random));
        const int at = point(random);
        std::string text;
        if (at <= 5) {
            text = d.substr(0, static_cast<std::size_t>(at) + 1);
            text += '.';
            text += d.substr(static_cast<std::size_t>(at) + 1);
        } else {
            text = "0.";
            text.append(static_cast<std::size_t>(at - 6), '0');
            text += d;
        }
        ExpectFormatNumberAgrees(text);
    }
}

}  // namespace

#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a six-digit "%g" text of a finite value says.
struct NumberTextParts {
    bool negative = false;
    std::string digits;  // significant digits, no trailing zero; "0" for zero
    int exponent = 0;    // decimal exponent of the first digit
};

// The parts of text, or nothing when it is not laid out as such a text: at
// most six significant digits, no trailing zero after a point and no trailing
// point, the plain form for exponents -4 to 5 and otherwise d.ddddde±xxx with
// a sign and three exponent digits.
std::optional<NumberTextParts> ParseNumberText(std::string_view text);

#pragma once

#include <string>

// "%g" text of a value: six significant digits, rounded by the next decimal
// digit of the exact value (5 or more rounds the magnitude up), trailing zeros
// removed, exponent form with a sign and three digits. Locale-independent.
std::string FormatNumber(double value);

// The same into out, whose storage is reused.
void FormatNumberInto(double value, std::string& out);

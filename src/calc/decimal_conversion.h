#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Exact conversions between doubles and decimal digits, with no help from
// the C library, so that every platform gives the same digits and values.

// value = digits * 10^exponent, digits an integer without leading zeros.
struct DecimalNumber {
    std::string digits;
    long exponent = 0;
};

// Every digit of a finite positive double, without trailing zeros.
DecimalNumber ExactDecimal(double magnitude);

// The double nearest to the number, ties to even, with gradual underflow and
// overflow to infinity: what a correctly rounding conversion gives.
double NearestDouble(const DecimalNumber& number);

// NearestDouble of integer * 10^exponent into value where one IEEE operation
// gives it (an integer below 2^53 and |exponent| <= 22: both factors exact);
// false otherwise. Typed numbers nearly always take this way.
bool QuickNearestDouble(std::uint64_t integer, long exponent, double& value);

#pragma once

// The doubles nearest to the powers of ten from 10^-304 to 10^308, every one
// a normal double.
constexpr int kSmallestPowerOfTen = -304;
constexpr int kLargestPowerOfTen = 308;
constexpr int kPowersOfTenCount = kLargestPowerOfTen - kSmallestPowerOfTen + 1;

extern const double kPowersOfTen[kPowersOfTenCount];

// The double nearest to 10^exponent, for an exponent within the bounds above.
inline double PowerOfTen(int exponent) { return kPowersOfTen[exponent - kSmallestPowerOfTen]; }

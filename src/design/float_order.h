#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Non-negative floats in the order of their values: the bit patterns of
// such floats increase with the value, so a position is just the pattern.
std::uint32_t FloatPosition(float value);  // value >= 0, not NaN
float FloatAtPosition(std::uint32_t position);

float NextFloatUp(float value);
float NextFloatDown(float value);

// The least float not below the exact value.
float RoundUpToFloat(double value);

// The least float in [lo, hi] (0 <= lo <= hi) where a condition holds that,
// along the floats, is false up to some point and true from there; nothing
// when it does not hold at hi.
std::optional<float> LeastFloatWhere(float lo, float hi, const std::function<bool(float)>& holds);

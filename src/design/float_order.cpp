#include "design/float_order.h"

#include <cmath>
#include <limits>

#include "numeric/bit_cast.h"

std::uint32_t FloatPosition(float value) {
    // +0 and -0 share position 0.
    return BitCast<std::uint32_t>(value == 0 ? 0.0f : value);
}

float FloatAtPosition(std::uint32_t position) { return BitCast<float>(position); }

float NextFloatUp(float value) {
    return std::nextafter(value, std::numeric_limits<float>::infinity());
}

float NextFloatDown(float value) {
    return std::nextafter(value, -std::numeric_limits<float>::infinity());
}

float RoundUpToFloat(double value) {
    const float nearest = static_cast<float>(value);
    return nearest < value ? NextFloatUp(nearest) : nearest;
}

std::optional<float> LeastFloatWhere(float lo, float hi, const std::function<bool(float)>& holds) {
    if (!holds(hi)) return std::nullopt;
    if (holds(lo)) return lo;
    std::uint32_t no = FloatPosition(lo);
    std::uint32_t yes = FloatPosition(hi);
    while (yes - no > 1) {
        const std::uint32_t mid = no + (yes - no) / 2;
        (holds(FloatAtPosition(mid)) ? yes : no) = mid;
    }
    return FloatAtPosition(yes);
}

#include "design/log_ticks.h"

#include <cmath>
#include <initializer_list>

#include "calc/number_text.h"

namespace {

constexpr std::size_t kMostTicks = 12;
constexpr std::size_t kFewestTicks = 3;

// m·10^e for each mantissa m within [low, high], every stride-th decade.
std::vector<double> Values(double low, double high, std::initializer_list<int> mantissas,
                           int stride = 1) {
    std::vector<double> values;
    const int first = static_cast<int>(std::floor(std::log10(low)));
    const int last = static_cast<int>(std::ceil(std::log10(high)));
    // Decimal values such as 2e-3 are not exact in binary; a hair of room
    // keeps an end that is meant to be a tick.
    const double from = low * (1 - 1e-12);
    const double to = high * (1 + 1e-12);
    for (int e = first; e <= last; ++e) {
        if ((e - first) % stride != 0) continue;
        const double decade = std::pow(10.0, e);
        for (const int m : mantissas) {
            const double v = m * decade;
            if (v >= from && v <= to) values.push_back(v);
        }
    }
    return values;
}

}  // namespace

std::vector<AxisTick> LogAxisTicks(double low, double high) {
    std::vector<double> values = Values(low, high, {1, 2, 5});
    if (values.size() < kFewestTicks) {
        values = Values(low, high, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    } else if (values.size() > kMostTicks) {
        for (int stride = 1;; ++stride) {
            values = Values(low, high, {1}, stride);
            if (values.size() <= kMostTicks) break;
        }
    }
    std::vector<AxisTick> ticks;
    for (const double v : values) ticks.push_back({v, FormatNumber(v)});
    return ticks;
}

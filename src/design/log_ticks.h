#pragma once

#include <string>
#include <vector>

struct AxisTick {
    double value;
    std::string label;  // as the window shows numbers ("%g", six digits)
};

// The labelled values of a logarithmic axis from low to high (both > 0),
// labelled as the window shows numbers:
// 1, 2 and 5 times the powers of ten where they give at most twelve labels;
// every digit where they give fewer than three; past that, the powers of ten
// alone, every second or further one where the decades are many.
std::vector<AxisTick> LogAxisTicks(double low, double high);

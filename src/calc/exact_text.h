#pragma once

#include <string>

// The shortest text that the calculator's reading (ReadNumber) turns back
// into exactly this float.
std::string ExactFloatText(float value);

// The shortest text that reads back as exactly this double.
std::string ShortestText(double value);

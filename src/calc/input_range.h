#pragma once

#include <string>

// The accepted span of one input, in single precision, both ends included.
struct InputRange {
    float min;
    float max;
    bool Contains(float value) const { return min <= value && value <= max; }
};

inline constexpr InputRange kRangeLength{0.01f, 100.0f};
inline constexpr InputRange kRangeDiameter{0.1f, 50.0f};
inline constexpr InputRange kRangeWire{0.01f, 3.0f};
inline constexpr InputRange kRangeTurns{0.1f, 100.0f};
inline constexpr InputRange kRangeFrequency{0.0f, 1000.0f};

inline constexpr const char* kNotANumberMessage = "请键入一个数。";

// "“请填入一个在%1和%2之间的数字。”" with both limits as number texts.
std::string RangeMessage(const InputRange& range);

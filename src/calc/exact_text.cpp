#include "calc/exact_text.h"

#include <charconv>
#include <optional>

#include "calc/number_reading.h"

namespace {

template <typename T>
std::string Shortest(T value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string ExactFloatText(float value) {
    // The reading goes through double first; should the shortest float text
    // round differently that way, the double's own text is exact.
    std::string text = Shortest(value);
    if (ReadNumber(text) != std::optional<float>(value))
        text = Shortest(static_cast<double>(value));
    return text;
}

std::string ShortestText(double value) { return Shortest(value); }

#pragma once

#include <array>
#include <string_view>

// The fields a record gains, in their order; an input field of one of these
// names is replaced, so a batch's output read again gives the same output.
inline constexpr std::array<std::string_view, 6> kResultNames{
    "inductance", "capacitance", "q", "resonance", "above_resonance", "tuning_capacitance"};

inline constexpr std::array<std::string_view, 3> kCsvErrorNames{"error_field", "error_kind",
                                                                "error_message"};
inline constexpr std::array<std::string_view, 2> kJsonExtraNames{"values", "error"};

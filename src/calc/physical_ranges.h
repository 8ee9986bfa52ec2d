#pragma once

#include <array>
#include <cstddef>

#include "calc/coil_input_reading.h"
#include "calc/coil_inputs.h"

// Which spans the inputs are read in: the calculator window's (kCoilInputFacts),
// or the physical model's, wide enough for any coil that can be wound.
enum class RangeSet { Classic, Physical };

// The physical model's spans, by CoilField: L, D and d in mm, f in MHz.
inline constexpr std::array<InputRange, 5> kPhysicalRanges{{
    {0.01f, 10000.0f},  // L
    {0.1f, 2000.0f},    // D
    {0.1f, 100000.0f},  // N
    {0.005f, 100.0f},   // d
    {0.0f, 100000.0f},  // f
}};

constexpr const InputRange& RangeOf(CoilField field, RangeSet set) {
    return set == RangeSet::Classic ? RangeOf(field)
                                    : kPhysicalRanges[static_cast<std::size_t>(field)];
}

// Why a coil read within the physical spans cannot be wound.
enum class WindingRefusal {
    None,
    WireAsThickAsCoil,  // d >= D
    TurnsDoNotFit,      // L < N·d, as the window's TurnsFit
};

// The wire is tested first: a wire as thick as the coil is no coil at all.
WindingRefusal RefusalOf(const CoilInputs& in);

// The five texts in kReadingOrder within the spans of the set; the first
// failure wins, with the window's messages and the set's limits.
CoilInputReading ReadCoilInputsIn(const CoilInputTexts& texts, RangeSet set);

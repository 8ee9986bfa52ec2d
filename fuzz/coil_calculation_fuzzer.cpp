// The calculation on arbitrary coils within the accepted input ranges.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "c_library.h"
#include "calc/coil_calculation.h"
#include "calc/input_range.h"
#include "fuzz_check.h"
#include "number_text_parts.h"

namespace {

// Every float of the range can come out: the bit patterns of the
// non-negative floats are consecutive.
float FloatIn(FuzzedDataProvider& in, const InputRange& range) {
    return std::bit_cast<float>(in.ConsumeIntegralInRange(std::bit_cast<std::uint32_t>(range.min),
                                                          std::bit_cast<std::uint32_t>(range.max)));
}

std::string Describe(const CoilInputs& coil) {
    return "L=" + CPrint("%a", coil.L) + " D=" + CPrint("%a", coil.D) +
           " d=" + CPrint("%a", coil.d) + " N=" + CPrint("%a", coil.N) +
           " f=" + CPrint("%a", coil.f);
}

// A computed result is a finite number text, and none of the four
// quantities is negative.
void RequireResultText(const std::string& text, const std::string& coil) {
    if (text == kNotComputed) return;
    const auto parts = ParseNumberText(text);
    Require(parts.has_value() && !parts->negative,
            "every result is ***** or a finite, non-negative number text", text + " for " + coil);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    CoilInputs coil;
    coil.D = FloatIn(in, kRangeDiameter);
    coil.d = FloatIn(in, kRangeWire);
    coil.N = FloatIn(in, kRangeTurns);
    coil.f = FloatIn(in, kRangeFrequency);
    // Half the coils are wound to within a few floats of fitting exactly,
    // where rounding N*d would decide wrongly.
    if (in.ConsumeBool()) {
        coil.L = FloatIn(in, kRangeLength);
    } else {
        coil.L = static_cast<float>(static_cast<double>(coil.N) * coil.d);
        const int nudge = in.ConsumeIntegralInRange(-3, 3);
        for (int i = 0; i < std::abs(nudge); ++i) coil.L = std::nextafter(coil.L, nudge * 1e9f);
        if (!kRangeLength.Contains(coil.L)) return 0;
    }
    const std::string described = Describe(coil);

    const CoilOutcome out = CalculateCoil(coil);
    const CoilResults& r = out.results;
    // The product of two floats is exact in double: the winding rule unrounded.
    const bool fits = static_cast<double>(coil.L) >= static_cast<double>(coil.N) * coil.d;
    Require(out.turnsFit == fits, "the turns fit exactly when L >= N*d", described);
    if (!fits) {
        Require(r.inductance.empty() && r.capacitance.empty() && r.q.empty() &&
                    r.resonance.empty() && !out.aboveResonance,
                "a refused coil has no results and no warning", described);
        return 0;
    }

    Require(r.inductance != kNotComputed, "the inductance is always computed", described);
    for (const std::string* text : {&r.inductance, &r.capacitance, &r.q, &r.resonance}) {
        RequireResultText(*text, described);
    }
    Require((r.capacitance == kNotComputed) == (r.resonance == kNotComputed),
            "self-capacitance and self-resonance share their proportions", described);
    if (r.resonance == kNotComputed) {
        Require(!out.aboveResonance, "no warning without a self-resonant frequency", described);
    } else {
        // The warning agrees with the shown frequency to its six digits.
        const double shown = CReadDouble(r.resonance.c_str(), nullptr);
        const bool agrees =
            out.aboveResonance ? coil.f > shown * (1 - 1e-5) : coil.f <= shown * (1 + 1e-5);
        Require(agrees, "the warning comes exactly when f lies above self-resonance",
                described + " resonance " + r.resonance);
    }
    return 0;
}

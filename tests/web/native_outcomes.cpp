// The native build's answers for coils given on standard input, one per line
// as the five texts "L D d N f" and, optionally, the former as the page
// chooses it (its index among the design's formers and the text typed)
// and the mounting ("free" or "grounded", free when absent), for the test
// that holds the WebAssembly module to them: per line the outcome as JSON,
// the raw formula values and, with a permittivity, the physical model's
// values and flags and its impedance at f (null at DC), also for a coil
// refused for a field's range and read within the physical spans.
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "calc/number_reading.h"
#include "calc/physical_ranges.h"
#include "calc/text_calculation.h"
#include "coil/coil_formulas.h"
#include "design/physical_texts.h"
#include "physics/physical_model.h"

namespace {

// Seventeen digits give back the very double.
std::string Exact(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The physical model's values in the module's order, null where absent,
// then the keys of the flags set.
nlohmann::json Physical(const CoilInputs& in, double permittivity, physics::Mounting mounting) {
    const physics::PhysicalResult r = physics::EvaluatePhysical(
        PhysicalCoil(in, permittivity, physics::kCopperResistivity, mounting));
    const std::optional<double> values[] = {r.inductance,  r.capacitance, r.resistance,
                                            r.q,           r.resonance,   r.effective_inductance,
                                            r.effective_q, r.wire_length, r.skin_depth};
    nlohmann::json out = {{"values", nlohmann::json::array()}, {"flags", nlohmann::json::array()}};
    for (const std::optional<double>& value : values) {
        out["values"].push_back(value ? nlohmann::json(Exact(*value)) : nlohmann::json(nullptr));
    }
    for (const physics::ModelFlagFacts& flag : physics::kModelFlags) {
        if (r.Has(flag.flag)) out["flags"].push_back(flag.key);
    }
    out["impedance"] = nullptr;
    if (const std::optional<physics::CoilImpedance>& z = r.impedance) {
        out["impedance"] = {Exact(z->magnitude), Exact(z->phase), Exact(z->series_resistance),
                            Exact(z->series_reactance), Exact(z->apparent_inductance)};
    }
    return out;
}

}  // namespace

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string L, D, d, N, f, typed, mounting;
        int former = -1;
        fields >> L >> D >> d >> N >> f >> former >> typed >> mounting;
        const TextCalculation page = CalculateFromTexts({L, D, d, N, f});
        const physics::Mounting mount =
            mounting == "grounded" ? physics::Mounting::kGrounded : physics::Mounting::kFree;
        const PermittivityReading er = ReadPermittivity(former, typed);
        nlohmann::json out;
        if (page.reading.failure) {
            out["failure"] = page.reading.failure->message;
            const CoilInputReading wide = ReadCoilInputsIn({L, D, d, N, f}, RangeSet::Physical);
            if (page.reading.failure->kind == InputFailureKind::Range && !wide.failure) {
                out["refusal"] = RefusalOf(wide.values) != WindingRefusal::None;
                if (er.value && RefusalOf(wide.values) == WindingRefusal::None) {
                    out["physical"] = Physical(wide.values, *er.value, mount);
                }
            }
        } else if (!page.outcome.turnsFit) {
            out["winding"] = true;
        } else {
            const CoilResults& r = page.outcome.results;
            out["results"] = {r.inductance, r.capacitance, r.q, r.resonance};
            out["warning"] = page.outcome.aboveResonance;
            const CoilInputs& in = page.reading.values;
            const double inductance = Inductance(in.L, in.D, in.N);
            const double capacitance = SelfCapacitance(in.L, in.D);
            out["raw"] = {Exact(inductance), Exact(capacitance),
                          Exact(UnloadedQ(in.L, in.D, in.d, in.N, in.f)),
                          Exact(SelfResonance(inductance, capacitance))};
            if (er.value) out["physical"] = Physical(in, *er.value, mount);
        }
        std::cout << out.dump() << '\n';
    }
}

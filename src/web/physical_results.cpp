#include "web/physical_results.h"

#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "calc/coil_calculation.h"
#include "calc/physical_ranges.h"
#include "design/design_problem.h"
#include "design/flag_results.h"
#include "design/physical_texts.h"
#include "physics/physical_model.h"
#include "web/js_texts.h"
#include "web/mounting_choice.h"
#include "web/physical_inputs.h"

using emscripten::val;

namespace {

// Six significant digits, as the command line writes the physical results,
// an infinite value as "inf".
val Text(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return val(std::string(text));
}

val Refused(const char* message) {
    val out = val::object();
    out.set("refusal", std::string(message));
    return out;
}

}  // namespace

val PhysicalResults(const val& texts, int former, const std::string& typed,
                    const std::string& mounting) {
    const std::optional<CoilInputs> read = PhysicalInputs(texts);
    if (!read) return val::null();
    const PermittivityReading permittivity = ReadPermittivity(former, typed);
    if (!permittivity.value) {
        val out = val::object();
        out.set("permittivity", permittivity.message);
        return out;
    }
    const CoilInputs& in = *read;
    switch (RefusalOf(in)) {
        case WindingRefusal::WireAsThickAsCoil:
            return Refused(kWireAsThickAsCoilDesignMessage);
        case WindingRefusal::TurnsDoNotFit:
            return Refused(kWindingMessage);
        case WindingRefusal::None:
            break;
    }
    const physics::PhysicalResult r = physics::EvaluatePhysical(PhysicalCoil(
        in, *permittivity.value, physics::kCopperResistivity, MountingNamed(mounting)));
    const std::pair<const char*, std::optional<double>> named[] = {
        {"inductance", r.inductance},  {"capacitance", r.capacitance},
        {"resistance", r.resistance},  {"q", r.q},
        {"resonance", r.resonance},    {"effectiveInductance", r.effective_inductance},
        {"effectiveQ", r.effective_q}, {"wireLength", r.wire_length},
        {"skinDepth", r.skin_depth}};
    val values = val::object();
    val shown = val::object();
    for (const auto& [name, value] : named) {
        values.set(name, value ? val(*value) : val::null());
        shown.set(name, value ? Text(*value) : val::null());
    }
    val flags = val::array();
    val notes = val::array();
    for (const physics::ModelFlagFacts& flag : physics::kModelFlags) {
        if (!r.Has(flag.flag)) continue;
        flags.call<void>("push", std::string(flag.key));
        notes.call<void>("push", std::string(FlagText(flag.flag)));
    }
    if (r.flags == 0) notes.call<void>("push", std::string(kWithinModelText));
    // Per result outside its bound, the reasons of the flags that concern it.
    using Q = PhysicalQuantity;
    const std::pair<const char*, Q> bounded[] = {
        {"inductance", Q::kInductance}, {"capacitance", Q::kCapacitance},
        {"resistance", Q::kResistance}, {"q", Q::kQ},
        {"resonance", Q::kResonance},   {"effectiveInductance", Q::kEffectiveInductance},
        {"effectiveQ", Q::kEffectiveQ}};
    val outside = val::object();
    for (const auto& [name, quantity] : bounded) {
        const std::string reasons = OutsideBoundText(r.flags, quantity);
        if (!reasons.empty()) outside.set(name, reasons);
    }
    val out = val::object();
    out.set("outside", outside);
    out.set("values", values);
    out.set("texts", shown);
    out.set("flags", flags);
    out.set("notes", notes);
    return out;
}

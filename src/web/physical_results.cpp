#include "web/physical_results.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "calc/input_range.h"
#include "calc/text_calculation.h"
#include "physics/physical_model.h"
#include "web/js_texts.h"

using emscripten::val;

namespace {

// The former's relative permittivity: from air up to the ceramics.
constexpr InputRange kPermittivityRange{1.0f, 100.0f};

// Six significant digits, as the command line writes the physical results.
val Text(double value) {
    if (std::isinf(value)) return val(std::string(value > 0 ? "∞" : "-∞"));
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return val(std::string(text));
}

}  // namespace

val PhysicalResults(const val& texts, double permittivity) {
    const TextCalculation page = CalculateFromTexts(JsTexts(texts).View());
    if (!page.Computed()) return val::null();
    // Read as a double: the range's ends are exact in single precision.
    if (!(kPermittivityRange.min <= permittivity && permittivity <= kPermittivityRange.max)) {
        val out = val::object();
        out.set("permittivity", RangeMessage(kPermittivityRange));
        return out;
    }
    const CoilInputs& in = page.reading.values;
    const physics::PhysicalResult r =
        physics::EvaluatePhysical({.length = in.L,
                                   .diameter = in.D,
                                   .wire = in.d,
                                   .turns = in.N,
                                   .frequency = in.f,
                                   .former_permittivity = permittivity});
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
    for (const physics::ModelFlagFacts& flag : physics::kModelFlags) {
        if (r.Has(flag.flag)) flags.call<void>("push", std::string(flag.key));
    }
    val out = val::object();
    out.set("values", values);
    out.set("texts", shown);
    out.set("flags", flags);
    return out;
}

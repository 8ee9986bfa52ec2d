#include "web/design_results.h"

#include <optional>
#include <string>

#include "calc/exact_text.h"
#include "calc/number_text.h"
#include "design/coil_solver.h"
#include "design/design_reading.h"
#include "design/turn_rounding.h"
#include "design/wire_sizes.h"
#include "web/js_texts.h"

using emscripten::val;

namespace {

std::string FieldKey(DesignField field) {
    if (const std::optional<CoilField> coil = CoilFieldOf(field)) return FieldName(*coil);
    return field == DesignField::Target ? "target" : "pitch";
}

val Failure(const std::optional<DesignField>& field, const std::string& message) {
    val failure = val::object();
    if (field) failure.set("field", FieldKey(*field));
    failure.set("message", message);
    val out = val::object();
    out.set("failure", failure);
    return out;
}

TurnStep StepNamed(const std::string& name) {
    if (name == "whole") return TurnStep::Whole;
    if (name == "half") return TurnStep::Half;
    if (name == "quarter") return TurnStep::Quarter;
    return TurnStep::Exact;
}

}  // namespace

val SolveDesign(const val& texts) {
    const std::string spacing = TextMember(texts, "spacing");
    const std::string target = TextMember(texts, "target");
    std::string coil[5];
    for (const CoilField field : kReadingOrder) {
        coil[static_cast<std::size_t>(field)] = TextMember(texts, FieldName(field));
    }
    const std::string pitch = spacing == "close" ? coil[static_cast<std::size_t>(CoilField::d)]
                                                 : TextMember(texts, "pitch");
    DesignTexts typed;
    typed.unknown = TextMember(texts, "unknown") == "length" ? Unknown::Length : Unknown::Turns;
    typed.spacing = spacing == "length" ? Spacing::FixedLength : Spacing::Pitch;
    typed.unit = TextMember(texts, "unit") == "uH" ? TargetUnit::Microhenry : TargetUnit::Nanohenry;
    typed.target = target;
    typed.pitch = pitch;
    for (const CoilField field : kReadingOrder) {
        TextOf(typed.coil, field) = coil[static_cast<std::size_t>(field)];
    }

    DesignReading reading = ReadDesignInputs(typed);
    if (reading.failure) return Failure(reading.failure->field, reading.failure->message);
    reading.problem.model =
        TextMember(texts, "model") == "physical" ? TargetModel::Physical : TargetModel::Classic;
    const SolveResult solved = Solve(reading.problem);
    if (!solved.design) {
        return Failure(solved.failure ? solved.failure->field : std::nullopt,
                       solved.failure ? solved.failure->message : std::string());
    }
    // The coil as it is wound: its turns rounded, and the inductance of the
    // target's model for it.
    const TurnStep step = StepNamed(TextMember(texts, "rounding"));
    const RoundedDesign wound = RoundDesign(reading.problem, *solved.design, step);
    if (wound.lengthProblem) return Failure(DesignField::L, *wound.lengthProblem);
    if (!wound.outcome.turnsFit) return Failure(std::nullopt, kWindingMessage);
    const CoilInputs& windings = wound.coil;
    const double inductance = step == TurnStep::Exact ? solved.design->inductance
                                                      : TargetInductance(reading.problem)(
                                                            windings.L, windings.D, windings.N);
    val found = val::object();
    for (const CoilField field : kReadingOrder) {
        found.set(FieldName(field), ExactFloatText(ValueOf(windings, field)));
    }
    val shown = val::object();
    shown.set("L", FormatNumber(static_cast<double>(windings.L)));
    shown.set("N", FormatNumber(static_cast<double>(windings.N)));
    shown.set("inductance", FormatNumber(InUnit(inductance, reading.problem.unit)));
    val out = val::object();
    out.set("coil", found);
    out.set("inductance", inductance);
    out.set("inductanceText", ShortestText(inductance));
    out.set("shown", shown);
    return out;
}

val WireSizeList() {
    val gauges = val::array();
    for (const WireGauge gauge : kWireGauges) {
        val sizes = val::array();
        for (const WireSize& size : WireSizes(gauge)) {
            val entry = val::object();
            entry.set("name", size.name);
            entry.set("d", ExactFloatText(static_cast<float>(size.diameter)));
            sizes.call<void>("push", entry);
        }
        val named = val::object();
        named.set("gauge", GaugeName(gauge));
        named.set("sizes", sizes);
        gauges.call<void>("push", named);
    }
    return gauges;
}

#include "web/design_results.h"

#include <optional>
#include <string>

#include "calc/exact_text.h"
#include "calc/number_text.h"
#include "design/coil_solver.h"
#include "design/design_reading.h"

using emscripten::val;

namespace {

std::string Member(const val& texts, const char* name) {
    const val member = texts[name];
    return member.isString() ? member.as<std::string>() : std::string();
}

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

}  // namespace

val SolveDesign(const val& texts) {
    const std::string spacing = Member(texts, "spacing");
    const std::string target = Member(texts, "target");
    std::string coil[5];
    for (const CoilField field : kReadingOrder) {
        coil[static_cast<std::size_t>(field)] = Member(texts, FieldName(field));
    }
    const std::string pitch =
        spacing == "close" ? coil[static_cast<std::size_t>(CoilField::d)] : Member(texts, "pitch");
    DesignTexts typed;
    typed.unknown = Member(texts, "unknown") == "length" ? Unknown::Length : Unknown::Turns;
    typed.spacing = spacing == "length" ? Spacing::FixedLength : Spacing::Pitch;
    typed.unit = Member(texts, "unit") == "uH" ? TargetUnit::Microhenry : TargetUnit::Nanohenry;
    typed.target = target;
    typed.pitch = pitch;
    for (const CoilField field : kReadingOrder) {
        TextOf(typed.coil, field) = coil[static_cast<std::size_t>(field)];
    }

    DesignReading reading = ReadDesignInputs(typed);
    if (reading.failure) return Failure(reading.failure->field, reading.failure->message);
    reading.problem.model =
        Member(texts, "model") == "physical" ? TargetModel::Physical : TargetModel::Classic;
    const SolveResult solved = Solve(reading.problem);
    if (!solved.design) {
        return Failure(solved.failure ? solved.failure->field : std::nullopt,
                       solved.failure ? solved.failure->message : std::string());
    }
    val found = val::object();
    for (const CoilField field : kReadingOrder) {
        found.set(FieldName(field), ExactFloatText(ValueOf(solved.design->coil, field)));
    }
    const double inUnit = InUnit(solved.design->inductance, reading.problem.unit);
    val shown = val::object();
    shown.set("L", FormatNumber(static_cast<double>(solved.design->coil.L)));
    shown.set("N", FormatNumber(static_cast<double>(solved.design->coil.N)));
    shown.set("inductance", FormatNumber(inUnit));
    val out = val::object();
    out.set("coil", found);
    out.set("inductance", solved.design->inductance);
    out.set("inductanceText", ShortestText(solved.design->inductance));
    out.set("shown", shown);
    return out;
}

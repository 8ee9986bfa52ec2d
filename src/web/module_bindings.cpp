// The calculator's JavaScript interface: thin conversions between JS values
// and the window-free functions below it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <optional>
#include <string>

#include "calc/coil_input_reading.h"
#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "coil/coil_formulas.h"
#include "web/calculation_timing.h"
#include "web/page_calculation.h"

using emscripten::val;

namespace {

// The five texts, each converted from a JS string to UTF-8.
struct OwnedTexts {
    explicit OwnedTexts(const val& texts)
        : L(texts["L"].as<std::string>()),
          D(texts["D"].as<std::string>()),
          d(texts["d"].as<std::string>()),
          N(texts["N"].as<std::string>()),
          f(texts["f"].as<std::string>()) {}
    CoilInputTexts View() const { return {L, D, d, N, f}; }
    std::string L, D, d, N, f;
};

val ByField(const std::array<std::string, 5>& texts) {
    val out = val::object();
    for (const CoilField field : kReadingOrder) {
        out.set(FieldName(field), texts[static_cast<std::size_t>(field)]);
    }
    return out;
}

// {failure: {field, kind, message}} when a field fails to read;
// {winding: message} when the turns do not fit; otherwise
// {results: {inductance, capacitance, q, resonance}, warning: message or
// null, inputs: {L, D, d, N, f}}.
val Calculate(const val& texts) {
    const PageCalculation page = CalculateFromTexts(OwnedTexts(texts).View());
    val out = val::object();
    if (const auto& failure = page.reading.failure) {
        val detail = val::object();
        detail.set("field", FieldName(failure->field));
        detail.set("kind", failure->kind == InputFailureKind::Parse ? "parse" : "range");
        detail.set("message", failure->message);
        out.set("failure", detail);
        return out;
    }
    if (!page.outcome.turnsFit) {
        out.set("winding", std::string(kWindingMessage));
        return out;
    }
    const CoilResults& r = page.outcome.results;
    val results = val::object();
    results.set("inductance", r.inductance);
    results.set("capacitance", r.capacitance);
    results.set("q", r.q);
    results.set("resonance", r.resonance);
    out.set("results", results);
    out.set("warning",
            page.outcome.aboveResonance ? val(std::string(kCapacitiveWarning)) : val::null());
    out.set("inputs", ByField(page.writeBack));
    return out;
}

bool TextFitsField(const std::string& text) { return FitsField(text); }

// A single-precision value, or null when the text is not a number.
val ReadNumberValue(const std::string& text) {
    const std::optional<float> value = ReadNumber(text);
    return value ? val(static_cast<double>(*value)) : val::null();
}

double TimeCalculationOf(const val& texts, int iterations) {
    const OwnedTexts owned(texts);
    return NanosecondsPerCalculation(owned.View(), iterations);
}

}  // namespace

EMSCRIPTEN_BINDINGS(lumivex) {
    emscripten::function("calculate", &Calculate);
    emscripten::function("numberText", &FormatNumber);
    emscripten::function("fitsField", &TextFitsField);
    // The formulas and the reading on their own, for the tests that hold the
    // page to the desktop program's figures.
    emscripten::function("readNumber", &ReadNumberValue);
    emscripten::function("inductance", &Inductance);
    emscripten::function("selfCapacitance", &SelfCapacitance);
    emscripten::function("selfResonance", &SelfResonance);
    emscripten::function("unloadedQ", &UnloadedQ);
    emscripten::function("nanosecondsPerCalculation", &TimeCalculationOf);
}

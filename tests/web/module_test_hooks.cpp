// The hooks of the test module: the number texts, the shortest exact texts,
// the reading and the formulas on their own, for the tests that hold the
// module to the desktop program's figures, and the timing that compares
// builds.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>

#include "calc/exact_text.h"
#include "calc/number_reading.h"
#include "calc/number_text.h"
#include "calculation_timing.h"
#include "coil/coil_formulas.h"
#include "web/js_texts.h"

using emscripten::val;

namespace {

// A single-precision value, or null when the text is not a number.
val ReadNumberValue(const std::string& text) {
    const std::optional<float> value = ReadNumber(text);
    return value ? val(static_cast<double>(*value)) : val::null();
}

double TimeCalculationOf(const val& texts, int iterations) {
    const JsTexts owned(texts);
    return NanosecondsPerCalculation(owned.View(), iterations);
}

}  // namespace

EMSCRIPTEN_BINDINGS(lumivex_test_hooks) {
    emscripten::function("numberText", &FormatNumber);
    emscripten::function("shortestText", &ShortestText);
    emscripten::function("exactFloatText", &ExactFloatText);
    emscripten::function("readNumber", &ReadNumberValue);
    emscripten::function("inductance", &Inductance);
    emscripten::function("selfCapacitance", &SelfCapacitance);
    emscripten::function("selfResonance", &SelfResonance);
    emscripten::function("unloadedQ", &UnloadedQ);
    emscripten::function("nanosecondsPerCalculation", &TimeCalculationOf);
}

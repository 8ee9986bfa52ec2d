#include "web/physical_inputs.h"

#include "calc/physical_ranges.h"
#include "calc/text_calculation.h"
#include "web/js_texts.h"

std::optional<CoilInputs> PhysicalInputs(const emscripten::val& texts) {
    const JsTexts js(texts);
    const TextCalculation page = CalculateFromTexts(js.View());
    if (page.Computed()) return page.reading.values;
    const std::optional<InputFailure>& failure = page.reading.failure;
    if (!failure || failure->kind != InputFailureKind::Range) return std::nullopt;
    const CoilInputReading wide = ReadCoilInputsIn(js.View(), RangeSet::Physical);
    if (wide.failure) return std::nullopt;
    return wide.values;
}

#include "calc/text_calculation.h"

#include "calc/write_back.h"

void CalculateFromTexts(const CoilInputTexts& texts, const CoilInputs& previous,
                        TextCalculation& out) {
    out.reading = ReadCoilInputs(texts, previous);
    if (out.reading.failure) {
        out.outcome = CoilOutcome{};
        return;
    }
    const CoilInputs& in = out.reading.values;
    CalculateCoil(in, out.outcome);
    if (!out.outcome.turnsFit) return;
    for (const CoilField field : kReadingOrder) {
        WriteBackTextInto(TextOf(texts, field), ValueOf(in, field),
                          out.writtenBack[static_cast<std::size_t>(field)]);
    }
}

TextCalculation CalculateFromTexts(const CoilInputTexts& texts, const CoilInputs& previous) {
    TextCalculation out;
    CalculateFromTexts(texts, previous, out);
    return out;
}

#include "web/page_calculation.h"

#include <cstddef>

#include "calc/number_text.h"

PageCalculation CalculateFromTexts(const CoilInputTexts& texts) {
    PageCalculation page;
    // The page keeps no values between commands: a failed reading rewrites
    // nothing, and a passed one has read every field anew.
    page.reading = ReadCoilInputs(texts);
    if (page.reading.failure) return page;
    page.outcome = CalculateCoil(page.reading.values);
    if (!page.outcome.turnsFit) return page;
    for (const CoilField field : kReadingOrder) {
        page.writeBack[static_cast<std::size_t>(field)] =
            FormatNumber(static_cast<double>(ValueOf(page.reading.values, field)));
    }
    return page;
}

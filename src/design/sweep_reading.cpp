#include "design/sweep_reading.h"

#include <charconv>

#include "calc/number_reading.h"

namespace {

std::string Problem(std::string_view what, const std::string& message) {
    return std::string(what) + ": " + message;
}

}  // namespace

SweepReading ReadSweep(const SweepTexts& texts) {
    const std::optional<CoilField> varied = FieldNamed(texts.vary);
    if (!varied) return {std::nullopt, "vary: " + FieldNameList()};
    SweepSpec spec;
    spec.field = *varied;
    spec.scale = texts.logarithmic ? SweepScale::Logarithmic : SweepScale::Linear;
    spec.ranges = texts.ranges;

    for (const CoilField field : kReadingOrder) {
        if (field == spec.field) continue;
        const std::optional<float> value = ReadNumber(TextOf(texts.fixed, field));
        if (!value) return {std::nullopt, Problem(FieldName(field), kNotANumberMessage)};
        const InputRange& range = RangeOf(field, texts.ranges);
        if (!range.Contains(*value))
            return {std::nullopt, Problem(FieldName(field), RangeMessage(range))};
        ValueOf(spec.fixed, field) = *value;
    }
    const auto end = [](std::string_view text) { return ReadNumber(text); };
    const std::optional<float> from = end(texts.from);
    if (!from) return {std::nullopt, Problem("from", kNotANumberMessage)};
    const std::optional<float> to = end(texts.to);
    if (!to) return {std::nullopt, Problem("to", kNotANumberMessage)};
    spec.from = *from;
    spec.to = *to;
    const std::string_view steps = texts.steps;
    const auto [stop, error] =
        std::from_chars(steps.data(), steps.data() + steps.size(), spec.steps);
    if (error != std::errc() || stop != steps.data() + steps.size()) {
        return {std::nullopt, Problem("steps", RangeMessage(kRangeSweepSteps))};
    }

    if (const auto failure = CheckSweep(spec)) {
        switch (failure->what) {
            case SweepField::From:
                return {std::nullopt, Problem("from", failure->message)};
            case SweepField::To:
                return {std::nullopt, Problem("to", failure->message)};
            case SweepField::Input:  // read above
            case SweepField::Steps:
                break;
        }
        return {std::nullopt, Problem("steps", failure->message)};
    }
    return {spec, {}};
}

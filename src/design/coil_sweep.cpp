#include "design/coil_sweep.h"

#include "numeric/logarithm.h"

std::vector<float> SweepValues(const SweepSpec& spec) {
    const int n = spec.steps;
    std::vector<float> values(static_cast<std::size_t>(n));
    const double from = spec.from;
    const double to = spec.to;
    const double logFrom = spec.scale == SweepScale::Logarithmic ? Logarithm(from) : 0;
    const double logTo = spec.scale == SweepScale::Logarithmic ? Logarithm(to) : 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        const double value = spec.scale == SweepScale::Linear
                                 ? from * (1 - t) + to * t
                                 : Exponential(logFrom * (1 - t) + logTo * t);
        values[static_cast<std::size_t>(i)] = static_cast<float>(value);
    }
    // exp(ln x) need not give x back.
    values.front() = spec.from;
    values.back() = spec.to;
    return values;
}

std::optional<SweepFailure> CheckSweep(const SweepSpec& spec) {
    for (const CoilField field : kReadingOrder) {
        if (field == spec.field) continue;
        const InputRange& range = RangeOf(field, spec.ranges);
        if (!range.Contains(ValueOf(spec.fixed, field))) {
            return SweepFailure{SweepField::Input, field, RangeMessage(range)};
        }
    }
    const InputRange& range = RangeOf(spec.field, spec.ranges);
    if (!range.Contains(spec.from))
        return SweepFailure{SweepField::From, spec.field, RangeMessage(range)};
    if (!range.Contains(spec.to))
        return SweepFailure{SweepField::To, spec.field, RangeMessage(range)};
    if (spec.scale == SweepScale::Logarithmic && (spec.from <= 0 || spec.to <= 0)) {
        return SweepFailure{spec.from <= 0 ? SweepField::From : SweepField::To, spec.field,
                            kLogSweepAtZeroMessage};
    }
    if (spec.pitch && spec.field == CoilField::N) {
        const InputRange& length = RangeOf(CoilField::L, spec.ranges);
        if (!length.Contains(LengthAtPitch(spec.from, *spec.pitch)))
            return SweepFailure{SweepField::From, CoilField::L, RangeMessage(length)};
        if (!length.Contains(LengthAtPitch(spec.to, *spec.pitch)))
            return SweepFailure{SweepField::To, CoilField::L, RangeMessage(length)};
    }
    if (spec.steps < kRangeSweepSteps.min || spec.steps > kRangeSweepSteps.max) {
        return SweepFailure{SweepField::Steps, spec.field, RangeMessage(kRangeSweepSteps)};
    }
    return std::nullopt;
}

std::vector<CoilInputs> SweepInputs(const SweepSpec& spec) {
    std::vector<CoilInputs> coils;
    if (CheckSweep(spec)) return coils;
    for (const float value : SweepValues(spec)) {
        coils.push_back(spec.fixed);
        ValueOf(coils.back(), spec.field) = value;
        if (spec.pitch && spec.field == CoilField::N)
            coils.back().L = LengthAtPitch(value, *spec.pitch);
    }
    return coils;
}

std::vector<SweepRecord> Sweep(const SweepSpec& spec) {
    std::vector<SweepRecord> records;
    for (const CoilInputs& inputs : SweepInputs(spec)) {
        records.push_back({inputs, CalculateCoil(inputs)});
    }
    return records;
}

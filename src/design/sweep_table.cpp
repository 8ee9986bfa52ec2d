#include "design/sweep_table.h"

#include <optional>

#include "calc/exact_text.h"
#include "calc/tuning_capacitance.h"
#include "design/sweep_chart.h"

namespace {

void AppendValue(std::string& out, const std::optional<double>& value) {
    if (value) out += ShortestText(*value);
}

}  // namespace

std::string SweepTableHeader(TargetUnit unit) {
    std::string header;
    for (const CoilField field : kColumnOrder) {
        const CoilInputFacts& facts = FactsOf(field);
        header += facts.key;
        if (*facts.unit) header += std::string(" (") + facts.unit + ")";
        header += ',';
    }
    header += AxisTitle(ChartResult::Inductance, unit) + ",自分布电容 (pF)," +
              AxisTitle(ChartResult::Q) + ',' + AxisTitle(ChartResult::Resonance) + ',' +
              AxisTitle(ChartResult::TuningCapacitance);
    return header;
}

std::string SweepTableCsv(const std::vector<SweepRecord>& records, TargetUnit unit) {
    std::string out = SweepTableHeader(unit) + '\n';
    for (const SweepRecord& record : records) {
        const CoilInputs& in = record.inputs;
        for (const CoilField field : kColumnOrder) {
            out += ExactFloatText(ValueOf(in, field));
            out += ',';
        }
        const CoilOutcome& outcome = record.outcome;
        if (outcome.turnsFit) {
            const CoilValues& values = outcome.values;
            AppendValue(out, InUnit(values.inductance, unit));
            out += ',';
            AppendValue(out, values.capacitance);
            out += ',';
            AppendValue(out, values.q);
            out += ',';
            AppendValue(out, values.resonance);
            out += ',';
            AppendValue(out, TuningCapacitanceOf(outcome, in.f));
        } else {
            out += ",,,,";
        }
        out += '\n';
    }
    return out;
}

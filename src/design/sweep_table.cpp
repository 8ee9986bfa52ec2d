#include "design/sweep_table.h"

#include <optional>

#include "calc/exact_text.h"
#include "calc/tuning_capacitance.h"

namespace {

void AppendValue(std::string& out, const std::optional<double>& value) {
    if (value) out += ShortestText(*value);
}

}  // namespace

std::string SweepTableCsv(const std::vector<SweepRecord>& records) {
    std::string out = "L,D,d,N,f,inductance,capacitance,q,resonance,tuning_capacitance\n";
    for (const SweepRecord& record : records) {
        const CoilInputs& in = record.inputs;
        for (const CoilField field : kColumnOrder) {
            out += ExactFloatText(ValueOf(in, field));
            out += ',';
        }
        const CoilOutcome& outcome = record.outcome;
        if (outcome.turnsFit) {
            const CoilValues& values = outcome.values;
            AppendValue(out, values.inductance);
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

#include "cli/single_coil.h"

#include "calc/number_text.h"
#include "cli/physical_fields.h"

namespace {

void AppendLine(std::string& out, const char* label, const std::string& value, const char* unit) {
    out += label;
    out += value;
    // "*****" has no unit.
    if (*unit && value != kNotComputed) {
        out += ' ';
        out += unit;
    }
    out += '\n';
}

// The window's four results, the tuning capacitance and the warning.
void AppendClassicLines(CommandReport& report, const CoilRecord& coil) {
    const CoilResults& results = coil.calculation.outcome.results;
    AppendLine(report.out, "inductance          ", results.inductance, "nH");
    AppendLine(report.out, "self-capacitance    ", results.capacitance, "pF");
    AppendLine(report.out, "unloaded Q          ", results.q, "");
    AppendLine(report.out, "self-resonance      ", results.resonance, "MHz");
    if (coil.tuning) {
        AppendLine(report.out, "tuning capacitance  ", FormatNumber(*coil.tuning), "pF");
    } else {
        AppendLine(report.out, "tuning capacitance  ", "none", "");
    }
    if (coil.calculation.outcome.aboveResonance) {
        report.err = std::string("lumivex: warning: ") + kCapacitiveWarning + "\n";
    }
}

}  // namespace

CommandReport ReportSingleCoil(const CoilInputTexts& texts, const ModelChoice& model) {
    CoilRecord coil;
    EvaluateCoil(texts, coil, model);
    return ReportCoilRecord(coil, model);
}

CommandReport ReportCoilRecord(const CoilRecord& coil, const ModelChoice& model) {
    CommandReport report;
    if (coil.error) {
        report.err = "lumivex: ";
        if (coil.error->field) report.err += std::string(FieldName(*coil.error->field)) + ": ";
        report.err += coil.error->message + "\n";
        report.status = 1;
        return report;
    }
    // "L = 10 mm, D = 10 mm, d = 0.5 mm, N = 10, f = 10 MHz"
    const char* separator = "";
    for (const CoilField field : kColumnOrder) {
        const CoilInputFacts& facts = FactsOf(field);
        report.out += separator;
        report.out += facts.key;
        report.out += " = ";
        report.out += coil.calculation.WrittenBack(field);
        if (*facts.unit) {
            report.out += ' ';
            report.out += facts.unit;
        }
        separator = ", ";
    }
    report.out += '\n';
    if (model.Classic()) AppendClassicLines(report, coil);
    if (model.Physical()) AppendPhysicalLines(report.out, *coil.physical);
    return report;
}

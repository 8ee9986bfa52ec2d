#include "cli/single_coil.h"

#include "calc/number_text.h"
#include "cli/batch_format.h"
#include "cli/coil_record.h"
#include "cli/csv_writer.h"
#include "cli/json_text.h"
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
        // Both models beyond the window's spans: the physical results still hold.
        if (!coil.physical) return report;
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
    if (model.Classic() && !coil.error) AppendClassicLines(report, coil);
    if (model.Physical()) AppendPhysicalLines(report.out, *coil.physical);
    return report;
}

namespace {

class RecordWriter : public RecordSink {
  public:
    explicit RecordWriter(const RecordFormat& format) : format_(format) {}

    void Record(const RecordView& record) override {
        format_.Write(out_, record, scratch_, error_);
    }

    std::string out_;
    bool error_ = false;

  private:
    const RecordFormat& format_;
    RecordScratch scratch_;
};

}  // namespace

CommandReport ReportSingleCoilRecord(BatchFormat format, const CoilInputTexts& texts,
                                     const ModelChoice& model) {
    // The coil as a batch of one, so the record is the batch's own.
    std::string in;
    if (format == BatchFormat::Csv) {
        in = "L,D,d,N,f\n";
        const char* separator = "";
        for (const CoilField field : kColumnOrder) {
            in += separator;
            AppendCsvField(in, TextOf(texts, field));
            separator = ",";
        }
    } else {
        char separator = '{';
        for (const CoilField field : kColumnOrder) {
            in += separator;
            AppendJsonString(in, FieldName(field));
            in += ':';
            AppendJsonString(in, TextOf(texts, field));
            separator = ',';
        }
        in += '}';
    }
    in += '\n';
    const auto records = MakeRecordFormat({.format = format, .model = model});
    RecordWriter writer(*records);
    records->Feed(in, writer);
    records->Finish(writer);
    return {records->Preamble() + writer.out_, {}, writer.error_ ? 1 : 0, {}};
}

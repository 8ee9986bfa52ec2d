#include "cli/csv_writer.h"

#include <algorithm>

#include "calc/number_text.h"
#include "cli/physical_fields.h"
#include "cli/result_names.h"

namespace {

bool IsPhysicalColumn(std::string_view name) {
    if (!name.starts_with(kPhysicalColumnPrefix)) return false;
    name.remove_prefix(kPhysicalColumnPrefix.size());
    return std::find(kPhysicalNames.begin(), kPhysicalNames.end(), name) != kPhysicalNames.end();
}

bool IsResultName(std::string_view name) {
    return std::find(kResultNames.begin(), kResultNames.end(), name) != kResultNames.end() ||
           std::find(kCsvErrorNames.begin(), kCsvErrorNames.end(), name) != kCsvErrorNames.end() ||
           IsPhysicalColumn(name);
}

// The result columns, each followed by a comma, then the empty error columns.
void AppendResults(std::string& out, const CoilRecord& coil, const ModelChoice& model) {
    if (model.Classic()) {
        const CoilOutcome& outcome = coil.calculation.outcome;
        const CoilResults& results = outcome.results;
        for (const std::string* text :
             {&results.inductance, &results.capacitance, &results.q, &results.resonance}) {
            AppendCsvField(out, *text);
            out += ',';
        }
        out += outcome.aboveResonance ? "true," : "false,";
        if (coil.tuning) out += FormatNumber(*coil.tuning);
        out += ',';
    }
    if (model.Physical()) AppendPhysicalCsv(out, *coil.physical);
    out += ",,";
}

void AppendError(std::string& out, const RecordError& error, const ModelChoice& model) {
    const std::size_t empty = (model.Classic() ? kResultNames.size() : 0) +
                              (model.Physical() ? kPhysicalNames.size() : 0);
    out.append(empty, ',');
    if (error.field) out += FieldName(*error.field);
    out += ',';
    out += ErrorKindName(error.kind);
    out += ',';
    AppendCsvField(out, error.message);
}

}  // namespace

void AppendCsvField(std::string& out, std::string_view field) {
    bool plain = true;
    for (const char c : field) plain = plain && c != ',' && c != '"' && c != '\r' && c != '\n';
    if (plain) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

CsvLayout::CsvLayout(const CsvHeader& header, const ModelChoice& model)
    : header_(header), model_(model) {
    for (const std::string& name : header.Names()) kept_.push_back(!IsResultName(name));
}

void CsvLayout::AppendHeader(std::string& out, std::string_view lineEnd) const {
    const std::vector<std::string>& names = header_.Names();
    for (std::size_t column = 0; column < names.size(); ++column) {
        if (!kept_[column]) continue;
        AppendCsvField(out, names[column]);
        out += ',';
    }
    if (model_.Classic()) {
        for (const std::string_view name : kResultNames) {
            out += name;
            out += ',';
        }
    }
    if (model_.Physical()) {
        for (const std::string_view name : kPhysicalNames) {
            out += kPhysicalColumnPrefix;
            out += name;
            out += ',';
        }
    }
    out += "error_field,error_kind,error_message";
    out += lineEnd;
}

void CsvLayout::AppendRecord(std::string& out, std::span<const std::string_view> fields,
                             const CoilRecord& coil, std::string_view lineEnd) const {
    const bool computed = !coil.error;
    for (std::size_t column = 0; column < kept_.size(); ++column) {
        if (!kept_[column]) continue;
        const std::optional<CoilField> field = header_.FieldAt(column);
        if (computed && field) {
            out += coil.calculation.WrittenBack(*field);
        } else if (!fields.empty()) {
            AppendCsvField(out, fields[column]);
        }
        out += ',';
    }
    if (computed) {
        AppendResults(out, coil, model_);
    } else {
        AppendError(out, *coil.error, model_);
    }
    out += lineEnd;
}

#include "cli/csv_writer.h"

#include <algorithm>

#include "calc/number_text.h"
#include "cli/result_names.h"

namespace {

bool IsResultName(std::string_view name) {
    return std::find(kResultNames.begin(), kResultNames.end(), name) != kResultNames.end() ||
           std::find(kCsvErrorNames.begin(), kCsvErrorNames.end(), name) != kCsvErrorNames.end();
}

void AppendResults(std::string& out, const CoilRecord& coil) {
    const CoilResults& results = coil.calculation.outcome.results;
    for (const std::string* text :
         {&results.inductance, &results.capacitance, &results.q, &results.resonance}) {
        AppendCsvField(out, *text);
        out += ',';
    }
    out += coil.calculation.outcome.aboveResonance ? "true," : "false,";
    if (coil.tuning) out += FormatNumber(*coil.tuning);
    out += ",,,";
}

void AppendError(std::string& out, const RecordError& error) {
    out += ",,,,,,";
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

CsvLayout::CsvLayout(const CsvHeader& header) : header_(header) {
    for (const std::string& name : header.Names()) kept_.push_back(!IsResultName(name));
}

void CsvLayout::AppendHeader(std::string& out, std::string_view lineEnd) const {
    const std::vector<std::string>& names = header_.Names();
    for (std::size_t column = 0; column < names.size(); ++column) {
        if (!kept_[column]) continue;
        AppendCsvField(out, names[column]);
        out += ',';
    }
    for (const std::string_view name : kResultNames) {
        out += name;
        out += ',';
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
        AppendResults(out, coil);
    } else {
        AppendError(out, *coil.error);
    }
    out += lineEnd;
}

#include "cli/csv_writer.h"

#include <algorithm>

#include "calc/coil_input_reading.h"
#include "calc/number_text.h"
#include "cli/result_names.h"

namespace {

bool IsResultName(std::string_view name) {
    return std::find(kResultNames.begin(), kResultNames.end(), name) != kResultNames.end() ||
           std::find(kCsvErrorNames.begin(), kCsvErrorNames.end(), name) != kCsvErrorNames.end();
}

void AppendResults(std::string& out, const CoilRecord& coil) {
    const CoilResults& results = coil.outcome.results;
    for (const std::string* text :
         {&results.inductance, &results.capacitance, &results.q, &results.resonance}) {
        AppendCsvField(out, *text);
        out += ',';
    }
    out += coil.outcome.aboveResonance ? "true," : "false,";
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

std::optional<std::string> CsvLayout::Read(std::span<const std::string_view> header) {
    header_.assign(header.begin(), header.end());
    kept_.assign(header.size(), true);
    fieldOf_.assign(header.size(), -1);
    std::array<int, 5> count{};
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (const std::optional<std::size_t> i = FieldColumnNamed(header[column])) {
            fieldOf_[column] = static_cast<int>(*i);
            columnOf_[*i] = column;
            ++count[*i];
        }
        if (IsResultName(header[column])) kept_[column] = false;
    }
    std::string missing;
    for (std::size_t i = 0; i < kColumnOrder.size(); ++i) {
        const std::string name = FieldName(kColumnOrder[i]);
        if (count[i] > 1) return "the header names column " + name + " more than once";
        if (count[i] == 0) missing += (missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty()) return "the header row lacks column(s) " + missing;
    return std::nullopt;
}

void CsvLayout::AppendHeader(std::string& out, std::string_view lineEnd) const {
    for (std::size_t column = 0; column < header_.size(); ++column) {
        if (!kept_[column]) continue;
        AppendCsvField(out, header_[column]);
        out += ',';
    }
    for (const std::string_view name : kResultNames) {
        out += name;
        out += ',';
    }
    out += "error_field,error_kind,error_message";
    out += lineEnd;
}

void CsvLayout::AppendRecord(std::string& out, const RecordView& record, std::string_view lineEnd,
                             CoilRecord& coil, bool& error) const {
    std::string problem(record.problem);
    const auto fields = record.fields;
    if (problem.empty() && fields.size() != header_.size()) {
        problem = LineText(record.line) + ": " + std::to_string(fields.size()) +
                  " fields where the header has " + std::to_string(header_.size());
    }
    if (problem.empty() && std::equal(fields.begin(), fields.end(), header_.begin())) {
        problem = LineText(record.line) + ": the header row again";
    }
    for (std::size_t column = 0; problem.empty() && column < fields.size(); ++column) {
        if (fields[column].find('\0') != std::string_view::npos) {
            problem = LineText(record.line) + ": NUL byte in column " + std::to_string(column + 1);
        }
    }
    if (problem.empty()) {
        // kColumnOrder order: L, D, d, N, f.
        EvaluateCoil({.L = fields[columnOf_[0]],
                      .D = fields[columnOf_[1]],
                      .d = fields[columnOf_[2]],
                      .N = fields[columnOf_[3]],
                      .f = fields[columnOf_[4]]},
                     coil);
    } else {
        coil.error = RecordError{std::nullopt, ErrorKind::Record, std::move(problem)};
    }
    const bool computed = !coil.error;
    for (std::size_t column = 0; column < header_.size(); ++column) {
        if (!kept_[column]) continue;
        if (computed && fieldOf_[column] >= 0) {
            out += coil.writtenBack[static_cast<std::size_t>(fieldOf_[column])];
        } else if (column < fields.size() && fields[column].find('\0') == std::string_view::npos) {
            // What could be read stays, so the row can be joined back.
            AppendCsvField(out, fields[column]);
        }
        out += ',';
    }
    if (computed) {
        AppendResults(out, coil);
    } else {
        AppendError(out, *coil.error);
        error = true;
    }
    out += lineEnd;
}

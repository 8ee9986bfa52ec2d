#include "cli/csv_writer.h"

#include <algorithm>

#include "calc/coil_input_reading.h"
#include "calc/number_text.h"
#include "cli/input_columns.h"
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

}  // namespace

void AppendCsvField(std::string& out, std::string_view field, char delimiter) {
    bool plain = true;
    for (const char c : field) {
        plain = plain && c != delimiter && c != '"' && c != '\r' && c != '\n';
    }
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

void CsvLayout::AppendNumber(std::string& out, std::string_view text) const {
    if (!decimalComma_) {
        out += text;
        return;
    }
    std::string comma(text);
    for (char& c : comma) {
        if (c == '.') c = ',';
    }
    AppendCsvField(out, comma, delimiter_);
}

void CsvLayout::AppendResults(std::string& out, const CoilRecord& coil) const {
    if (model_.Classic()) {
        const CoilResults& results = coil.outcome.results;
        for (const std::string* text :
             {&results.inductance, &results.capacitance, &results.q, &results.resonance}) {
            AppendNumber(out, *text);
            out += delimiter_;
        }
        out += coil.outcome.aboveResonance ? "true" : "false";
        out += delimiter_;
        if (coil.tuning) AppendNumber(out, FormatNumber(*coil.tuning));
        out += delimiter_;
    }
    if (model_.Physical()) {
        const PhysicalCsvTexts physical = PhysicalCsvFields(*coil.physical);
        for (std::size_t i = 0; i + 1 < physical.size(); ++i) {
            AppendNumber(out, physical[i]);
            out += delimiter_;
        }
        AppendCsvField(out, physical.back(), delimiter_);
        out += delimiter_;
    }
    out.append(2, delimiter_);
}

void CsvLayout::AppendError(std::string& out, const RecordError& error) const {
    const std::size_t empty = (model_.Classic() ? kResultNames.size() : 0) +
                              (model_.Physical() ? kPhysicalNames.size() : 0);
    out.append(empty, delimiter_);
    if (error.field) out += FieldName(*error.field);
    out += delimiter_;
    out += ErrorKindName(error.kind);
    out += delimiter_;
    AppendCsvField(out, error.message, delimiter_);
}

std::optional<std::string> CsvLayout::Read(std::span<const std::string_view> header,
                                           const ModelChoice& model) {
    model_ = model;
    header_.assign(header.begin(), header.end());
    kept_.assign(header.size(), true);
    fieldOf_.assign(header.size(), -1);
    std::array<int, 5> count{};
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (const std::optional<std::size_t> i = InputColumnOfHeader(header[column])) {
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
    if (!missing.empty()) {
        std::string found;
        for (const std::string_view name : header) {
            found += found.empty() ? "" : ", ";
            found += name;
        }
        return "the header row lacks column(s) " + missing + "; it has " + found +
               "; the columns are named " + InputColumnNamesText();
    }
    return std::nullopt;
}

void CsvLayout::AppendHeader(std::string& out, std::string_view lineEnd) const {
    for (std::size_t column = 0; column < header_.size(); ++column) {
        if (!kept_[column]) continue;
        AppendCsvField(out, header_[column], delimiter_);
        out += delimiter_;
    }
    if (model_.Classic()) {
        for (const std::string_view name : kResultNames) {
            out += name;
            out += delimiter_;
        }
    }
    if (model_.Physical()) {
        for (const std::string_view name : kPhysicalNames) {
            out += kPhysicalColumnPrefix;
            out += name;
            out += delimiter_;
        }
    }
    for (const std::string_view name : kCsvErrorNames) {
        out += name;
        if (name != kCsvErrorNames.back()) out += delimiter_;
    }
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
        std::array<std::string_view, 5> texts;
        std::array<std::string, 5> points;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            texts[i] = fields[columnOf_[i]];
            if (decimalComma_ && texts[i].find(',') != std::string_view::npos) {
                points[i].assign(texts[i]);
                for (char& c : points[i]) {
                    if (c == ',') c = '.';
                }
                texts[i] = points[i];
            }
        }
        EvaluateCoil({.L = texts[0], .D = texts[1], .d = texts[2], .N = texts[3], .f = texts[4]},
                     coil, model_);
    } else {
        coil.error = RecordError{std::nullopt, ErrorKind::Record, std::move(problem)};
    }
    const bool computed = !coil.error;
    for (std::size_t column = 0; column < header_.size(); ++column) {
        if (!kept_[column]) continue;
        if (computed && fieldOf_[column] >= 0) {
            AppendNumber(out, coil.writtenBack[static_cast<std::size_t>(fieldOf_[column])]);
        } else if (column < fields.size() && fields[column].find('\0') == std::string_view::npos) {
            // What could be read stays, so the row can be joined back.
            AppendCsvField(out, fields[column], delimiter_);
        }
        out += delimiter_;
    }
    if (computed) {
        AppendResults(out, coil);
    } else {
        AppendError(out, *coil.error);
        error = true;
    }
    out += lineEnd;
}

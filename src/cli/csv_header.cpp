#include "cli/csv_header.h"

#include <algorithm>

#include "cli/input_columns.h"

std::optional<std::string> CsvHeader::Read(std::span<const std::string_view> header) {
    names_.assign(header.begin(), header.end());
    fieldAt_.assign(header.size(), std::nullopt);
    std::array<int, 5> count{};  // by CoilField
    for (std::size_t column = 0; column < header.size(); ++column) {
        if (const std::optional<CoilField> field = InputColumnOfHeader(header[column])) {
            const auto i = static_cast<std::size_t>(*field);
            fieldAt_[column] = field;
            columnOf_[i] = column;
            ++count[i];
        }
    }
    std::string missing;
    for (const CoilField field : kColumnOrder) {
        const std::string name = FieldName(field);
        const int seen = count[static_cast<std::size_t>(field)];
        if (seen > 1) return "the header names column " + name + " more than once";
        if (seen == 0) missing += (missing.empty() ? "" : ", ") + name;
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

std::string CsvRecordProblem(const RecordView& record, const std::vector<std::string>& names) {
    if (!record.problem.empty()) return std::string(record.problem);
    const auto fields = record.fields;
    if (fields.size() != names.size()) {
        return LineText(record.line) + ": " + std::to_string(fields.size()) +
               " fields where the header has " + std::to_string(names.size());
    }
    if (std::equal(fields.begin(), fields.end(), names.begin())) {
        return LineText(record.line) + ": the header row again";
    }
    for (std::size_t column = 0; column < fields.size(); ++column) {
        if (fields[column].find('\0') != std::string_view::npos) {
            return LineText(record.line) + ": NUL byte in column " + std::to_string(column + 1);
        }
    }
    return {};
}

std::string_view WithDecimalPoint(std::string_view text, std::string& scratch) {
    if (text.find(',') == std::string_view::npos) return text;
    scratch.assign(text);
    for (char& c : scratch) {
        if (c == ',') c = '.';
    }
    return scratch;
}

std::string CsvHeader::ReadRecord(const RecordView& record, CoilInputTexts& texts,
                                  std::array<std::string, 5>& points) const {
    if (std::string problem = CsvRecordProblem(record, names_); !problem.empty()) return problem;
    for (const CoilField field : kColumnOrder) {
        const auto i = static_cast<std::size_t>(field);
        const std::string_view text = record.fields[columnOf_[i]];
        TextOf(texts, field) = decimalComma_ ? WithDecimalPoint(text, points[i]) : text;
    }
    return {};
}

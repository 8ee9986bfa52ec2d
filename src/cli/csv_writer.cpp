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

bool IsErrorName(std::string_view name) {
    return std::find(kCsvErrorNames.begin(), kCsvErrorNames.end(), name) != kCsvErrorNames.end();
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

CsvLayout::CsvLayout(const CsvHeader& header, const ModelChoice& model, char delimiter,
                     bool decimalComma)
    : header_(header), model_(model), delimiter_(delimiter), decimalComma_(decimalComma) {
    const std::vector<std::string>& names = header.Names();
    const bool earlierOutput = std::any_of(names.begin(), names.end(), IsErrorName);
    std::string replaced, renamed, as;
    const auto list = [](std::string& text, std::string_view name) {
        text += text.empty() ? "" : ", ";
        text += name;
    };
    for (const std::string& name : names) {
        const bool result = IsResultName(name);
        kept_.push_back(!result || !earlierOutput);
        names_.push_back(name);
        if (!result) continue;
        if (earlierOutput) {
            list(replaced, name);
            continue;
        }
        std::string kept = "input_" + name;
        while (std::find(names.begin(), names.end(), kept) != names.end()) kept = "input_" + kept;
        names_.back() = kept;
        list(renamed, name);
        list(as, kept);
    }
    if (!replaced.empty()) {
        notice_ = "column(s) " + replaced + " hold an earlier output's results; they are replaced";
    } else if (!renamed.empty()) {
        notice_ = "column(s) " + renamed + " are named like results; kept as " + as;
    }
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
        const CoilOutcome& outcome = coil.calculation.outcome;
        const CoilResults& results = outcome.results;
        for (const std::string* text :
             {&results.inductance, &results.capacitance, &results.q, &results.resonance}) {
            AppendNumber(out, *text);
            out += delimiter_;
        }
        out += outcome.aboveResonance ? "true" : "false";
        out += delimiter_;
        if (coil.tuning) AppendNumber(out, FormatNumber(*coil.tuning));
        out += delimiter_;
    }
    if (model_.Physical()) AppendPhysical(out, *coil.physical);
    out.append(2, delimiter_);
}

void CsvLayout::AppendPhysical(std::string& out, const physics::PhysicalResult& result) const {
    const PhysicalCsvTexts physical = PhysicalCsvFields(result);
    for (std::size_t i = 0; i + 1 < physical.size(); ++i) {
        AppendNumber(out, physical[i]);
        out += delimiter_;
    }
    AppendCsvField(out, physical.back(), delimiter_);
    out += delimiter_;
}

void CsvLayout::AppendError(std::string& out, const RecordError& error) const {
    const std::size_t empty = (model_.Classic() ? kResultNames.size() : 0) +
                              (model_.Physical() ? kPhysicalNames.size() : 0);
    out.append(empty, delimiter_);
    AppendErrorFields(out, error);
}

void CsvLayout::AppendErrorFields(std::string& out, const RecordError& error) const {
    out += ErrorFieldName(error);
    out += delimiter_;
    out += ErrorKindName(error.kind);
    out += delimiter_;
    AppendCsvField(out, error.message, delimiter_);
}

void CsvLayout::AppendHeader(std::string& out, std::string_view lineEnd) const {
    for (std::size_t column = 0; column < names_.size(); ++column) {
        if (!kept_[column]) continue;
        AppendCsvField(out, names_[column], delimiter_);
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

void CsvLayout::AppendRecord(std::string& out, std::span<const std::string_view> fields,
                             const CoilRecord& coil, std::string_view lineEnd) const {
    const bool computed = !coil.error;
    // Both models beyond the window's spans: the physical results beside the error.
    const bool physicalOnly = coil.error && coil.physical;
    for (std::size_t column = 0; column < kept_.size(); ++column) {
        if (!kept_[column]) continue;
        const std::optional<CoilField> field = header_.FieldAt(column);
        if ((computed || physicalOnly) && field) {
            AppendNumber(out, coil.calculation.WrittenBack(*field));
        } else if (column < fields.size() && fields[column].find('\0') == std::string_view::npos) {
            // What could be read stays, so the row can be joined back.
            AppendCsvField(out, fields[column], delimiter_);
        }
        out += delimiter_;
    }
    if (computed) {
        AppendResults(out, coil);
    } else if (physicalOnly) {
        out.append(model_.Classic() ? kResultNames.size() : 0, delimiter_);
        AppendPhysical(out, *coil.physical);
        AppendErrorFields(out, *coil.error);
    } else {
        AppendError(out, *coil.error);
    }
    out += lineEnd;
}

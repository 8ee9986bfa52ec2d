#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/coil_inputs.h"
#include "cli/record.h"

// Why a CSV record cannot be read against its header's names: the reader's
// own problem, a field count unlike the header's, the header row again, a
// NUL byte; empty when it can.
std::string CsvRecordProblem(const RecordView& record, const std::vector<std::string>& names);

// The text with each decimal comma as a point, held in scratch where it
// changes; the text itself otherwise.
std::string_view WithDecimalPoint(std::string_view text, std::string& scratch);

// What a CSV header row says: its columns, and which holds each input.
class CsvHeader {
  public:
    // With decimalComma the inputs are read with a decimal comma.
    explicit CsvHeader(bool decimalComma = false) : decimalComma_(decimalComma) {}

    // The problem when the header does not name each of L, D, d, N and f
    // exactly once.
    std::optional<std::string> Read(std::span<const std::string_view> header);

    // The five texts of a record, or why it cannot be read: the reader's own
    // problem, a field count unlike the header's, the header row again, a
    // NUL byte. A text read with a decimal comma is held in points (by
    // CoilField), one per thread.
    std::string ReadRecord(const RecordView& record, CoilInputTexts& texts,
                           std::array<std::string, 5>& points) const;

    const std::vector<std::string>& Names() const { return names_; }
    // The input a column holds, if any.
    std::optional<CoilField> FieldAt(std::size_t column) const { return fieldAt_[column]; }

  private:
    bool decimalComma_;
    std::vector<std::string> names_;
    std::vector<std::optional<CoilField>> fieldAt_;  // per column
    std::array<std::size_t, 5> columnOf_{};          // by CoilField
};

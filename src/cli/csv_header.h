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

// The text as read with --decimal-comma: each comma a point, and the points
// of a well-formed grouping of thousands (1.000, 12.345,5) dropped; nothing
// for a text with any other point, which must not read as another number.
std::optional<std::string_view> WithDecimalComma(std::string_view text, std::string& scratch);

// The message for a text WithDecimalComma refuses.
std::string DecimalCommaRefusal(std::string_view text);

// The text an input refused before reading is given instead: never a number.
inline constexpr std::string_view kRefusedText = ".";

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
    // The column that holds the input.
    std::size_t ColumnOf(CoilField field) const {
        return columnOf_[static_cast<std::size_t>(field)];
    }
    bool DecimalComma() const { return decimalComma_; }
    // The input a column holds, if any.
    std::optional<CoilField> FieldAt(std::size_t column) const { return fieldAt_[column]; }

  private:
    bool decimalComma_;
    std::vector<std::string> names_;
    std::vector<std::optional<CoilField>> fieldAt_;  // per column
    std::array<std::size_t, 5> columnOf_{};          // by CoilField
};

#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/coil_record.h"
#include "cli/record.h"

// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds
// the delimiter, a quote, a CR or an LF.
void AppendCsvField(std::string& out, std::string_view field, char delimiter = ',');

// The columns of a batch from its header row: the input columns in their
// order (L, D, d, N, f among them), less any named like a result column,
// then the result and error columns.
class CsvLayout {
  public:
    // Fields apart by delimiter; with decimalComma the inputs are read, and
    // the numbers written, with a decimal comma.
    explicit CsvLayout(char delimiter = ',', bool decimalComma = false)
        : delimiter_(delimiter), decimalComma_(decimalComma) {}

    // The problem when the header does not name each of L, D, d, N and f
    // exactly once.
    std::optional<std::string> Read(std::span<const std::string_view> header,
                                    const ModelChoice& model = {});

    void AppendHeader(std::string& out, std::string_view lineEnd) const;

    // One output row for one input record; error is set when it has no results.
    void AppendRecord(std::string& out, const RecordView& record, std::string_view lineEnd,
                      CoilRecord& scratch, bool& error) const;

  private:
    ModelChoice model_;
    void AppendNumber(std::string& out, std::string_view text) const;
    void AppendResults(std::string& out, const CoilRecord& coil) const;
    void AppendError(std::string& out, const RecordError& error) const;

    char delimiter_;
    bool decimalComma_;
    std::vector<std::string> header_;
    std::vector<bool> kept_;                 // per input column
    std::vector<int> fieldOf_;               // per input column: index in kColumnOrder or -1
    std::array<std::size_t, 5> columnOf_{};  // per kColumnOrder entry
};

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/coil_record.h"
#include "cli/csv_header.h"

// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds
// the delimiter, a quote, a CR or an LF.
void AppendCsvField(std::string& out, std::string_view field, char delimiter = ',');

// The columns of a batch's output: the input columns in their order (L, D,
// d, N, f among them), less any named like a result column, then the result
// and error columns.
class CsvLayout {
  public:
    // The model choice says whether the classic result columns, the
    // physical ones or both are laid out; fields apart by delimiter, numbers
    // written with a decimal comma when decimalComma is set.
    explicit CsvLayout(const CsvHeader& header, const ModelChoice& model = {}, char delimiter = ',',
                       bool decimalComma = false);

    void AppendHeader(std::string& out, std::string_view lineEnd) const;

    // One output row for an evaluated record: fields are the record's as
    // read; those of a row in error stay, so the row can be joined back.
    void AppendRecord(std::string& out, std::span<const std::string_view> fields,
                      const CoilRecord& coil, std::string_view lineEnd) const;

  private:
    const CsvHeader& header_;
    ModelChoice model_;
    void AppendNumber(std::string& out, std::string_view text) const;
    void AppendResults(std::string& out, const CoilRecord& coil) const;
    void AppendError(std::string& out, const RecordError& error) const;

    char delimiter_;
    bool decimalComma_;
    std::vector<bool> kept_;  // per input column
};

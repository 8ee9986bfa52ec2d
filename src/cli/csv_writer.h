#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/coil_record.h"
#include "cli/csv_header.h"

// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds
// a comma, a quote, a CR or an LF.
void AppendCsvField(std::string& out, std::string_view field);

// The columns of a batch's output: the input columns in their order (L, D,
// d, N, f among them), less any named like a result column, then the result
// and error columns.
class CsvLayout {
  public:
    // The model choice says whether the classic result columns, the
    // physical ones or both are laid out.
    explicit CsvLayout(const CsvHeader& header, const ModelChoice& model = {});

    void AppendHeader(std::string& out, std::string_view lineEnd) const;

    // One output row for an evaluated record: fields are the record's as
    // read, none when it could not be read.
    void AppendRecord(std::string& out, std::span<const std::string_view> fields,
                      const CoilRecord& coil, std::string_view lineEnd) const;

  private:
    const CsvHeader& header_;
    ModelChoice model_;
    std::vector<bool> kept_;  // per input column
};

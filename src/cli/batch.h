#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/batch_notices.h"
#include "cli/model_choice.h"

enum class BatchFormat { Csv, Jsonl };

struct SolveBatch;

// The input cannot be read as the format at all: no header, a header
// without the five columns, a first line that is not JSON.
class BatchFileError : public std::runtime_error {
  public:
    BatchFileError(std::uint64_t line, const std::string& what)
        : std::runtime_error(what), line_(line) {}
    std::uint64_t line() const { return line_; }

  private:
    std::uint64_t line_;
};

class ByteOutput {
  public:
    virtual void Write(std::string_view bytes) = 0;

  protected:
    ~ByteOutput() = default;
};

class BatchProgress {
  public:
    virtual void Update(std::uint64_t records) = 0;

  protected:
    ~BatchProgress() = default;
};

struct BatchOptions {
    BatchFormat format = BatchFormat::Csv;
    char delimiter = 0;         // CSV: 0 to tell from the header row
    bool decimalComma = false;  // CSV: 0,5 is a half
    unsigned jobs = 1;          // the threads that compute records
    BatchProgress* progress = nullptr;
    ModelChoice model;
    const SolveBatch* solve = nullptr;  // CSV: each record is a target to solve for
    BatchNotices* notices = nullptr;    // what the batch says beside its records
    std::optional<BatchFormat> outputFormat =
        std::nullopt;        // calc: what is written; none: the input's format
    bool outputTab = false;  // CSV output tab-separated (a .tsv), whatever the input's delimiter
};

struct BatchSummary {
    std::uint64_t records = 0;
    bool anyError = false;  // some record got an error record
};

// Reads records from the file descriptor and writes one output record for
// each, in input order. The calling thread reads; once a block of records
// goes before the input ends, `jobs` worker threads compute and a writer
// thread writes, passing a fixed set of blocks between them, so memory stays
// bounded. An input of one block (up to 1024 records) starts no thread.
// Throws BatchFileError, or std::system_error when reading fails, or what
// the output throws.
BatchSummary RunBatch(int input, ByteOutput& output, const BatchOptions& options);

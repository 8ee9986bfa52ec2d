#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The largest record, line breaks and quotes included (a JSON line without
// the break that ends it), that a reader keeps; a longer one becomes a
// problem record and is skipped, so memory stays bounded whatever the input.
inline constexpr std::size_t kMaxRecordBytes = std::size_t{1} << 20;

// One record as a reader hands it on; the views live until the call returns.
struct RecordView {
    std::uint64_t line = 0;                    // where the record starts, from 1
    std::string_view problem;                  // non-empty: why the record cannot be read
    std::span<const std::string_view> fields;  // CSV: the fields; JSON Lines: the line
    bool crlf = false;                         // its last line ended with CR LF
};

// "line N", as problems name where a record starts.
inline std::string LineText(std::uint64_t line) { return "line " + std::to_string(line); }

class RecordSink {
  public:
    virtual void Record(const RecordView& record) = 0;

  protected:
    ~RecordSink() = default;
};

// The byte-order mark a file may start with.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

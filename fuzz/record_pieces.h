#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/record.h"
#include "fuzz_check.h"

// The records a reader hands on, kept whole so that two readings compare.
struct KeptRecord {
    std::uint64_t line = 0;
    std::string problem;
    std::vector<std::string> fields;
    bool crlf = false;
    bool operator==(const KeptRecord&) const = default;
};

struct KeepRecords : RecordSink {
    std::vector<KeptRecord> records;
    void Record(const RecordView& r) override {
        records.push_back({r.line, std::string(r.problem),
                           std::vector<std::string>(r.fields.begin(), r.fields.end()), r.crlf});
    }
};

// Where to cut the input, as the fuzzer chooses: up to eight offsets.
inline std::vector<std::size_t> Cuts(FuzzedDataProvider& in) {
    std::vector<std::size_t> cuts(in.ConsumeIntegralInRange<std::size_t>(0, 8));
    for (std::size_t& cut : cuts) cut = in.ConsumeIntegralInRange<std::size_t>(0, 4096);
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// The records of bytes fed to a new reader in pieces ending at the cuts.
template <class Reader>
std::vector<KeptRecord> ReadInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts,
                                     std::size_t maxRecordBytes) {
    Reader reader(maxRecordBytes);
    KeepRecords out;
    std::size_t at = 0;
    for (const std::size_t cut : cuts) {
        const std::size_t end = std::min(cut, bytes.size());
        reader.Feed(bytes.substr(at, end - at), out);
        at = end;
    }
    reader.Feed(bytes.substr(at), out);
    reader.Finish(out);
    return out.records;
}

// Records start on ever later lines, counted from 1 and no further than the
// input has lines.
inline bool LinesAscend(const std::vector<KeptRecord>& records, std::string_view bytes) {
    const auto lines = static_cast<std::uint64_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    std::uint64_t previous = 0;
    for (const KeptRecord& r : records) {
        if (r.line <= previous || r.line > lines) return false;
        previous = r.line;
    }
    return true;
}

// Takes a record limit, cuts and bytes from the fuzzer's input, reads the
// bytes whole, in those pieces and byte by byte, and requires the readings
// to agree and the records to start on ever later lines. Returns the whole
// reading.
template <class Reader>
std::vector<KeptRecord> ReadWholeAndInPieces(FuzzedDataProvider& in) {
    const std::size_t max =
        in.ConsumeBool() ? kMaxRecordBytes : in.ConsumeIntegralInRange<std::size_t>(1, 64);
    const std::vector<std::size_t> cuts = Cuts(in);
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    std::vector<KeptRecord> whole = ReadInPieces<Reader>(bytes, {}, max);
    Require(ReadInPieces<Reader>(bytes, cuts, max) == whole,
            "the records do not depend on where the input is cut");
    // Byte by byte, no record lies whole in one piece.
    std::vector<std::size_t> everyByte(bytes.size());
    for (std::size_t i = 0; i < everyByte.size(); ++i) everyByte[i] = i;
    Require(ReadInPieces<Reader>(bytes, everyByte, max) == whole,
            "the same records fed byte by byte as fed whole");
    Require(LinesAscend(whole, bytes), "records start on ever later lines");
    return whole;
}

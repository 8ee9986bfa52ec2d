#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "cli/bom.h"
#include "cli/record.h"

struct csv_parser;

// RFC 4180 records from bytes in pieces of any size (libcsv, strict): fields
// may be quoted and then hold commas, quotes written twice and line breaks.
// Records end at LF or CR LF; a CR at the edge of an unquoted field is
// dropped; empty lines, and rows whose fields are all empty (a spreadsheet's
// blank rows), are no records; a leading byte-order mark is skipped.
// A record with misplaced quotes, one longer than the limit, or a quoted
// field still open at the end becomes a problem record naming its line, and
// reading resumes on the next line.
// A record that lies whole in one piece and holds no quote but those that
// open and close fields is split without libcsv, to the same fields.
class CsvReader {
  public:
    explicit CsvReader(std::size_t maxRecordBytes = kMaxRecordBytes);
    ~CsvReader();
    CsvReader(const CsvReader&) = delete;
    CsvReader& operator=(const CsvReader&) = delete;

    // Before the first Feed: the byte between fields, and the number of the
    // first line fed (lines dropped before it still count).
    void SetDelimiter(char delimiter);
    void SetFirstLine(std::uint64_t line) { line_ = line; }

    void Feed(std::string_view bytes, RecordSink& sink);
    void Finish(RecordSink& sink);

    bool StartedWithBom() const { return bom_.Seen(); }

  private:
    void FeedData(std::string_view bytes, RecordSink& sink);
    // The bytes of a plain record at the start of bytes, handed to the
    // sink; 0 when there is none whole there, for libcsv to read.
    std::size_t ReadPlainRecord(std::string_view bytes, RecordSink& sink);

    static void OnField(void* data, std::size_t size, void* self);
    static void OnRecordEnd(int terminator, void* self);

    void InitParser();
    void Reset();
    void RethrowFromSink();
    void FeedPiece(std::string_view piece, RecordSink& sink);
    void Problem(RecordSink& sink, const std::string& message);

    csv_parser* parser_;
    std::size_t maxRecordBytes_;
    char delimiter_ = ',';
    BomStripper bom_;
    std::uint64_t line_ = 1;   // the line the next byte belongs to
    std::uint64_t start_ = 0;  // where the current record starts
    bool inRecord_ = false;
    bool skipping_ = false;  // dropping the rest of a bad line
    bool lastCr_ = false;    // the last byte fed was CR
    bool crlf_ = false;      // the line being fed ends with CR LF
    std::size_t recordBytes_ = 0;
    std::vector<std::string> fields_;
    std::vector<std::string_view> views_;
    // A plain record's fields: where each lies in the piece, or, for a
    // quoted field with doubled quotes, its text in fields_.
    struct PlainField {
        std::size_t offset, size;
        bool doubled;  // offset is the index in fields_
    };
    std::vector<PlainField> plain_;
    std::size_t fieldCount_ = 0;
    RecordSink* sink_ = nullptr;  // while a piece is parsed
    // What the sink threw inside a libcsv callback, rethrown once libcsv
    // has returned: exceptions must not cross its C frames.
    std::exception_ptr thrown_;
};

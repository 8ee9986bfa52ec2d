#include "cli/batch_format.h"

#include <functional>

#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/jsonl_writer.h"

namespace {

// Hands the first record to the format's check, which says whether it is
// also a record to compute; passes on the others.
class FirstRecordSink : public RecordSink {
  public:
    FirstRecordSink(RecordSink& next, bool& seen, std::function<bool(const RecordView&)> check)
        : next_(next), seen_(seen), check_(std::move(check)) {}

    void Record(const RecordView& record) override {
        if (seen_) {
            next_.Record(record);
            return;
        }
        seen_ = true;
        if (check_(record)) next_.Record(record);
    }

  private:
    RecordSink& next_;
    bool& seen_;
    std::function<bool(const RecordView&)> check_;
};

class CsvFormat : public RecordFormat {
  public:
    void Feed(std::string_view bytes, RecordSink& sink) override {
        FirstRecordSink first(sink, seen_, [this](const RecordView& r) { return Header(r); });
        reader_.Feed(bytes, first);
    }

    void Finish(RecordSink& sink) override {
        FirstRecordSink first(sink, seen_, [this](const RecordView& r) { return Header(r); });
        reader_.Finish(first);
        if (!seen_) throw BatchFileError(1, "no header row: the input is empty");
    }

    bool HeaderRead() const override { return seen_; }

    std::string Preamble() const override {
        std::string out;
        if (reader_.StartedWithBom()) out += kUtf8Bom;
        layout_.AppendHeader(out, lineEnd_);
        return out;
    }

    void Write(std::string& out, const RecordView& record, RecordScratch& scratch,
               bool& error) const override {
        layout_.AppendRecord(out, record, lineEnd_, scratch.coil, error);
    }

  private:
    bool Header(const RecordView& record) {
        if (!record.problem.empty()) throw BatchFileError(record.line, std::string(record.problem));
        if (auto problem = layout_.Read(record.fields)) {
            throw BatchFileError(record.line,
                                 "line " + std::to_string(record.line) + ": " + *problem);
        }
        // Rows end as the header row ends.
        lineEnd_ = record.crlf ? "\r\n" : "\n";
        return false;
    }

    CsvReader reader_;
    CsvLayout layout_;
    bool seen_ = false;
    std::string_view lineEnd_ = "\n";
};

class JsonlFormat : public RecordFormat {
  public:
    void Feed(std::string_view bytes, RecordSink& sink) override {
        FirstRecordSink first(sink, seen_, [this](const RecordView& r) { return First(r); });
        reader_.Feed(bytes, first);
    }

    void Finish(RecordSink& sink) override {
        FirstRecordSink first(sink, seen_, [this](const RecordView& r) { return First(r); });
        reader_.Finish(first);
    }

    bool HeaderRead() const override { return false; }

    std::string Preamble() const override { return {}; }

    void Write(std::string& out, const RecordView& record, RecordScratch& scratch,
               bool& error) const override {
        AppendJsonlRecord(out, record, scratch.object, scratch.coil, error);
    }

  private:
    // A first line that does not start an object, or whose object the line
    // cuts short (JSON written over several lines), says the input is not
    // JSON Lines; any other fault is one bad record, as on later lines.
    bool First(const RecordView& record) {
        if (!record.problem.empty()) return true;
        const std::string_view line = record.fields[0];
        JsonObject object;
        ParseJsonObject(line, object);
        if (object.problem.empty()) return true;
        const std::size_t start = line.starts_with(kUtf8Bom) ? kUtf8Bom.size() : 0;
        const std::size_t first = line.find_first_not_of(" \t\r", start);
        const std::size_t end = line.find_last_not_of(" \t\r") + 1;
        const bool startsObject = first != std::string_view::npos && line[first] == '{';
        if (startsObject && object.column > 0 && object.column <= end) return true;
        object.problem = "not JSON Lines: " + object.problem;
        throw BatchFileError(record.line, ObjectProblemText(record.line, object));
    }

    JsonlLineReader reader_;
    bool seen_ = false;
};

}  // namespace

std::unique_ptr<RecordFormat> MakeRecordFormat(BatchFormat format) {
    if (format == BatchFormat::Csv) return std::make_unique<CsvFormat>();
    return std::make_unique<JsonlFormat>();
}

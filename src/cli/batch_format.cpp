#include "cli/batch_format.h"

#include <functional>
#include <optional>
#include <span>

#include "cli/csv_header.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/jsonl_writer.h"
#include "cli/text_decoder.h"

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

// The delimiter a header row is written with: the one of comma, semicolon
// and tab found most often outside quotes; a comma when none is.
char DelimiterOfHeader(std::string_view line) {
    std::size_t counts[3] = {};
    constexpr char kCandidates[3] = {',', ';', '\t'};
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') quoted = !quoted;
        for (std::size_t i = 0; !quoted && i < 3; ++i) counts[i] += c == kCandidates[i];
    }
    std::size_t best = 0;
    for (std::size_t i = 1; i < 3; ++i) {
        if (counts[i] > counts[best]) best = i;
    }
    return kCandidates[best];
}

// What the rows of a CSV batch hold, and the output row each becomes.
class CsvRows {
  public:
    virtual ~CsvRows() = default;
    // The problem with the header row, if any.
    virtual std::optional<std::string> ReadHeader(std::span<const std::string_view> names) = 0;
    // The output's columns, once the header is read.
    virtual const CsvHeader& Output() const = 0;
    virtual void Write(std::string& out, const RecordView& record, RecordScratch& scratch,
                       const CsvLayout& layout, std::string_view lineEnd) const = 0;
};

// calc --input: a coil in each row.
class CoilRows : public CsvRows {
  public:
    CoilRows(bool decimalComma, const ModelChoice& model) : header_(decimalComma), model_(model) {}

    std::optional<std::string> ReadHeader(std::span<const std::string_view> names) override {
        return header_.Read(names);
    }
    const CsvHeader& Output() const override { return header_; }
    void Write(std::string& out, const RecordView& record, RecordScratch& scratch,
               const CsvLayout& layout, std::string_view lineEnd) const override {
        CoilInputTexts texts;
        EvaluateRecord(header_.ReadRecord(record, texts, scratch.points), texts, scratch.coil,
                       model_);
        layout.AppendRecord(out, record.fields, scratch.coil, lineEnd);
    }

  private:
    CsvHeader header_;
    ModelChoice model_;
};

// solve --input: a target and the given inputs in each row.
class SolveRows : public CsvRows {
  public:
    SolveRows(const SolveBatch& batch, bool decimalComma, const ModelChoice& model)
        : header_(batch, decimalComma), model_(model) {}

    std::optional<std::string> ReadHeader(std::span<const std::string_view> names) override {
        return header_.Read(names);
    }
    const CsvHeader& Output() const override { return header_.Output(); }
    void Write(std::string& out, const RecordView& record, RecordScratch& scratch,
               const CsvLayout& layout, std::string_view lineEnd) const override {
        DesignTexts texts;
        std::string problem = header_.ReadRecord(record, texts, scratch.designPoints);
        if (problem.empty()) {
            EvaluateSolve(texts, model_, scratch.coil);
        } else {
            EvaluateRecord(std::move(problem), {}, scratch.coil, model_);
        }
        header_.OutputFields(record.fields, scratch.fields);
        layout.AppendRecord(out, scratch.fields, scratch.coil, lineEnd);
    }

  private:
    SolveHeader header_;
    ModelChoice model_;
};

class CsvFormat : public RecordFormat {
  public:
    CsvFormat(std::unique_ptr<CsvRows> rows, char delimiter, bool decimalComma,
              const ModelChoice& model)
        : model_(model),
          delimiter_(delimiter),
          decimalComma_(decimalComma),
          rows_(std::move(rows)) {}

    void Feed(std::string_view bytes, RecordSink& sink) override {
        if (!started_) {
            // The first line says how the rest is read.
            start_.append(bytes);
            if (start_.find('\n') == std::string::npos && start_.size() < kMaxRecordBytes) return;
            Start(sink);
            return;
        }
        FeedReader(bytes, sink);
    }

    void Finish(RecordSink& sink) override {
        if (!started_) Start(sink);
        FirstRecordSink first(sink, seen_, [this](const RecordView& r) { return Header(r); });
        reader_.Finish(first);
        if (!seen_) throw BatchFileError(1, "no header row: the input is empty");
    }

    bool HeaderRead() const override { return seen_; }

    std::string Preamble() const override {
        std::string out;
        if (reader_.StartedWithBom()) out += kUtf8Bom;
        if (!separatorLine_.empty()) out += separatorLine_ + std::string(lineEnd_);
        layout_->AppendHeader(out, lineEnd_);
        return out;
    }

    void Write(std::string& out, const RecordView& record, RecordScratch& scratch,
               bool& error) const override {
        rows_->Write(out, record, scratch, *layout_, lineEnd_);
        error = error || scratch.coil.error;
    }

  private:
    void FeedReader(std::string_view bytes, RecordSink& sink) {
        FirstRecordSink first(sink, seen_, [this](const RecordView& r) { return Header(r); });
        reader_.Feed(bytes, first);
    }

    // A spreadsheet's "sep=;" line names the delimiter and is no row;
    // otherwise the header row shows it, unless it was given.
    void Start(RecordSink& sink) {
        started_ = true;
        std::string text;
        text.swap(start_);
        std::string_view rest(text);
        const bool bom = rest.starts_with(kUtf8Bom);
        if (bom) rest.remove_prefix(kUtf8Bom.size());
        const std::size_t lf = rest.find('\n');
        std::string_view line = rest.substr(0, lf);
        if (line.ends_with('\r')) line.remove_suffix(1);
        char delimiter = delimiter_;
        if (line.size() == 5 && line.starts_with("sep=")) {
            separatorLine_ = line;
            if (delimiter == 0) delimiter = line[4];
            rest.remove_prefix(lf == std::string_view::npos ? rest.size() : lf + 1);
            reader_.SetFirstLine(2);
        } else if (delimiter == 0) {
            delimiter = DelimiterOfHeader(line);
        }
        reader_.SetDelimiter(delimiter);
        delimiter_ = delimiter;
        if (bom) FeedReader(kUtf8Bom, sink);
        FeedReader(rest, sink);
    }

    bool Header(const RecordView& record) {
        if (!record.problem.empty()) throw BatchFileError(record.line, std::string(record.problem));
        for (const std::string_view field : record.fields) {
            if (!IsUtf8(field)) {
                throw BatchFileError(record.line, LineText(record.line) +
                                                      ": the header row is not UTF-8 text; save "
                                                      "the file as UTF-8, or UTF-16 with a "
                                                      "byte-order mark");
            }
        }
        if (auto problem = rows_->ReadHeader(record.fields)) {
            throw BatchFileError(record.line,
                                 "line " + std::to_string(record.line) + ": " + *problem);
        }
        layout_.emplace(rows_->Output(), model_, delimiter_, decimalComma_);
        // Rows end as the header row ends.
        lineEnd_ = record.crlf ? "\r\n" : "\n";
        return false;
    }

    ModelChoice model_;
    char delimiter_;  // 0 until read from the file
    bool decimalComma_;
    bool started_ = false;
    std::string start_;  // the input until its first line is complete
    std::string separatorLine_;
    CsvReader reader_;
    std::unique_ptr<CsvRows> rows_;
    std::optional<CsvLayout> layout_;  // once the header is read
    bool seen_ = false;
    std::string_view lineEnd_ = "\n";
};

class JsonlFormat : public RecordFormat {
  public:
    JsonlFormat(const ModelChoice& model, const SolveBatch* solve) : model_(model), solve_(solve) {}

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
        if (solve_) {
            DesignTexts texts;
            std::string problem = ReadJsonlSolve(record, *solve_, scratch.object, texts);
            if (problem.empty()) {
                EvaluateSolve(texts, model_, scratch.coil);
            } else {
                EvaluateRecord(std::move(problem), {}, scratch.coil, model_);
            }
            SolveOutputMembers(scratch.object, *solve_, !scratch.coil.error);
        } else {
            CoilInputTexts texts;
            EvaluateRecord(ReadJsonlCoil(record, scratch.object, texts), texts, scratch.coil,
                           model_);
        }
        AppendJsonlRecord(out, scratch.object, scratch.coil, model_);
        error = error || scratch.coil.error;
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

    ModelChoice model_;
    const SolveBatch* solve_;  // solve --input: each line is a target
    JsonlLineReader reader_;
    bool seen_ = false;
};

}  // namespace

std::unique_ptr<RecordFormat> MakeRecordFormat(const BatchOptions& options) {
    if (options.format == BatchFormat::Csv) {
        std::unique_ptr<CsvRows> rows;
        if (options.solve) {
            rows = std::make_unique<SolveRows>(*options.solve, options.decimalComma, options.model);
        } else {
            rows = std::make_unique<CoilRows>(options.decimalComma, options.model);
        }
        return std::make_unique<CsvFormat>(std::move(rows), options.delimiter, options.decimalComma,
                                           options.model);
    }
    return std::make_unique<JsonlFormat>(options.model, options.solve);
}

#include "cli/csv_reader.h"

#include <csv.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {

// A CR is dropped at field edges so that CR LF ends a record like LF; a
// lone CR ends none.
int IsSpace(unsigned char c) { return c == '\r'; }
int IsTerminator(unsigned char c) { return c == '\n'; }

// Buffer growth in big steps keeps a long field from many reallocations.
constexpr std::size_t kFieldBlock = 64 * 1024;

constexpr std::size_t kKeepFields = 4096;

}  // namespace

CsvReader::CsvReader(std::size_t maxRecordBytes)
    : parser_(new csv_parser), maxRecordBytes_(maxRecordBytes) {
    InitParser();
}

void CsvReader::SetDelimiter(char delimiter) {
    delimiter_ = delimiter;
    csv_set_delim(parser_, static_cast<unsigned char>(delimiter));
}

void CsvReader::InitParser() {
    csv_init(parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(parser_, static_cast<unsigned char>(delimiter_));
    csv_set_space_func(parser_, IsSpace);
    csv_set_term_func(parser_, IsTerminator);
    csv_set_blk_size(parser_, kFieldBlock);
}

CsvReader::~CsvReader() {
    csv_free(parser_);
    delete parser_;
}

void CsvReader::Reset() {
    // After an error libcsv keeps its state; a fresh one starts clean.
    csv_free(parser_);
    InitParser();
    fieldCount_ = 0;
    inRecord_ = false;
    recordBytes_ = 0;
}

void CsvReader::Feed(std::string_view bytes, RecordSink& sink) {
    bom_.Feed(bytes, [&](std::string_view data) { FeedData(data, sink); });
}

void CsvReader::FeedData(std::string_view bytes, RecordSink& sink) {
    while (!bytes.empty()) {
        if (skipping_) {
            const auto lf = bytes.find('\n');
            if (lf == std::string_view::npos) return;
            bytes.remove_prefix(lf + 1);
            ++line_;
            skipping_ = false;
            lastCr_ = false;
            continue;
        }
        if (!inRecord_) {
            // Between records the parser skips CR and LF alone: empty lines.
            std::size_t blank = 0;
            while (blank < bytes.size() && (bytes[blank] == '\r' || bytes[blank] == '\n')) {
                if (bytes[blank] == '\n') ++line_;
                ++blank;
            }
            lastCr_ = blank > 0 && bytes[blank - 1] == '\r';
            bytes.remove_prefix(blank);
            if (bytes.empty()) return;
            if (const std::size_t used = ReadPlainRecord(bytes, sink)) {
                bytes.remove_prefix(used);
                continue;
            }
            inRecord_ = true;
            start_ = line_;
        }
        const auto lf = bytes.find('\n');
        const std::size_t size = lf == std::string_view::npos ? bytes.size() : lf + 1;
        FeedPiece(bytes.substr(0, size), sink);
        bytes.remove_prefix(size);
    }
}

std::size_t CsvReader::ReadPlainRecord(std::string_view bytes, RecordSink& sink) {
    const char delimiter = delimiter_;
    if (delimiter == '"' || delimiter == '\n' || delimiter == '\r') return 0;
    // A record within the limit, its line break included, reads as libcsv
    // would read it.
    const std::size_t limit = std::min(bytes.size(), maxRecordBytes_);
    const char* s = bytes.data();
    plain_.clear();
    std::size_t doubledFields = 0;
    std::uint64_t breaks = 0;  // line breaks inside quoted fields
    std::size_t i = 0;
    for (;;) {
        if (i >= limit) return 0;
        if (s[i] == '"') {
            const std::size_t begin = i + 1;
            std::size_t close = begin;
            bool doubled = false;
            for (;;) {
                const void* quote = std::memchr(s + close, '"', limit - close);
                if (!quote) return 0;
                close = static_cast<std::size_t>(static_cast<const char*>(quote) - s);
                if (close + 1 < limit && s[close + 1] == '"') {
                    doubled = true;
                    close += 2;
                    continue;
                }
                break;
            }
            breaks += static_cast<std::uint64_t>(std::count(s + begin, s + close, '\n'));
            if (doubled) {
                if (doubledFields == fields_.size()) fields_.emplace_back();
                std::string& text = fields_[doubledFields];
                text.clear();
                for (std::size_t k = begin; k < close; ++k) {
                    text += s[k];
                    if (s[k] == '"') ++k;
                }
                plain_.push_back({doubledFields++, 0, true});
            } else {
                plain_.push_back({begin, close - begin, false});
            }
            // CRs after the closing quote are dropped, like those at the
            // edge of an unquoted field.
            i = close + 1;
            while (i < limit && s[i] == '\r') ++i;
            if (i >= limit) return 0;
            if (s[i] == delimiter) {
                ++i;
                continue;
            }
            if (s[i] != '\n') return 0;
            ++i;
            break;
        }
        std::size_t end = i;
        while (end < limit && s[end] != delimiter && s[end] != '\n' && s[end] != '"') ++end;
        if (end >= limit || s[end] == '"') return 0;
        std::size_t first = i;
        std::size_t last = end;
        while (first < last && s[first] == '\r') ++first;
        while (last > first && s[last - 1] == '\r') --last;
        plain_.push_back({first, last - first, false});
        i = end + 1;
        if (s[end] == '\n') break;
    }
    // i is just past the line feed that ends the record.
    views_.clear();
    bool blank = true;
    for (const PlainField& field : plain_) {
        const std::string_view text = field.doubled ? std::string_view(fields_[field.offset])
                                                    : bytes.substr(field.offset, field.size);
        blank = blank && text.empty();
        views_.push_back(text);
    }
    start_ = line_;
    line_ += breaks + 1;
    lastCr_ = false;
    // The record starts with neither CR nor LF, so the break has a byte before it.
    const bool crlf = s[i - 2] == '\r';
    if (!blank) sink.Record({.line = start_, .problem = {}, .fields = views_, .crlf = crlf});
    if (fields_.size() > kKeepFields || plain_.size() > kKeepFields) {
        std::vector<std::string>().swap(fields_);
        std::vector<std::string_view>().swap(views_);
        std::vector<PlainField>().swap(plain_);
    }
    return i;
}

void CsvReader::FeedPiece(std::string_view piece, RecordSink& sink) {
    const bool endsLine = piece.back() == '\n';
    // The bytes within the limit are always parsed and those past it never,
    // so that a misplaced quote before the limit wins wherever the input was
    // cut.
    const std::size_t room = maxRecordBytes_ - recordBytes_;
    const bool tooLong = piece.size() > room;
    const std::string_view within = tooLong ? piece.substr(0, room) : piece;
    recordBytes_ += within.size();
    const bool previousCr = lastCr_;
    lastCr_ = piece.back() == '\r';
    crlf_ = endsLine && (piece.size() >= 2 ? piece[piece.size() - 2] == '\r' : previousCr);

    std::size_t parsed = 0;
    if (!within.empty()) {
        sink_ = &sink;
        parsed = csv_parse(parser_, within.data(), within.size(), OnField, OnRecordEnd, this);
        sink_ = nullptr;
        RethrowFromSink();
    }
    if (parsed < within.size() || tooLong) {
        std::string message;
        if (parsed < within.size()) {
            // Strict parsing stops at a quote inside an unquoted field or at a
            // character other than a comma or line break after a closing quote.
            message = LineText(start_) + ": misplaced quote";
            if (line_ != start_) message += " on line " + std::to_string(line_);
        } else {
            message = LineText(start_) + ": record longer than " + std::to_string(maxRecordBytes_) +
                      " bytes";
            if (line_ != start_)
                message += " by line " + std::to_string(line_) + "; a quote left open?";
        }
        Problem(sink, message);
        if (endsLine) {
            ++line_;
        } else {
            skipping_ = true;
        }
        lastCr_ = false;
        return;
    }
    if (endsLine) ++line_;
}

void CsvReader::Finish(RecordSink& sink) {
    bom_.Finish([&](std::string_view data) { FeedData(data, sink); });
    if (inRecord_ && !skipping_) {
        crlf_ = false;
        sink_ = &sink;
        const int status = csv_fini(parser_, OnField, OnRecordEnd, this);
        sink_ = nullptr;
        RethrowFromSink();
        if (status != 0) {
            Problem(sink, LineText(start_) + ": quoted field still open at the end of the input");
        }
    }
    Reset();
    skipping_ = false;
}

void CsvReader::Problem(RecordSink& sink, const std::string& message) {
    sink.Record({.line = start_, .problem = message, .fields = {}, .crlf = false});
    Reset();
}

void CsvReader::OnField(void* data, std::size_t size, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    if (reader->fieldCount_ == reader->fields_.size()) reader->fields_.emplace_back();
    std::string& field = reader->fields_[reader->fieldCount_++];
    if (size == 0) {
        field.clear();
    } else {
        field.assign(static_cast<const char*>(data), size);
    }
}

void CsvReader::RethrowFromSink() {
    if (!thrown_) return;
    const std::exception_ptr thrown = std::exchange(thrown_, nullptr);
    Reset();
    std::rethrow_exception(thrown);
}

void CsvReader::OnRecordEnd(int /*terminator*/, void* self) {
    auto* reader = static_cast<CsvReader*>(self);
    bool blank = true;
    for (std::size_t i = 0; blank && i < reader->fieldCount_; ++i) {
        blank = reader->fields_[i].empty();
    }
    if (!reader->thrown_ && !blank) {
        reader->views_.assign(
            reader->fields_.begin(),
            reader->fields_.begin() + static_cast<std::ptrdiff_t>(reader->fieldCount_));
        try {
            reader->sink_->Record({.line = reader->start_,
                                   .problem = {},
                                   .fields = reader->views_,
                                   .crlf = reader->crlf_});
        } catch (...) {
            reader->thrown_ = std::current_exception();
        }
    }
    reader->fieldCount_ = 0;
    reader->inRecord_ = false;
    reader->recordBytes_ = 0;
    // A record of very many fields leaves no storage behind for the next.
    if (reader->fields_.size() > kKeepFields) {
        std::vector<std::string>().swap(reader->fields_);
        std::vector<std::string_view>().swap(reader->views_);
    }
}

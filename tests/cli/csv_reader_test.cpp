#include "cli/csv_reader.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A record as the tests compare it: its line, then its fields joined by |
// or "!" and its problem.
struct Collect : RecordSink {
    std::vector<std::string> records;
    void Record(const RecordView& r) override {
        std::string text = std::to_string(r.line);
        text += r.crlf ? " crlf:" : ":";
        if (!r.problem.empty()) {
            text += '!';
            text += r.problem;
        } else {
            for (std::size_t i = 0; i < r.fields.size(); ++i) {
                if (i) text += '|';
                text += r.fields[i];
            }
        }
        records.push_back(text);
    }
};

std::vector<std::string> Read(std::string_view bytes, std::size_t split, std::size_t max) {
    CsvReader reader(max);
    Collect out;
    split = std::min(split, bytes.size());
    reader.Feed(bytes.substr(0, split), out);
    reader.Feed(bytes.substr(split), out);
    reader.Finish(out);
    return out.records;
}

struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> records;
    std::size_t max = kMaxRecordBytes;
};

const Case kCases[] = {
    {"Plain", "a,b\nc,d\n", {"1:a|b", "2:c|d"}},
    {"CrLf", "a,b\r\nc,d\r\n", {"1 crlf:a|b", "2 crlf:c|d"}},
    {"Quoted", "\"x,y\",\"q\"\"q\"\n\"multi\r\nline\",z\n", {"1:x,y|q\"q", "2:multi\r\nline|z"}},
    {"QuotedLastFields", "a,\"b\"\n\"c\"\r\nd\n", {"1:a|b", "2 crlf:c", "3:d"}},
    // Past the first record, whose first byte the mark check hands on alone.
    {"QuotesAndCrsAfterTheFirstRecord",
     "a\n\"q\"\"q\",\"x\r\ny\"\r\n\r b \r,c\n",
     {"1:a", "2 crlf:q\"q|x\r\ny", "4: b |c"}},
    {"ByteOrderMark", "\xEF\xBB\xBFL,D\n", {"1:L|D"}},
    {"MarkOnlyAtTheStart",
     "a\n\xEF\xBB\xBF"
     "b\n",
     {"1:a",
      "2:\xEF\xBB\xBF"
      "b"}},
    {"ShortStartIsData", "\xEF\xBB", {"1:\xEF\xBB"}},
    {"EmptyLinesAreNoRecords", "a\n\n\r\n\nb\n", {"1:a", "5:b"}},
    {"LastLineWithoutBreak", "a,b\nc,d", {"1:a|b", "2:c|d"}},
    {"EmptyFields", ",a,\n", {"1:|a|"}},
    {"RowsOfEmptyFieldsAreNoRecords", ",,\n\"\",\n,,,,\r\na\n", {"4:a"}},
    {"BlanksAndNulKept", " a ,b\0c\n"s, {"1: a |b\0c"s}},
    {"LoneCrIsNoBreak", "a\rb,c\n", {"1:a\rb|c"}},
    {"QuoteInsideField", "a,b\"c,d\ne,f\n", {"1:!line 1: misplaced quote", "2:e|f"}},
    {"TextAfterClosingQuote", "\"ab\"x,c\nd\n", {"1:!line 1: misplaced quote", "2:d"}},
    {"MisplacedQuoteOnALaterLine",
     "\"a\nb\"c\nd\n",
     {"1:!line 1: misplaced quote on line 2", "3:d"}},
    {"QuoteOpenAtTheEnd",
     "a\n\"open,\nmore\n",
     {"1:a", "2:!line 2: quoted field still open at the end of the input"}},
    {"LongLine",
     "short\n" + std::string(20, 'x') + "\nnext\n",
     {"1:short", "2:!line 2: record longer than 16 bytes", "3:next"},
     16},
    // 5 + 4 + 4 bytes fit, the fourth line passes 16; reading resumes after it.
    {"OpenQuoteSwallowsUpToTheLimit",
     "\"abc\ndef\nghi\njkl\nmno\nz",
     {"1:!line 1: record longer than 16 bytes by line 4; a quote left open?", "5:mno", "6:z"},
     16},
    // A misplaced quote within the limit is found before the record runs past
    // it, wherever the bytes are cut.
    {"QuoteBeforeTheLimit", "L\"x", {"1:!line 1: misplaced quote"}, 2},
    {"QuoteBeforeTheLimitThenNext", "L\"xyz\nn\n", {"1:!line 1: misplaced quote", "2:n"}, 2},
    {"Empty", "", {}},
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class CsvReaderCase : public ::testing::TestWithParam<Case> {};

TEST_P(CsvReaderCase, GivesTheSameRecordsHoweverTheBytesAreCut) {
    const Case& c = GetParam();
    for (std::size_t split = 0; split <= c.input.size(); ++split) {
        EXPECT_EQ(Read(c.input, split, c.max), c.records) << "cut at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, CsvReaderCase, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CsvReader, ByteByByteAndAllAtOnceAgree) {
    const std::string input =
        "\xEF\xBB\xBFname,L\r\n\"a\r\nb\",1\r\n\r\nbad\"q,2\r\n\"x\"\"\",3\r\nlast,4";
    CsvReader whole;
    Collect a;
    whole.Feed(input, a);
    whole.Finish(a);
    CsvReader bytes;
    Collect b;
    for (const char c : input) bytes.Feed(std::string_view(&c, 1), b);
    bytes.Finish(b);
    EXPECT_EQ(a.records, b.records);
    EXPECT_EQ(a.records,
              (std::vector<std::string>{"1 crlf:name|L", "2 crlf:a\r\nb|1",
                                        "5:!line 5: misplaced quote", "6 crlf:x\"|3", "7:last|4"}));
    EXPECT_TRUE(whole.StartedWithBom());
}

TEST(CsvReader, PassesOnWhatTheSinkThrows) {
    struct Refuse : RecordSink {
        int seen = 0;
        void Record(const RecordView&) override {
            if (++seen == 2) throw std::runtime_error("enough");
        }
    } sink;
    CsvReader reader;
    EXPECT_THROW(reader.Feed("a\nb\nc\n", sink), std::runtime_error);
    EXPECT_EQ(sink.seen, 2);
    CsvReader atEnd;
    sink.seen = 1;
    atEnd.Feed("last", sink);
    EXPECT_THROW(atEnd.Finish(sink), std::runtime_error);
}

}  // namespace

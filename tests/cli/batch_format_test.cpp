// The batch's reading of spreadsheet exports wherever the input is cut: the
// first line decides line ends and encoding, so the cut must not.
#include "cli/batch_format.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/text_decoder.h"

namespace {

using namespace std::string_literals;

class Collect : public RecordSink {
  public:
    explicit Collect(const RecordFormat& format) : format_(format) {}
    void Record(const RecordView& record) override { format_.Write(out, record, scratch_, error_); }
    std::string out;

  private:
    const RecordFormat& format_;
    RecordScratch scratch_;
    bool error_ = false;
};

// The output for the input fed in pieces of piece bytes (0: whole), or the
// file's refusal.
std::string Output(const std::string& input, std::size_t piece, const BatchOptions& options = {}) {
    const auto format = MakeRecordFormat(options);
    Collect sink(*format);
    TextDecoder decoder;
    try {
        const std::size_t step = piece == 0 ? input.size() + 1 : piece;
        for (std::size_t at = 0; at < input.size(); at += step) {
            format->Feed(decoder.Feed(std::string_view(input).substr(at, step)), sink);
        }
        format->Feed(decoder.Finish(), sink);
        format->Finish(sink);
    } catch (const BatchFileError& e) {
        return std::string("refused: ") + e.what();
    }
    return format->Preamble() + sink.out;
}

std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string out;
    for (const char c : ascii) {
        out += bigEndian ? "\0"s + c : std::string(1, c) + '\0';
    }
    return out;
}

TEST(BatchFormat, ReadsCrLineEndsAndUtf16WithoutAMarkWhereverCut) {
    const std::string lf = "id,L,D,d,N,f\nA,10,10,0.5,10,10\nB,10,10,x,10,10\n";
    std::string cr = lf;
    for (char& c : cr) {
        if (c == '\n') c = '\r';
    }
    const std::string expected = Output(lf, 0);
    ASSERT_NE(expected.find("A,10,10,0.5,10,10,679.446,"), std::string::npos) << expected;
    for (const std::string& input :
         {cr, Utf16(lf, false), Utf16(lf, true), "\xFF\xFE"s + Utf16(lf, false)}) {
        for (const std::size_t piece : {0, 1, 2, 3, 5}) {
            std::string got = Output(input, piece);
            // The marked file keeps its mark, as UTF-8.
            if (got.starts_with("\xEF\xBB\xBF")) got.erase(0, 3);
            EXPECT_EQ(got, expected) << "piece " << piece;
        }
    }
}

TEST(BatchFormat, AQuotedCrInTheHeaderEndsNoLine) {
    const std::string input = "\"a\rb\",L,D,d,N,f\n1,10,10,0.5,10,10\n";
    for (const std::size_t piece : {0, 1, 2, 4}) {
        EXPECT_EQ(Output(input, piece),
                  "\"a\rb\",L,D,d,N,f,inductance,capacitance,q,resonance,above_resonance,"
                  "tuning_capacitance,error_field,error_kind,error_message\n"
                  "1,10,10,0.5,10,10,679.446,0.46,154.161,284.684,false,372.348,,,\n")
            << "piece " << piece;
    }
}

TEST(BatchFormat, NamesWorkbooksAndNulsInTheHeaderWhereverCut) {
    const struct {
        std::string input, refusal;
    } cases[] = {
        {"PK\x03\x04\x14\0\x06\0"s, "refused: a spreadsheet workbook (.xlsx or .ods"},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", "refused: a spreadsheet workbook (.xls)"},
        {"L,D,d,N,f\0\n10,10,0.5,10,10\n"s, "refused: line 1: the header row holds a NUL byte"},
        {"L,D\0,d,N,f\r\n"s, "refused: line 1: the header row holds a NUL byte in column 2"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {0, 1, 3}) {
            EXPECT_TRUE(Output(c.input, piece).starts_with(c.refusal))
                << Output(c.input, piece) << " (piece " << piece << ")";
        }
    }
}

}  // namespace

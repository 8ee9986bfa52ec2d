#include "cli/jsonl_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

struct Collect : RecordSink {
    std::vector<std::string> records;  // "line:text" or "line:!problem"
    void Record(const RecordView& r) override {
        std::string text = std::to_string(r.line) + ':';
        if (!r.problem.empty()) {
            text += '!';
            text += r.problem;
        } else {
            text += r.fields[0];
        }
        records.push_back(text);
    }
};

struct LineCase {
    const char* name;
    std::string input;
    std::vector<std::string> records;
};

const LineCase kLineCases[] = {
    {"Lines", "{}\n{\"a\":1}\n", {"1:{}", "2:{\"a\":1}"}},
    {"CrLfKeepsTheCr", "{}\r\n{}\r\n", {"1:{}\r", "2:{}\r"}},
    {"BlankLinesAreNoRecords", "\n  \t\r\n{}\n\n", {"3:{}"}},
    {"ByteOrderMark", "\xEF\xBB\xBF{}\n", {"1:{}"}},
    {"LastLineWithoutBreak", "{}\nx", {"1:{}", "2:x"}},
    {"NulAndGarbageKept", "a\0\xFF\n"s, {"1:a\0\xFF"s}},
    {"LongLine",
     "{}\n" + std::string(17, 'x') + "\n{}\n" + std::string(40, 'y'),
     {"1:{}", "2:!line 2: record longer than 16 bytes", "3:{}",
      "4:!line 4: record longer than 16 bytes"}},
    {"LineAtTheLimit", std::string(16, 'z') + "\n", {"1:" + std::string(16, 'z')}},
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class JsonlLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(JsonlLines, GivesTheSameRecordsHoweverTheBytesAreCut) {
    const LineCase& c = GetParam();
    for (std::size_t split = 0; split <= c.input.size(); ++split) {
        JsonlLineReader reader(16);
        Collect out;
        reader.Feed(std::string_view(c.input).substr(0, split), out);
        reader.Feed(std::string_view(c.input).substr(split), out);
        reader.Finish(out);
        EXPECT_EQ(out.records, c.records) << "cut at " << split;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, JsonlLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseJsonObject, KeepsMembersInOrderWithNumbersAsWritten) {
    const std::string line =
        R"( {"L":"10", "D" : 10 ,"d":1.50,"N":-0,"f":1E2,)"
        R"("x":{"a":[1,"}\""]},"n":null,"\u004c2":"a\"b\u00e9","e":-1.5E+304367} )";
    JsonObject object;
    ParseJsonObject(line, object);
    ASSERT_EQ(object.problem, "");
    using K = JsonMember::Kind;
    const struct {
        const char* key;
        K kind;
        const char* text;
        const char* raw;
    } expected[] = {
        {"L", K::String, "10", R"("10")"},
        {"D", K::Number, "10", "10"},
        {"d", K::Number, "1.50", "1.50"},
        {"N", K::Number, "-0", "-0"},
        {"f", K::Number, "1E2", "1E2"},
        {"x", K::Other, "", R"({"a":[1,"}\""]})"},
        {"n", K::Other, "", "null"},
        {"L2", K::String, "a\"b\u00e9", R"("a\"b\u00e9")"},
        // Beyond the double range, still a number: the range check refuses it.
        {"e", K::Number, "-1.5E+304367", "-1.5E+304367"},
    };
    ASSERT_EQ(object.members.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(object.members[i].key, expected[i].key);
        EXPECT_EQ(object.members[i].kind, expected[i].kind) << expected[i].key;
        if (expected[i].kind != K::Other) {
            EXPECT_EQ(object.members[i].text, expected[i].text);
        }
        EXPECT_EQ(object.members[i].raw, expected[i].raw);
    }
}

// A later line may start with a byte-order mark (files joined end to end);
// the parser skips it, so the values are cut out after it too.
TEST(ParseJsonObject, CutsValuesAfterAMarkThatStartsTheLine) {
    for (const char* line :
         {"\xEF\xBB\xBF{\"b\":false}", "\xEF\xBB\xBF {\"b\":false, \"L\": 10}"}) {
        JsonObject object;
        ParseJsonObject(line, object);
        ASSERT_EQ(object.problem, "");
        ASSERT_GE(object.members.size(), 1u);
        EXPECT_EQ(object.members[0].raw, "false");
        if (object.members.size() == 2) {
            EXPECT_EQ(object.members[1].kind, JsonMember::Kind::Number);
            EXPECT_EQ(object.members[1].text, "10");
        }
    }
}

TEST(ParseJsonObject, KeepsRepeatedKeys) {
    JsonObject object;
    ParseJsonObject(R"({"L":"1","L":"2"})", object);
    ASSERT_EQ(object.members.size(), 2u);
    EXPECT_EQ(object.members[1].text, "2");
}

TEST(ParseJsonObject, ReportsWhatIsNotOneObject) {
    const struct {
        std::string line;
        const char* problem;
        std::size_t column;
        std::vector<std::string> kept = {};  // keys of the members read before the fault
    } cases[] = {
        {"[1,2]", "not a JSON object", 0},
        {"\"L\"", "not a JSON object", 0},
        {"{\"L\":1} x",
         "syntax error while parsing value - invalid literal; last read: '1} x'; expected end of "
         "input",
         9,
         {"L"}},
        {"{\"L\":01}",
         "syntax error while parsing object - unexpected number literal; expected '}'", 7},
        {"{\"L\":\"\xFF\"}",
         "syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: "
         "'\"\xFF'",
         7},
        {"{\"id\":\"A\",\"n\":[1,{\"x\":2}],\"L\":NaN}",
         "syntax error while parsing value - invalid literal; last read: '\"L\":N'",
         31,
         {"id", "n"}},
        {"{\"a\":1-,\"b\":2}",
         "syntax error while parsing object - invalid number; expected digit after '-'; last read: "
         "'-,'; expected '}'",
         8},
        {"{\"L\":1",
         "syntax error while parsing object - unexpected end of input; expected '}'",
         7,
         {"L"}},
        {"",
         "syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal",
         1},
    };
    for (const auto& c : cases) {
        JsonObject object;
        ParseJsonObject(c.line, object);
        EXPECT_EQ(object.problem, c.problem) << c.line;
        EXPECT_EQ(object.column, c.column) << c.line;
        std::vector<std::string> kept;
        for (const JsonMember& member : object.members) kept.push_back(member.key);
        EXPECT_EQ(kept, c.kept) << c.line;
    }
}

TEST(ParseJsonObject, TakesDeepNestingWithoutRecursion) {
    const std::string deep = "{\"x\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    JsonObject object;
    ParseJsonObject(deep, object);
    EXPECT_EQ(object.problem, "");
    ASSERT_EQ(object.members.size(), 1u);
    EXPECT_EQ(object.members[0].raw.size(), 200000u);
}

}  // namespace

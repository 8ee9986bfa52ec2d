#include "calc/coil_input_reading.h"

#include <gtest/gtest.h>

namespace {

constexpr CoilInputs kPrevious{.L = 7, .D = 8, .d = 0.7f, .N = 9, .f = 70};

struct ReadingCase {
    const char* name;
    CoilInputTexts texts;
    CoilField field;
    InputFailureKind kind;
    const char* message;
    CoilInputs after;
};

void PrintTo(const ReadingCase& c, std::ostream* os) { *os << c.name; }

class FirstFailure : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(FirstFailure, IsReportedWithTheWindowsTextAndKeepsLaterValues) {
    const ReadingCase& c = GetParam();
    const CoilInputReading reading = ReadCoilInputs(c.texts, kPrevious);
    ASSERT_TRUE(reading.failure.has_value());
    EXPECT_EQ(reading.failure->field, c.field);
    EXPECT_EQ(reading.failure->kind, c.kind);
    EXPECT_EQ(reading.failure->message, c.message);
    EXPECT_EQ(reading.values.L, c.after.L);
    EXPECT_EQ(reading.values.D, c.after.D);
    EXPECT_EQ(reading.values.N, c.after.N);
    EXPECT_EQ(reading.values.d, c.after.d);
    EXPECT_EQ(reading.values.f, c.after.f);
}

// Texts are L, D, d, N, f as the window lays them out; the reading order is
// L, D, N, d, f.
INSTANTIATE_TEST_SUITE_P(
    Order, FirstFailure,
    ::testing::Values(ReadingCase{"LengthFirst",
                                  {"x", "y", "1", "1", "1"},
                                  CoilField::L,
                                  InputFailureKind::Parse,
                                  "请键入一个数。",
                                  kPrevious},
                      ReadingCase{"TurnsBeforeWire",
                                  {"10", "10", "abc", "", "1"},
                                  CoilField::N,
                                  InputFailureKind::Parse,
                                  "请键入一个数。",
                                  {.L = 10, .D = 10, .d = 0.7f, .N = 9, .f = 70}},
                      ReadingCase{"OutOfRangeValueIsKept",
                                  {"10", "10", "5", "2", "1"},
                                  CoilField::d,
                                  InputFailureKind::Range,
                                  "“请填入一个在0.01和3之间的数字。”",
                                  {.L = 10, .D = 10, .d = 5, .N = 2, .f = 70}},
                      ReadingCase{"RangeBeforeLaterParse",
                                  {"100.01", "x", "x", "x", "x"},
                                  CoilField::L,
                                  InputFailureKind::Range,
                                  "“请填入一个在0.01和100之间的数字。”",
                                  {.L = 100.01f, .D = 8, .d = 0.7f, .N = 9, .f = 70}},
                      ReadingCase{"FrequencyLast",
                                  {"1", "1", "0.1", "1", "-1"},
                                  CoilField::f,
                                  InputFailureKind::Range,
                                  "“请填入一个在0和1000之间的数字。”",
                                  {.L = 1, .D = 1, .d = 0.1f, .N = 1, .f = -1}}),
    [](const auto& info) { return info.param.name; });

TEST(CoilInputReading, ReadsAllFiveByTheNumberRule) {
    const CoilInputReading reading =
        ReadCoilInputs({" 1.5D1", "10.", "5e-1", "\t10", "1000"}, kPrevious);
    EXPECT_FALSE(reading.failure.has_value());
    EXPECT_EQ(reading.values.L, 15.0f);
    EXPECT_EQ(reading.values.D, 10.0f);
    EXPECT_EQ(reading.values.d, 0.5f);
    EXPECT_EQ(reading.values.N, 10.0f);
    EXPECT_EQ(reading.values.f, 1000.0f);
}

TEST(CoilInputReading, FieldNamesAndRangesFollowTheFields) {
    EXPECT_STREQ(FieldName(CoilField::d), "d");
    EXPECT_STREQ(FieldName(CoilField::N), "N");
    EXPECT_EQ(RangeOf(CoilField::d).max, 3.0f);
    EXPECT_EQ(RangeOf(CoilField::N).min, 0.1f);
    CoilInputs in{.L = 1, .D = 2, .d = 3, .N = 4, .f = 5};
    EXPECT_EQ(ValueOf(in, CoilField::N), 4.0f);
    ValueOf(in, CoilField::d) = 6;
    EXPECT_EQ(in.d, 6.0f);
}

}  // namespace

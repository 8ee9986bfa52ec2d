#include "calc/input_range.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calc/number_reading.h"

namespace {

struct RangeCase {
    const char* name;
    InputRange range;
    const char* message;
};

class RangeMessageTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RangeMessageTest, NamesBothLimits) {
    EXPECT_EQ(RangeMessage(GetParam().range), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RangeMessageTest,
    ::testing::Values(RangeCase{"Length", kRangeLength, "“请填入一个在0.01和100之间的数字。”"},
                      RangeCase{"Diameter", kRangeDiameter, "“请填入一个在0.1和50之间的数字。”"},
                      RangeCase{"Turns", kRangeTurns, "“请填入一个在0.1和100之间的数字。”"},
                      RangeCase{"Wire", kRangeWire, "“请填入一个在0.01和3之间的数字。”"},
                      RangeCase{"Frequency", kRangeFrequency, "“请填入一个在0和1000之间的数字。”"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ContainsCase {
    const char* text;
    InputRange range;
    bool accepted;
};

class RangeContainsTest : public ::testing::TestWithParam<ContainsCase> {};

// The typed text goes through the reading first, as in the window: the
// limits are single-precision values compared with the single-precision input.
TEST_P(RangeContainsTest, ComparesSinglePrecisionValues) {
    const std::optional<float> value = ReadNumber(GetParam().text);
    ASSERT_TRUE(value.has_value()) << GetParam().text;
    EXPECT_EQ(GetParam().range.Contains(*value), GetParam().accepted) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, RangeContainsTest,
    ::testing::Values(
        ContainsCase{"0.01", kRangeLength, true}, ContainsCase{"0.0099", kRangeLength, false},
        ContainsCase{"0.00999999977", kRangeLength, true}, ContainsCase{"100", kRangeLength, true},
        ContainsCase{"100.000001", kRangeLength, true},
        ContainsCase{"100.0001", kRangeLength, false}, ContainsCase{"-5", kRangeLength, false},
        ContainsCase{"1e400", kRangeLength, false}, ContainsCase{"0.1", kRangeDiameter, true},
        ContainsCase{"0.0999999", kRangeDiameter, false},
        ContainsCase{"50.000001", kRangeDiameter, true}, ContainsCase{"3", kRangeWire, true},
        ContainsCase{"3.0001", kRangeWire, false}, ContainsCase{"0", kRangeFrequency, true},
        ContainsCase{"1000", kRangeFrequency, true},
        ContainsCase{"1000.0001", kRangeFrequency, false},
        ContainsCase{"1e39", kRangeFrequency, false},
        ContainsCase{"-1e39", kRangeFrequency, false}));

}  // namespace

#include "calc/number_reading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct ReadCase {
    std::string text;
    std::optional<float> value;  // nothing: not a number
};

// Control characters escaped, so that test listings stay on one line.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << '"';
    for (const char ch : c.text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20) {
            *os << "\\x"
                << "0123456789abcdef"[byte >> 4] << "0123456789abcdef"[byte & 15];
        } else {
            *os << ch;
        }
    }
    *os << '"';
}

class ReadNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsAsTheFieldExchangeDoes) {
    const std::optional<float> read = ReadNumber(GetParam().text);
    const std::optional<float>& expected = GetParam().value;
    ASSERT_EQ(read.has_value(), expected.has_value());
    if (expected) {
        // Bitwise, so that a zero's sign and the exact rounding both count.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*read), std::bit_cast<std::uint32_t>(*expected))
            << *read << " expected " << *expected;
    }
}

INSTANTIATE_TEST_SUITE_P(
    NotANumber, ReadNumberTest,
    ::testing::Values(ReadCase{"", {}}, ReadCase{"   ", {}}, ReadCase{"\t", {}},
                      ReadCase{"abc", {}}, ReadCase{"12abc", {}}, ReadCase{"0x10", {}},
                      ReadCase{"inf", {}}, ReadCase{"-infinity", {}}, ReadCase{"nan", {}},
                      ReadCase{"1,5", {}}, ReadCase{"+", {}}, ReadCase{"-", {}}, ReadCase{".", {}},
                      ReadCase{"-.e5", {}}, ReadCase{"1.2.3", {}}, ReadCase{"1 2", {}},
                      ReadCase{"--5", {}}, ReadCase{"+ 5", {}},
                      // An exponent letter without a digit is left over.
                      ReadCase{"1e", {}}, ReadCase{"1e+", {}}, ReadCase{"2d", {}},
                      ReadCase{"3x", {}}, ReadCase{"1f", {}},
                      // A line break after the number is not a blank.
                      ReadCase{"5\n", {}}, ReadCase{"5\r\n", {}},
                      // Characters outside ASCII are never part of a number.
                      ReadCase{"５", {}}, ReadCase{"5毫米", {}}, ReadCase{"\u30005", {}}));

// A zero counts only when the text (after blanks and tabs) starts with the
// digit 0.
INSTANTIATE_TEST_SUITE_P(
    Zero, ReadNumberTest,
    ::testing::Values(ReadCase{"0", 0.0f}, ReadCase{"00", 0.0f}, ReadCase{"0.0", 0.0f},
                      ReadCase{"0e7", 0.0f}, ReadCase{" \t0", 0.0f}, ReadCase{"0.", 0.0f},
                      ReadCase{"-0", {}}, ReadCase{"+0", {}}, ReadCase{".0", {}},
                      ReadCase{"-0.0", {}}, ReadCase{"\n0", {}},
                      // Underflow to a double zero; a double subnormal is not zero.
                      ReadCase{"1e-400", {}}, ReadCase{"2e-324", {}},
                      ReadCase{"1e-99999999999999999999999999", {}},
                      ReadCase{"00000000000000000001e-330", 0.0f},
                      ReadCase{"0e99999999999999999999999999", 0.0f}, ReadCase{"1e-310", 0.0f},
                      // Nonzero in double but below half the smallest float:
                      // plain zero whatever the sign, since "-0" would not
                      // read back.
                      ReadCase{"-1e-46", 0.0f}, ReadCase{"-1e-50", 0.0f}, ReadCase{"-1d-300", 0.0f},
                      ReadCase{"-1e-310", 0.0f}, ReadCase{"1e-46", 0.0f}));

INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadNumberTest,
    ::testing::Values(ReadCase{" 12.5\t", 12.5f}, ReadCase{"+5", 5.0f}, ReadCase{"5.", 5.0f},
                      ReadCase{".5", 0.5f}, ReadCase{"-5", -5.0f}, ReadCase{"1e2", 100.0f},
                      ReadCase{"1E+2", 100.0f}, ReadCase{"1d2", 100.0f}, ReadCase{"1D-2", 0.01f},
                      ReadCase{"25e-1", 2.5f}, ReadCase{"\n5", 5.0f}, ReadCase{"\t\r\v\f 5", 5.0f},
                      ReadCase{"12.3456789", 12.3456789f}, ReadCase{"0.01", 0.01f},
                      ReadCase{"100.000001", 100.0f}, ReadCase{"2.890625", 2.890625f},
                      // Rounded to double first, then to single: just above a
                      // float tie, the double lands on the tie, which goes to even.
                      ReadCase{"1.00000005960464477539063", 1.0f},
                      ReadCase{"1e-45", std::numeric_limits<float>::denorm_min()},
                      ReadCase{"-1e-45", -std::numeric_limits<float>::denorm_min()}));

// Beyond single precision the value becomes infinite; the range test
// refuses it later.
INSTANTIATE_TEST_SUITE_P(
    Overflow, ReadNumberTest,
    ::testing::Values(ReadCase{"1e39", kInfinity}, ReadCase{"1e400", kInfinity},
                      ReadCase{"-1e400", -kInfinity}, ReadCase{"-1e39", -kInfinity},
                      ReadCase{"1e99999999999999999999999999", kInfinity},
                      ReadCase{"0.00000000000000000001e330", kInfinity},
                      ReadCase{"3.4028235677973362e38", std::numeric_limits<float>::max()},
                      ReadCase{"3.4028235677973366e38", kInfinity}));

// The head, then count copies of fill, then the tail.
std::string Padded(const char* head, std::size_t count, char fill, const char* tail) {
    std::string text(head);
    text.append(count, fill);
    text += tail;
    return text;
}

// Only the first 31 bytes of the field count; outside ASCII a character
// takes two of them.
INSTANTIATE_TEST_SUITE_P(FirstThirtyOneBytes, ReadNumberTest,
                         ::testing::Values(ReadCase{Padded("5", 30, ' ', "abc"), 5.0f},
                                           ReadCase{Padded("5", 29, ' ', "abc"), {}},
                                           ReadCase{Padded("1", 30, '0', "5"), 1e30f},
                                           ReadCase{Padded("5", 30, ' ', "毫米"), 5.0f},
                                           ReadCase{Padded("5", 29, ' ', "毫米"), {}},
                                           ReadCase{Padded("", 30, ' ', "5"), 5.0f},
                                           ReadCase{Padded("", 31, ' ', "5"), {}}));

// A field holds what the reading reads and no more: 31 bytes, two for each
// character outside ASCII (whatever its UTF-8 length).
TEST(FitsFieldTest, HoldsThirtyOneBytesOfCodePage936) {
    const std::string ascii31(31, '1');
    EXPECT_TRUE(FitsField(""));
    EXPECT_TRUE(FitsField(ascii31));
    EXPECT_FALSE(FitsField(ascii31 + "5"));
    EXPECT_FALSE(FitsField("1.00000000000000000000000000000e5"));
    EXPECT_TRUE(FitsField(Padded("5", 25, ' ', "毫米")));         // 1 + 25 + 2 + 2 bytes
    EXPECT_TRUE(FitsField(Padded("5", 26, ' ', "毫米")));         // 31
    EXPECT_FALSE(FitsField(Padded("5", 27, ' ', "毫米")));        // 32
    EXPECT_TRUE(FitsField(std::string(15, 'x') + "µµµµµµµµ"));    // two-byte UTF-8: 31
    EXPECT_FALSE(FitsField(std::string(14, 'x') + "😀😀😀😀😀😀😀😀😀"));  // four-byte UTF-8: 32
}

}  // namespace

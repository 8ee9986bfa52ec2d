#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "calc/number_reading.h"

namespace {

struct TextCase {
    double value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << std::hexfloat << c.value << " -> \"" << c.text << '"';
}

class FormatNumberTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FormatNumberTest, WritesSixDigitText) {
    EXPECT_EQ(FormatNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    PlainForm, FormatNumberTest,
    ::testing::Values(TextCase{0.0, "0"}, TextCase{-0.0, "-0"}, TextCase{0.5, "0.5"},
                      TextCase{-2.5, "-2.5"}, TextCase{1000.0, "1000"},
                      TextCase{12.3456789f, "12.3457"}, TextCase{0.1f, "0.1"},
                      TextCase{123456.0, "123456"}, TextCase{999999.4, "999999"},
                      TextCase{0.0001, "0.0001"}, TextCase{0.00012345678, "0.000123457"},
                      // Rounds up to the next power of ten, still below the
                      // exponent-form threshold.
                      TextCase{0.000099999996, "0.0001"}, TextCase{99999.96, "100000"}));

INSTANTIATE_TEST_SUITE_P(
    ExponentForm, FormatNumberTest,
    ::testing::Values(TextCase{9.86542e-7, "9.86542e-007"}, TextCase{1.5e6, "1.5e+006"},
                      TextCase{2e-5, "2e-005"}, TextCase{1e-30f, "1e-030"},
                      TextCase{-1234567.0, "-1.23457e+006"}, TextCase{1e300, "1e+300"},
                      TextCase{999999.5, "1e+006"}, TextCase{0.000099999949, "9.99999e-005"},
                      TextCase{std::numeric_limits<double>::max(), "1.79769e+308"},
                      TextCase{std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
                      // Single-precision subnormals are written, not flushed.
                      TextCase{1e-45f, "1.4013e-045"},
                      // Double subnormals on either side of 1e-318.
                      TextCase{0x0.00000000316a3p-1022, "1e-318"},
                      TextCase{0x0.00000000316a2p-1022, "9.99999e-319"}));

// The exact binary value decides: a seventh digit of 5 rounds up even where
// the C library rounds a tie to even, and digits hidden beyond the
// seventeenth must not carry into the seventh.
INSTANTIATE_TEST_SUITE_P(
    ExactRounding, FormatNumberTest,
    ::testing::Values(TextCase{2.890625, "2.89063"}, TextCase{2.890625f, "2.89063"},
                      TextCase{123456.5, "123457"}, TextCase{1234565.0, "1.23457e+006"},
                      TextCase{-2.890625, "-2.89063"}, TextCase{1.2345649999999, "1.23456"},
                      TextCase{1.000035e-05, "1.00003e-005"}));

INSTANTIATE_TEST_SUITE_P(
    NotFinite, FormatNumberTest,
    ::testing::Values(TextCase{std::numeric_limits<double>::infinity(), "inf"},
                      TextCase{-std::numeric_limits<double>::infinity(), "-inf"},
                      TextCase{std::numeric_limits<double>::quiet_NaN(), "nan"}));

// Every accepted input is written back; the written text must read again,
// to a value that writes the same text.
TEST(NumberRoundTrip, WrittenBackInputsReadAgain) {
    for (const char* typed : {"-1e-46", "-1e-50", "-1d-300", "-1e-310", "1e-46", "0", "-1e-45",
                              "12.3456789", "1e-30", "100.000001", "-3.4028235e38"}) {
        SCOPED_TRACE(typed);
        const std::optional<float> value = ReadNumber(typed);
        ASSERT_TRUE(value.has_value());
        const std::string written = FormatNumber(*value);
        const std::optional<float> again = ReadNumber(written);
        ASSERT_TRUE(again.has_value()) << written;
        EXPECT_EQ(FormatNumber(*again), written);
    }
}

// Qt sets the C locale from the environment; under a decimal-comma locale
// the texts must still use the full stop.
class DecimalCommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                                 "ru_RU.UTF-8", "ru_RU.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr &&
                std::strcmp(std::localeconv()->decimal_point, ",") == 0) {
                return;
            }
        }
        std::setlocale(LC_ALL, saved_.c_str());
        FAIL() << "no decimal-comma locale (the build makes one; see LOCPATH)";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

  private:
    std::string saved_;
};

TEST_F(DecimalCommaLocale, TextsKeepTheFullStop) {
    EXPECT_EQ(FormatNumber(12.3456789f), "12.3457");
    EXPECT_EQ(FormatNumber(1.5e6), "1.5e+006");
    EXPECT_EQ(ReadNumber("2.5"), std::optional<float>(2.5f));
    EXPECT_EQ(ReadNumber("1d2"), std::optional<float>(100.0f));
    EXPECT_EQ(ReadNumber("2,5"), std::nullopt);
}

}  // namespace

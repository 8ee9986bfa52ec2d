#include "calc/text_calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr CoilInputs kPrevious{.L = 7, .D = 8, .d = 0.7f, .N = 9, .f = 70};

TEST(CalculateFromTexts, AFailedReadingComputesNothingAndKeepsLaterValues) {
    const TextCalculation calc = CalculateFromTexts({"10", "x", "0.5", "10", "10"}, kPrevious);
    ASSERT_TRUE(calc.reading.failure.has_value());
    EXPECT_EQ(calc.reading.failure->field, CoilField::D);
    EXPECT_EQ(calc.reading.failure->message, "请键入一个数。");
    EXPECT_EQ(calc.reading.values.L, 10.0f);
    EXPECT_EQ(calc.reading.values.N, 9.0f);
    EXPECT_FALSE(calc.outcome.turnsFit);
    EXPECT_FALSE(calc.Computed());
}

TEST(CalculateFromTexts, TurnsThatDoNotFitWriteNothingBack) {
    const TextCalculation calc = CalculateFromTexts({"4.9", "10", "0.5", "10", "10"});
    EXPECT_FALSE(calc.reading.failure.has_value());
    EXPECT_FALSE(calc.outcome.turnsFit);
    EXPECT_FALSE(calc.Computed());
    for (const std::string& text : calc.writtenBack) EXPECT_EQ(text, "");
}

struct WriteBackCase {
    CoilInputTexts texts;
    std::array<const char*, 5> writtenBack;  // L, D, d, N, f
    const char* inductance;
    bool warning;
};

// Results from coil_reference.py (see coil_calculation_test.cpp); written-back
// texts are "%g" of the float each text reads as, worked out by hand.
TEST(CalculateFromTexts, GivesTheResultsAndTheSixDigitTextsOfTheValuesRead) {
    const WriteBackCase cases[] = {
        {{"10", "10", "0.5", "10", "10"}, {"10", "10", "0.5", "10", "10"}, "679.446", false},
        {{" 1e1", "10.000", "5D-1", "\t10", "1E1"},
         {"10", "10", "0.5", "10", "10"},
         "679.446",
         false},
        {{"10", "10", "0.25", "40", "100"}, {"10", "10", "0.25", "40", "100"}, "10871.1", true},
        {{"100", "0.1", "0.5", "0.1", "3.14159265"},
         {"100", "0.1", "0.5", "0.1", "3.14159"},
         "9.86542e-007",
         false},
        {{"10.0000001", "10", "0.5", "10", "0.000123456789"},
         {"10", "10", "0.5", "10", "0.000123457"},
         "679.446",
         false},
    };
    for (const WriteBackCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.texts.L << " " << c.texts.D << " " << c.texts.d << " "
                                        << c.texts.N << " " << c.texts.f);
        const TextCalculation calc = CalculateFromTexts(c.texts, kPrevious);
        ASSERT_TRUE(calc.Computed());
        EXPECT_EQ(calc.outcome.results.inductance, c.inductance);
        EXPECT_EQ(calc.outcome.aboveResonance, c.warning);
        for (std::size_t i = 0; i < kColumnOrder.size(); ++i) {
            EXPECT_EQ(calc.WrittenBack(kColumnOrder[i]), c.writtenBack[i])
                << FieldName(kColumnOrder[i]);
        }
    }
}

TEST(CalculateFromTexts, ReusedResultsDropWhatTheLastCalculationHad) {
    TextCalculation calc;
    CalculateFromTexts({"10", "10", "0.5", "10", "10"}, {}, calc);
    ASSERT_TRUE(calc.Computed());
    CalculateFromTexts({"10", "10", "9", "10", "10"}, {}, calc);
    ASSERT_TRUE(calc.reading.failure.has_value());
    EXPECT_FALSE(calc.outcome.turnsFit);
    EXPECT_EQ(calc.outcome.results.inductance, "");
}

}  // namespace

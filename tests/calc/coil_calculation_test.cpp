#include "calc/coil_calculation.h"

#include <gtest/gtest.h>

#include "calc/coil_input_reading.h"
#include "calc/number_text.h"

namespace {

struct Case {
    CoilInputs in;
    const char* inductance;
    const char* capacitance;
    const char* q;  // nullptr: not checked here
    const char* resonance;
    bool warning;
};

const Case kCases[] = {
    {{10, 10, 0.5f, 10, 10}, "679.446", "0.46", "154.161", "284.684", false},
    {{10, 10, 0.25f, 40, 100}, "10871.1", "0.46", "285", "71.1711", true},
    {{10, 10, 0.25f, 40, 71}, "10871.1", "0.46", "240.145", "71.1711", false},
    {{10, 10, 0.25f, 40, 72}, "10871.1", "0.46", "241.831", "71.1711", true},
    {{10, 10, 0.1f, 99, 10}, "66592.5", "0.46", "92.1516", "28.756", false},
    // Below the capacitance table: f is never compared, so no warning.
    {{0.5f, 10, 0.01f, 10, 1000}, "2440.06", "*****", "*****", "*****", false},
    {{1.5f, 10, 0.1f, 10, 10}, "1755.1", "0.79", "*****", "135.162", false},
    {{10, 10, 0.05f, 10, 10}, "679.446", "0.46", "*****", "284.684", false},
    {{1, 10, 0.01f, 10, 1}, "2006.72", "0.96", "*****", "114.668", false},
    {{100, 2, 1, 10, 10}, "3.91451", "1.16", nullptr, "2361.85", false},
    {{100, 1.99f, 1, 10, 10}, nullptr, "*****", nullptr, "*****", false},
    {{50, 5, 1, 20, 0}, "189.261", "0.66", "0", "450.316", false},
    {{100, 0.1f, 0.5f, 0.1f, 1}, "9.86542e-007", "*****", "*****", "*****", false},
};

TEST(CalculateCoil, ShowsTheTextsOfEachResultAndTheWarning) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.in.L << " D=" << c.in.D << " d=" << c.in.d
                                        << " N=" << c.in.N << " f=" << c.in.f);
        const CoilOutcome out = CalculateCoil(c.in);
        ASSERT_TRUE(out.turnsFit);
        if (c.inductance) {
            EXPECT_EQ(out.results.inductance, c.inductance);
        }
        EXPECT_EQ(out.results.capacitance, c.capacitance);
        if (c.q) {
            EXPECT_EQ(out.results.q, c.q);
        }
        EXPECT_EQ(out.results.resonance, c.resonance);
        EXPECT_EQ(out.aboveResonance, c.warning);
    }
}

TEST(CalculateCoil, KeepsTheUnroundedValueBehindEachText) {
    const auto shown = [](const std::optional<double>& value) {
        return value ? FormatNumber(*value) : std::string(kNotComputed);
    };
    for (const Case& c : kCases) {
        const CoilOutcome out = CalculateCoil(c.in);
        EXPECT_EQ(FormatNumber(out.values.inductance), out.results.inductance);
        EXPECT_EQ(shown(out.values.capacitance), out.results.capacitance);
        EXPECT_EQ(shown(out.values.q), out.results.q);
        EXPECT_EQ(shown(out.values.resonance), out.results.resonance);
    }
}

TEST(CalculateCoil, RefusesTurnsThatDoNotFitOnTheExactProduct) {
    // The float 0.1 lies just above 0.1, so N*d exceeds L unless the product
    // is wrongly rounded back to single precision.
    const CoilInputs tooLong[] = {{10, 10, 0.1f, 100, 10}, {1, 10, 0.1f, 10, 1}};
    for (const CoilInputs& in : tooLong) {
        const CoilOutcome out = CalculateCoil(in);
        EXPECT_FALSE(out.turnsFit);
        EXPECT_FALSE(out.aboveResonance);
        EXPECT_TRUE(out.results.inductance.empty());
    }
    // A coil exactly as long as its turns passes.
    EXPECT_TRUE(CalculateCoil({5, 10, 0.5f, 10, 1}).turnsFit);
}

TEST(CalculateCoil, GateBoundsAreInclusive) {
    // L/D exactly 0.1 and 50 keep the capacitance; d*N/L exactly 0.1 and
    // L/D exactly 0.2 keep Q.
    EXPECT_EQ(CalculateCoil({1, 10, 0.01f, 10, 1}).results.capacitance, "0.96");
    EXPECT_EQ(CalculateCoil({100, 2, 1, 10, 10}).results.capacitance, "1.16");
    EXPECT_EQ(CalculateCoil({10, 50, 0.25f, 4, 1}).results.q, "37.5");
}

// A frequency typed too small for single precision, with a minus sign, once
// showed Q as "-0" and was written back as "-0", which the next reading refused.
TEST(CalculateCoil, UnderflowingNegativeFrequencyIsAPlainZero) {
    const CoilInputReading reading = ReadCoilInputs({"50", "5", "1", "20", "-1e-46"});
    ASSERT_FALSE(reading.failure.has_value());
    EXPECT_EQ(FormatNumber(reading.values.f), "0");
    EXPECT_EQ(CalculateCoil(reading.values).results.q, "0");
}

}  // namespace

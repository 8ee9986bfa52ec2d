#include "calc/tuning_capacitance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/coil_calculation.h"
#include "calc/number_text.h"

namespace {

// Expected texts: 1e9 / ((2π·f)²·L) − C by the coil reference
// (tests/coil/reference), e.g. 1e9 / (62.8318528² · 679.445871) − 0.46.
TEST(TuningCapacitance, ResonatesTheCoilAtItsWorkingFrequency) {
    const struct {
        CoilInputs in;
        const char* expected;  // nullptr: none
    } cases[] = {
        {{10, 10, 0.5f, 10, 10}, "372.348"},
        {{10, 10, 0.1f, 99, 10}, "3.34378"},
        {{1.5f, 10, 0.1f, 10, 10}, "143.534"},
        {{10, 10, 0.25f, 40, 71}, "0.00221999"},  // just below self-resonance
        {{10, 10, 0.25f, 40, 72}, nullptr},       // above it: would be negative
        {{50, 5, 1, 20, 0}, nullptr},             // f = 0
        {{0.5f, 10, 0.01f, 10, 1000}, nullptr},   // self-capacitance not computed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.in.L << " N=" << c.in.N << " f=" << c.in.f);
        const auto tuning = TuningCapacitanceOf(CalculateCoil(c.in), c.in.f);
        if (c.expected) {
            ASSERT_TRUE(tuning.has_value());
            EXPECT_EQ(FormatNumber(*tuning), c.expected);
        } else {
            EXPECT_FALSE(tuning.has_value());
        }
    }
}

TEST(TuningCapacitance, VanishesAtTheSelfResonantFrequency) {
    for (const CoilInputs& in : {CoilInputs{10, 10, 0.5f, 10, 10}, CoilInputs{50, 5, 1, 20, 1},
                                 CoilInputs{1.5f, 10, 0.1f, 10, 10}}) {
        const CoilOutcome out = CalculateCoil(in);
        ASSERT_TRUE(out.values.capacitance && out.values.resonance);
        const double c = TuningCapacitance(out.values.inductance, *out.values.capacitance,
                                           *out.values.resonance);
        EXPECT_NEAR(c, 0, 1e-12 * *out.values.capacitance);
    }
}

}  // namespace

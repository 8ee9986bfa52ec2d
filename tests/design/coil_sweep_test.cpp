#include "design/coil_sweep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SweepSpec Spec(CoilField field, float from, float to, int steps, SweepScale scale) {
    return {field, from, to, steps, scale, {.L = 10, .D = 10, .d = 0.5f, .N = 10, .f = 10}};
}

TEST(SweepValues, StepEvenlyFromOneEndExactlyToTheOther) {
    EXPECT_EQ(SweepValues(Spec(CoilField::N, 1, 9, 5, SweepScale::Linear)),
              (std::vector<float>{1, 3, 5, 7, 9}));
    EXPECT_EQ(SweepValues(Spec(CoilField::f, 100, 0, 3, SweepScale::Linear)),
              (std::vector<float>{100, 50, 0}));
    EXPECT_EQ(SweepValues(Spec(CoilField::D, 0.1f, 10, 3, SweepScale::Logarithmic)),
              (std::vector<float>{0.1f, 1, 10}));
    EXPECT_EQ(SweepValues(Spec(CoilField::L, 1, 1000, 4, SweepScale::Logarithmic)),
              (std::vector<float>{1, 10, 100, 1000}));
    // Ends that exp(ln x) would not give back.
    const std::vector<float> ends =
        SweepValues(Spec(CoilField::d, 0.03f, 2.9f, 7, SweepScale::Logarithmic));
    EXPECT_EQ(ends.front(), 0.03f);
    EXPECT_EQ(ends.back(), 2.9f);
}

TEST(Sweep, GivesTheCalculatorsRecordAtEveryStep) {
    // 0.5 mm wire on 10 mm: past 20 turns they no longer fit.
    const std::vector<SweepRecord> records =
        Sweep(Spec(CoilField::N, 0.7f, 23.3f, 4, SweepScale::Linear));
    ASSERT_EQ(records.size(), 4u);
    const float expectedN[] = {0.7f, 0.7f + (23.3f - 0.7f) / 3, 0.7f + 2 * (23.3f - 0.7f) / 3,
                               23.3f};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        const CoilInputs in = records[i].inputs;
        EXPECT_NEAR(in.N, expectedN[i], 1e-5);
        EXPECT_EQ(in.L, 10.0f);
        EXPECT_EQ(in.f, 10.0f);
        const CoilOutcome out = CalculateCoil(in);
        EXPECT_EQ(records[i].outcome.turnsFit, out.turnsFit);
        EXPECT_EQ(records[i].outcome.results.inductance, out.results.inductance);
        EXPECT_EQ(records[i].outcome.results.q, out.results.q);
        EXPECT_EQ(records[i].outcome.aboveResonance, out.aboveResonance);
    }
    EXPECT_EQ(records.front().inputs.N, 0.7f);
    EXPECT_EQ(records.back().inputs.N, 23.3f);
    EXPECT_TRUE(records.front().outcome.turnsFit);
    EXPECT_FALSE(records.back().outcome.turnsFit);
}

TEST(CheckSweep, NamesWhatCannotBeSwept) {
    struct Case {
        const char* name;
        SweepSpec spec;
        SweepField what;
        std::string message;
    };
    SweepSpec badFixed = Spec(CoilField::L, 1, 10, 5, SweepScale::Linear);
    badFixed.fixed.d = 4;
    badFixed.fixed.L = 1000;  // the varied input's own value is not read
    const Case cases[] = {
        {"fixed input", badFixed, SweepField::Input, RangeMessage(kRangeWire)},
        {"from", Spec(CoilField::D, 0.05f, 10, 5, SweepScale::Linear), SweepField::From,
         RangeMessage(kRangeDiameter)},
        {"to", Spec(CoilField::f, 0, 1001, 5, SweepScale::Linear), SweepField::To,
         RangeMessage(kRangeFrequency)},
        {"log from 0", Spec(CoilField::f, 0, 100, 5, SweepScale::Logarithmic), SweepField::From,
         kLogSweepAtZeroMessage},
        {"one step", Spec(CoilField::N, 1, 10, 1, SweepScale::Linear), SweepField::Steps,
         RangeMessage(kRangeSweepSteps)},
        {"too many steps", Spec(CoilField::N, 1, 10, 10001, SweepScale::Linear), SweepField::Steps,
         RangeMessage(kRangeSweepSteps)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto failure = CheckSweep(c.spec);
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->what, c.what);
        EXPECT_EQ(failure->message, c.message);
        EXPECT_TRUE(Sweep(c.spec).empty());
    }
    EXPECT_FALSE(CheckSweep(Spec(CoilField::f, 0, 1000, 2, SweepScale::Linear)).has_value());
}

}  // namespace

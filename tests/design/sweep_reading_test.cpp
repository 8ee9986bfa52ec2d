#include "design/sweep_reading.h"

#include <gtest/gtest.h>

namespace {

SweepTexts Typed() {
    return {.vary = "N",
            .from = "1",
            .to = "100",
            .steps = "12",
            .logarithmic = true,
            .fixed = {.L = "20", .D = "10", .d = "0.5", .N = "", .f = "7.1"}};
}

TEST(ReadSweep, ReadsTheSweepAndTheOtherInputs) {
    const SweepReading reading = ReadSweep(Typed());
    ASSERT_TRUE(reading.spec.has_value()) << reading.problem;
    const SweepSpec& spec = *reading.spec;
    EXPECT_EQ(spec.field, CoilField::N);
    EXPECT_EQ(spec.from, 1.0f);
    EXPECT_EQ(spec.to, 100.0f);
    EXPECT_EQ(spec.steps, 12);
    EXPECT_EQ(spec.scale, SweepScale::Logarithmic);
    EXPECT_EQ(spec.fixed.L, 20.0f);
    EXPECT_EQ(spec.fixed.f, 7.1f);
}

TEST(ReadSweep, NamesTheFirstProblem) {
    struct Case {
        void (*spoil)(SweepTexts&);
        const char* problem;
    };
    const Case cases[] = {
        {[](SweepTexts& t) { t.vary = "Q"; }, "vary: L, D, d, N or f"},
        // L before D, as the calculator reads them; a range failure counts.
        {[](SweepTexts& t) { t.fixed.L = "200", t.fixed.D = "x"; },
         "L: “请填入一个在0.01和100之间的数字。”"},
        {[](SweepTexts& t) { t.fixed.D = "x"; }, "D: 请键入一个数。"},
        {[](SweepTexts& t) { t.from = "one"; }, "from: 请键入一个数。"},
        {[](SweepTexts& t) { t.to = "101"; }, "to: “请填入一个在0.1和100之间的数字。”"},
        {[](SweepTexts& t) { t.steps = "1.5"; }, "steps: “请填入一个在2和10000之间的数字。”"},
        {[](SweepTexts& t) { t.steps = "1"; }, "steps: “请填入一个在2和10000之间的数字。”"},
        {[](SweepTexts& t) { t.vary = "f", t.fixed.N = "10", t.fixed.f = "", t.from = "0"; },
         "from: 对数刻度的起止值必须大于0。"},
    };
    for (const Case& c : cases) {
        SweepTexts texts = Typed();
        c.spoil(texts);
        const SweepReading reading = ReadSweep(texts);
        EXPECT_FALSE(reading.spec.has_value()) << c.problem;
        EXPECT_EQ(reading.problem, c.problem);
    }
}

}  // namespace

#include "design/sweep_chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calc/number_text.h"

namespace {

const CoilInputs kCoil{.L = 10, .D = 10, .d = 0.5f, .N = 10, .f = 10};

TEST(ResultOf, IsAbsentWhereTheCalculatorComputesNothing) {
    const CoilOutcome plain = CalculateCoil(kCoil);
    EXPECT_EQ(ResultOf(plain, kCoil.f, ChartResult::Inductance), plain.values.inductance);
    EXPECT_EQ(FormatNumber(*ResultOf(plain, kCoil.f, ChartResult::Q)), plain.results.q);
    EXPECT_EQ(FormatNumber(*ResultOf(plain, kCoil.f, ChartResult::Resonance)),
              plain.results.resonance);
    EXPECT_TRUE(ResultOf(plain, kCoil.f, ChartResult::TuningCapacitance).has_value());

    CoilInputs tooMany = kCoil;
    tooMany.N = 21;
    EXPECT_FALSE(ResultOf(CalculateCoil(tooMany), 10, ChartResult::Inductance).has_value());
    CoilInputs pancake = kCoil;  // L/D below 0.1: no capacitance, Q nor resonance
    pancake.L = 0.5f;
    pancake.N = 1;
    EXPECT_TRUE(ResultOf(CalculateCoil(pancake), 10, ChartResult::Inductance).has_value());
    EXPECT_FALSE(ResultOf(CalculateCoil(pancake), 10, ChartResult::Q).has_value());
    EXPECT_FALSE(ResultOf(CalculateCoil(pancake), 10, ChartResult::Resonance).has_value());
    EXPECT_FALSE(ResultOf(plain, 0, ChartResult::TuningCapacitance).has_value());
}

TEST(ResultOf, TheClassicModelHasNoImpedance) {
    const CoilOutcome plain = CalculateCoil(kCoil);
    for (const ChartResult result :
         {ChartResult::Impedance, ChartResult::Phase, ChartResult::SeriesResistance,
          ChartResult::SeriesReactance, ChartResult::ApparentInductance}) {
        EXPECT_FALSE(ResultOf(plain, kCoil.f, result).has_value()) << ResultName(result);
    }
}

TEST(AxisTitle, NamesTheImpedancesPartsWithTheirUnits) {
    EXPECT_EQ(AxisTitle(ChartResult::Impedance), "阻抗|Z| (Ω)");
    EXPECT_EQ(AxisTitle(ChartResult::Phase), "阻抗相位 (°)");
    EXPECT_EQ(AxisTitle(ChartResult::SeriesResistance), "串联电阻 (Ω)");
    EXPECT_EQ(AxisTitle(ChartResult::SeriesReactance), "串联电抗 (Ω)");
    EXPECT_EQ(AxisTitle(ChartResult::ApparentInductance, TargetUnit::Microhenry), "视在电感 (µH)");
}

// 1.5 times the resonance, within f's range of 0 to 1000 MHz.
TEST(SweepThroughResonance, ReachesPastTheResonanceWithinTheRange) {
    const SweepSpec around = SweepAround(kCoil, CoilField::f, 50);  // 2.5 to 40 MHz
    struct Case {
        double mhz;
        float to;
    };
    const Case cases[] = {{400, 600}, {20, 40}, {900, 1000}, {0, 40}, {NAN, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mhz);
        const SweepSpec through = SweepThroughResonance(around, c.mhz);
        EXPECT_EQ(through.from, 2.5f);
        EXPECT_EQ(through.to, c.to);
        EXPECT_EQ(through.steps, 50);
    }
    const SweepSpec turns = SweepAround(kCoil, CoilField::N, 50);
    EXPECT_EQ(SweepThroughResonance(turns, 400).to, turns.to);
}

TEST(SweepAround, SpansAQuarterToFourTimesWithinTheRange) {
    const SweepSpec turns = SweepAround(kCoil, CoilField::N, 50);
    EXPECT_EQ(turns.from, 2.5f);
    EXPECT_EQ(turns.to, 40.0f);
    EXPECT_EQ(turns.scale, SweepScale::Linear);
    EXPECT_EQ(turns.steps, 50);
    EXPECT_EQ(turns.fixed.L, 10.0f);

    const SweepSpec diameter = SweepAround(kCoil, CoilField::D, 50);
    EXPECT_EQ(diameter.from, 2.5f);
    EXPECT_EQ(diameter.to, 40.0f);
    CoilInputs wide = kCoil;
    wide.D = 40;
    EXPECT_EQ(SweepAround(wide, CoilField::D, 50).to, 50.0f);

    CoilInputs direct = kCoil;
    direct.f = 0;
    const SweepSpec frequency = SweepAround(direct, CoilField::f, 50);
    EXPECT_EQ(frequency.from, 0.0f);
    EXPECT_EQ(frequency.to, 1000.0f);
}

TEST(PlanChart, BreaksTheLineWhereTheTurnsDoNotFit) {
    // 2.5 to 40 turns of 0.5 mm wire in 10 mm: only up to 20 fit.
    const SweepSpec spec = SweepAround(kCoil, CoilField::N, 41);
    const ChartPlan plan = PlanChart(spec, Sweep(spec), ChartResult::Inductance,
                                     SweepRecord{kCoil, CalculateCoil(kCoil)});
    EXPECT_EQ(plan.xTitle, "线圈匝数 N");
    EXPECT_EQ(plan.yTitle, "电感 (nH)");
    EXPECT_FALSE(plan.xLog);  // 16 times
    EXPECT_FALSE(plan.yLog);  // N² over 2.5..20: 64 times
    ASSERT_EQ(plan.runs.size(), 1u);
    EXPECT_EQ(plan.runs[0].front().x, 2.5);
    EXPECT_LE(plan.runs[0].back().x, 20.0);
    EXPECT_EQ(plan.runs[0].size(), 19u);  // 2.5 + 0.9375·i up to 20
    ASSERT_TRUE(plan.mark.has_value());
    EXPECT_EQ(plan.mark->x, 10.0);
    EXPECT_EQ(FormatNumber(plan.mark->y), "679.446");
    EXPECT_EQ(plan.yMax, plan.runs[0].back().y);
    EXPECT_EQ(plan.xMin, 2.5);
    EXPECT_EQ(plan.xMax, 40.0);

    // Shorter than 5 mm, 10 turns of 0.5 mm wire do not fit either: the
    // line starts later.
    const SweepSpec lengths = SweepAround(kCoil, CoilField::L, 41);
    const ChartPlan byLength = PlanChart(lengths, Sweep(lengths), ChartResult::Q);
    EXPECT_EQ(byLength.xTitle, "线圈长度 L (mm)");
    EXPECT_EQ(byLength.yTitle, "空载Q值");
    ASSERT_FALSE(byLength.runs.empty());
    EXPECT_GE(byLength.runs.front().front().x, 5.0);
    EXPECT_FALSE(byLength.mark.has_value());
}

TEST(PlanChart, LogarithmicAxesWhereTheValuesSpanTwoDecades) {
    const SweepSpec wide{CoilField::D, 0.5f, 50, 40, SweepScale::Logarithmic, kCoil};
    const ChartPlan byDiameter = PlanChart(wide, Sweep(wide), ChartResult::Inductance);
    EXPECT_TRUE(byDiameter.xLog);
    EXPECT_TRUE(byDiameter.yLog);

    const SweepSpec spec = SweepAround(kCoil, CoilField::f, 21);
    const ChartPlan plan = PlanChart(spec, Sweep(spec), ChartResult::Resonance);
    EXPECT_EQ(plan.yTitle, "自谐振频率 (MHz)");
    EXPECT_FALSE(plan.yLog);  // the self-resonance does not depend on f
    EXPECT_EQ(plan.yMin, plan.yMax);
}

// The coil of 10 mm, 10 mm, 10 turns resonates at 284.684 MHz by itself,
// at every working frequency.
TEST(PlanChart, MarksTheSelfResonanceOnAChartAgainstFrequency) {
    const CoilInputs coil{.L = 10, .D = 10, .d = 0.5f, .N = 10, .f = 100};
    const SweepSpec around = SweepAround(coil, CoilField::f, 31);  // 25 to 400 MHz
    for (const ChartResult result : kChartResults) {
        const ChartPlan plan = PlanChart(around, Sweep(around), result);
        ASSERT_EQ(plan.lines.size(), 1u);
        EXPECT_NEAR(plan.lines[0].x, 284.684, 0.0005);
        EXPECT_EQ(plan.lines[0].label, "自谐振频率 284.684 MHz");
    }
    // Not where the sweep does not reach it, nor against another input.
    const SweepSpec low{CoilField::f, 1, 100, 11, SweepScale::Linear, coil};
    EXPECT_TRUE(PlanChart(low, Sweep(low), ChartResult::Q).lines.empty());
    const SweepSpec turns = SweepAround(coil, CoilField::N, 11);
    EXPECT_TRUE(PlanChart(turns, Sweep(turns), ChartResult::Inductance).lines.empty());
    // A second model's line joins where it lies within the sweep.
    ChartPlan plan = PlanChart(around, Sweep(around), ChartResult::Q);
    MarkResonance(plan, 298.185, "物理模型");
    MarkResonance(plan, 400.5, "物理模型");
    ASSERT_EQ(plan.lines.size(), 2u);
    EXPECT_EQ(plan.lines[1].label, "自谐振频率(物理模型) 298.185 MHz");
    // A named model goes into the label.
    EXPECT_EQ(ResonanceLine(250.5, "物理模型").label, "自谐振频率(物理模型) 250.5 MHz");
}

TEST(NearestPoint, LabelsTheComputedPointNearestTheMouse) {
    ChartPlan plan;
    plan.runs = {{{1, 10}, {2, 20}}, {{4, 40}, {8, 80}}};
    EXPECT_EQ(NearestPoint(plan, 2.9)->x, 2);
    EXPECT_EQ(NearestPoint(plan, 3.1)->x, 4);
    plan.xLog = true;  // on a logarithmic axis, 2.9 is nearer to 4 than to 2
    EXPECT_EQ(NearestPoint(plan, 2.9)->x, 4);
    EXPECT_FALSE(NearestPoint(ChartPlan{}, 1).has_value());

    EXPECT_EQ(PointText(CoilField::N, ChartResult::Inductance, {12.5, 679.44612}),
              "N = 12.5  电感 = 679.446 nH");
    EXPECT_EQ(PointText(CoilField::f, ChartResult::Q, {7.1, 154.16}),
              "f = 7.1 MHz  空载Q值 = 154.16");
}

}  // namespace

namespace {

TEST(SweepAround, WindsTheTurnsAtThePitchWithinTheLengthRange) {
    // 1000 nH close-wound: 9.75278 turns of 0.5 mm wire on 10 mm.
    const CoilInputs closeWound{.L = 4.87639f, .D = 10, .d = 0.5f, .N = 9.75278f, .f = 10};
    const SweepSpec spec = SweepAround(closeWound, CoilField::N, 121, 0.5f);
    const std::vector<SweepRecord> records = Sweep(spec);
    ASSERT_EQ(records.size(), 121u);
    for (const SweepRecord& record : records) {
        ASSERT_EQ(record.inputs.L, LengthAtPitch(record.inputs.N, 0.5f)) << record.inputs.N;
    }
    const ChartPlan plan = PlanChart(spec, records, ChartResult::Inductance);
    ASSERT_EQ(plan.runs.size(), 1u);
    EXPECT_EQ(plan.runs[0].size(), 121u);  // every point winds, none is left empty
    // Ten turns at 0.5 mm are 5 mm long: 1037.32 nH (coil_reference.py).
    const SweepSpec ten{CoilField::N, 10, 20, 2, SweepScale::Linear, closeWound, 0.5f};
    EXPECT_EQ(Sweep(ten).front().outcome.results.inductance, "1037.32");

    // At 3 mm a turn, 4 × 30 turns would be 360 mm: the sweep stops at 100 mm.
    const CoilInputs coarse{.L = 90, .D = 10, .d = 0.5f, .N = 30, .f = 10};
    const SweepSpec stopped = SweepAround(coarse, CoilField::N, 50, 3.0f);
    EXPECT_LE(LengthAtPitch(stopped.to, 3), 100.0f);
    EXPECT_GT(LengthAtPitch(std::nextafter(stopped.to, 1e9f), 3), 100.0f);
    EXPECT_FALSE(CheckSweep(stopped).has_value());
    SweepSpec beyond = stopped;
    beyond.to = 40;
    ASSERT_TRUE(CheckSweep(beyond).has_value());
    EXPECT_EQ(CheckSweep(beyond)->what, SweepField::To);
    EXPECT_TRUE(Sweep(beyond).empty());
}

TEST(PlanChart, ShowsInductanceInTheChosenUnit) {
    const SweepSpec spec = SweepAround(kCoil, CoilField::N, 11);
    const std::vector<SweepRecord> records = Sweep(spec);
    const SweepRecord mark{kCoil, CalculateCoil(kCoil)};
    const ChartPlan nano = PlanChart(spec, records, ChartResult::Inductance, mark);
    const ChartPlan micro =
        PlanChart(spec, records, ChartResult::Inductance, mark, TargetUnit::Microhenry);
    EXPECT_EQ(micro.yTitle, "电感 (µH)");
    ASSERT_EQ(micro.runs.size(), nano.runs.size());
    EXPECT_DOUBLE_EQ(micro.runs[0][3].y, nano.runs[0][3].y / 1000);
    EXPECT_NEAR(micro.mark->y, 0.6794458708701592, 1e-12);  // coil_reference.py
    EXPECT_DOUBLE_EQ(micro.yMax, nano.yMax / 1000);
    // Other results keep their own units.
    EXPECT_EQ(PlanChart(spec, records, ChartResult::Q, mark, TargetUnit::Microhenry).yMax,
              PlanChart(spec, records, ChartResult::Q, mark).yMax);
    EXPECT_EQ(
        PointText(CoilField::N, ChartResult::Inductance, {12.5, 0.679446}, TargetUnit::Microhenry),
        "N = 12.5  电感 = 0.679446 µH");
}

TEST(CoilTitle, NamesTheFiveInputsWithTheirUnits) {
    EXPECT_EQ(CoilTitle({.L = 4.8763885f, .D = 10, .d = 0.5f, .N = 9.752777f, .f = 0}),
              "L = 4.87639 mm  D = 10 mm  d = 0.5 mm  N = 9.75278  f = 0 MHz");
}

TEST(NearestPoint, ShowsNothingBeyondTheEndsOfTheCurve) {
    ChartPlan plan;
    plan.runs = {{{1, 10}, {2, 20}}, {{4, 40}, {8, 80}}};
    struct Case {
        double x;
        std::optional<double> nearest;
    };
    // Half a step beyond each end still belongs to it: 0.5 below 1, 2 above 8.
    const Case cases[] = {{0.6, 1}, {0.4, std::nullopt}, {9.9, 8}, {10.1, std::nullopt},
                          {3, 2.0}, {-5, std::nullopt}};
    for (const Case& c : cases) {
        const std::optional<ChartPoint> point = NearestPoint(plan, c.x);
        EXPECT_EQ(point ? std::optional<double>(point->x) : std::nullopt, c.nearest) << c.x;
    }
    plan.xLog = true;  // half the step from 4 to 8 is a factor √2 above 8
    EXPECT_EQ(NearestPoint(plan, 11)->x, 8);
    EXPECT_FALSE(NearestPoint(plan, 11.5).has_value());
}

}  // namespace

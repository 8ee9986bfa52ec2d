// The values a design shows beside its answer: rounded turns, the wire to
// cut, standard wire sizes, derived inputs and the inductance unit.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/input_range.h"
#include "design/coil_solver.h"
#include "design/derived_inputs.h"
#include "design/turn_rounding.h"
#include "design/winding_geometry.h"
#include "design/wire_sizes.h"

namespace {

// 1000 nH close-wound with 0.5 mm wire on 10 mm: 9.75278 turns in 4.87639 mm
// (design_reference.py).
DesignProblem CloseWound(double target = 1000) {
    return {Unknown::Turns,
            target,
            {.L = 0, .D = 10, .d = 0.5f, .N = 0, .f = 10},
            Spacing::Pitch,
            0.5f};
}

DesignProblem InLength(float L) {
    return {Unknown::Turns,
            1000,
            {.L = L, .D = 10, .d = 0.5f, .N = 0, .f = 10},
            Spacing::FixedLength,
            0};
}

TEST(RoundTurns, RoundsToTheNearestStepAndKeepsOne) {
    struct Case {
        float N;
        TurnStep step;
        float rounded;
    };
    const Case cases[] = {
        {9.75278f, TurnStep::Exact, 9.75278f}, {9.75278f, TurnStep::Whole, 10},
        {9.75278f, TurnStep::Half, 10},        {9.75278f, TurnStep::Quarter, 9.75f},
        {9.7f, TurnStep::Half, 9.5f},          {2.25f, TurnStep::Half, 2.5f},  // a tie goes up
        {2.125f, TurnStep::Quarter, 2.25f},    {0.1f, TurnStep::Whole, 1},
        {0.1f, TurnStep::Quarter, 0.25f},      {100, TurnStep::Whole, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundTurns(c.N, c.step), c.rounded)
            << c.N << " step " << static_cast<int>(c.step);
    }
}

TEST(RoundDesign, WindsTheRoundedTurnsAtThePitchOrInTheLength) {
    const DesignProblem problem = CloseWound();
    const SolveResult solved = Solve(problem);
    ASSERT_TRUE(solved.design.has_value());

    // Inductances from coil_reference.py.
    const RoundedDesign whole = RoundDesign(problem, *solved.design, TurnStep::Whole);
    EXPECT_EQ(whole.coil.N, 10.0f);
    EXPECT_EQ(whole.coil.L, 5.0f);
    EXPECT_EQ(whole.outcome.results.inductance, "1037.32");
    EXPECT_FALSE(whole.lengthProblem.has_value());
    const RoundedDesign quarter = RoundDesign(problem, *solved.design, TurnStep::Quarter);
    EXPECT_EQ(quarter.coil.L, 4.875f);
    EXPECT_EQ(quarter.outcome.results.inductance, "999.583");

    const DesignProblem fixed = InLength(10);
    const SolveResult inLength = Solve(fixed);
    ASSERT_TRUE(inLength.design.has_value());
    const RoundedDesign kept = RoundDesign(fixed, *inLength.design, TurnStep::Whole);
    EXPECT_EQ(kept.coil.L, 10.0f);
    EXPECT_EQ(kept.coil.N, RoundTurns(inLength.design->coil.N, TurnStep::Whole));

    const RoundedDesign exact = RoundDesign(problem, *solved.design, TurnStep::Exact);
    EXPECT_EQ(exact.coil.N, solved.design->coil.N);
    EXPECT_EQ(exact.outcome.results.inductance, solved.design->outcome.results.inductance);
}

TEST(RoundDesign, KeepsTheGivenTurnsOfALengthAndFlagsALengthOutOfRange) {
    const DesignProblem length{
        Unknown::Length, 679.446, {.L = 0, .D = 10, .d = 0.5f, .N = 9.6f, .f = 10}};
    const SolveResult solved = Solve(length);
    ASSERT_TRUE(solved.design.has_value());
    EXPECT_EQ(RoundDesign(length, *solved.design, TurnStep::Whole).coil.N, 9.6f);

    // Rounded up to 100 turns: at a 1 mm pitch they take the longest length
    // accepted, 100 mm; at 1.01 mm, 101 mm is beyond it.
    Design wide = *solved.design;
    wide.coil = {.L = 99.75f, .D = 10, .d = 0.5f, .N = 99.75f, .f = 10};
    const DesignProblem atPitch{Unknown::Turns, 1, wide.coil, Spacing::Pitch, 1.0f};
    const RoundedDesign fits = RoundDesign(atPitch, wide, TurnStep::Whole);
    EXPECT_EQ(fits.coil.L, 100.0f);
    EXPECT_FALSE(fits.lengthProblem.has_value());
    const DesignProblem coarse{Unknown::Turns, 1, wide.coil, Spacing::Pitch, 1.01f};
    const RoundedDesign over = RoundDesign(coarse, wide, TurnStep::Whole);
    EXPECT_EQ(over.coil.N, 100.0f);
    EXPECT_EQ(over.lengthProblem, RangeMessage(kRangeLength));
}

TEST(WireLength, IsTheHelixLengthOfTheTurnsPlusTheLeads) {
    // √((π·10)² + 1²)·10 + 5 and √((π·20)² + 2²)·2.5, by hand (Python math.hypot).
    EXPECT_NEAR(WireLength(10, 10, 1, 5), 319.31838000806374, 1e-9);
    EXPECT_NEAR(WireLength(20, 2.5f, 2, 0), 157.15919000403187, 1e-9);
    EXPECT_EQ(WireLength(10, 0, 1, 7.5), 7.5);
    EXPECT_EQ(WindingPitch({.L = 5, .D = 10, .d = 0.5f, .N = 4, .f = 0}), 1.25);
    EXPECT_EQ(LengthToDiameter({.L = 5, .D = 10, .d = 0.5f, .N = 4, .f = 0}), 0.5);
}

TEST(DerivedValue, ShowsTheSolvedValuesAndThePitchWoundAt) {
    const CoilInputs designed{.L = 4.87639f, .D = 10, .d = 0.5f, .N = 9.75278f, .f = 10};
    const DesignProblem closeWound = CloseWound();
    EXPECT_EQ(DerivedValue(closeWound, designed, DesignField::N), designed.N);
    EXPECT_EQ(DerivedValue(closeWound, designed, DesignField::L), designed.L);
    EXPECT_EQ(DerivedValue(closeWound, designed, DesignField::Pitch), 0.5f);
    EXPECT_FALSE(DerivedValue(closeWound, designed, DesignField::D).has_value());

    const CoilInputs inTen{.L = 10, .D = 10, .d = 0.5f, .N = 8, .f = 10};
    EXPECT_EQ(DerivedValue(InLength(10), inTen, DesignField::Pitch), 1.25);
    EXPECT_EQ(DerivedValue(InLength(10), inTen, DesignField::N), 8.0f);
    EXPECT_FALSE(DerivedValue(InLength(10), inTen, DesignField::L).has_value());

    const DesignProblem length{Unknown::Length, 1, inTen};
    EXPECT_EQ(DerivedValue(length, inTen, DesignField::L), 10.0f);
    EXPECT_EQ(DerivedValue(length, inTen, DesignField::Pitch), 1.25);
    EXPECT_FALSE(DerivedValue(length, inTen, DesignField::N).has_value());
}

TEST(WireSizes, FollowThePublishedTablesWithinTheWireRange) {
    struct Case {
        WireGauge gauge;
        const char* name;
        double mm;  // ASTM B258 (AWG, 4 significant digits), 1883 Order (SWG, inches × 25.4), IEC
                    // 60317-0-1
    };
    const Case cases[] = {
        {WireGauge::Awg, "AWG 9", 2.906},       {WireGauge::Awg, "AWG 10", 2.588},
        {WireGauge::Awg, "AWG 24", 0.5106},     {WireGauge::Awg, "AWG 40", 0.07987},
        {WireGauge::Swg, "SWG 11", 2.9464},     {WireGauge::Swg, "SWG 27", 0.41656},
        {WireGauge::Swg, "SWG 50", 0.0254},     {WireGauge::Metric, "2.80 mm", 2.8},
        {WireGauge::Metric, "0.355 mm", 0.355}, {WireGauge::Metric, "0.020 mm", 0.02},
    };
    for (const Case& c : cases) {
        const auto& sizes = WireSizes(c.gauge);
        const auto found = std::find_if(sizes.begin(), sizes.end(),
                                        [&](const WireSize& s) { return s.name == c.name; });
        ASSERT_NE(found, sizes.end()) << c.name;
        EXPECT_NEAR(found->diameter, c.mm, 1e-9) << c.name;
    }
    // Thickest first, and nothing the calculator would refuse for d.
    for (const WireGauge gauge : kWireGauges) {
        const auto& sizes = WireSizes(gauge);
        ASSERT_FALSE(sizes.empty());
        for (std::size_t i = 1; i < sizes.size(); ++i)
            EXPECT_GT(sizes[i - 1].diameter, sizes[i].diameter) << sizes[i].name;
        EXPECT_LE(sizes.front().diameter, 3.0);
        EXPECT_GE(sizes.back().diameter, 0.01);
    }
    EXPECT_EQ(WireSizes(WireGauge::Awg).front().name, "AWG 9");
    EXPECT_EQ(WireSizes(WireGauge::Swg).front().name, "SWG 11");
    EXPECT_EQ(WireSizes(WireGauge::Metric).front().name, "2.80 mm");
}

TEST(NearestWireSize, PicksTheClosestBareDiameter) {
    EXPECT_EQ(NearestWireSize(WireGauge::Awg, 0.5)->name, "AWG 24");
    EXPECT_EQ(NearestWireSize(WireGauge::Swg, 0.5)->name, "SWG 25");  // 0.508 mm
    EXPECT_EQ(NearestWireSize(WireGauge::Metric, 0.52)->name, "0.500 mm");
    EXPECT_EQ(NearestWireSize(WireGauge::Metric, 9)->name, "2.80 mm");
}

TEST(Solve, WordsItsReachInTheTargetsUnit) {
    DesignProblem micro = InLength(10);
    micro.target = 1e6;  // 1 mH, far beyond 20 turns in 10 mm
    micro.unit = TargetUnit::Microhenry;
    const SolveResult result = Solve(micro);
    ASSERT_TRUE(result.failure.has_value());
    // The same reach as in nH, worded a thousand times smaller.
    DesignProblem nano = micro;
    nano.unit = TargetUnit::Nanohenry;
    const SolveResult same = Solve(nano);
    ASSERT_TRUE(same.failure && same.failure->reach);
    EXPECT_EQ(result.failure->reach->high, same.failure->reach->high);
    EXPECT_EQ(OutOfReachMessage({378.522, 2717.78}, TargetUnit::Microhenry),
              "目标电感无法达到:在给定条件下,可达到的电感为 0.378522 至 2.71778 µH。");
    EXPECT_NE(result.failure->message.find(" µH。"), std::string::npos) << result.failure->message;
    EXPECT_EQ(result.failure->message.find("nH"), std::string::npos) << result.failure->message;
}

}  // namespace

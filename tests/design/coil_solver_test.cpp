#include "design/coil_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "calc/input_range.h"
#include "calc/physical_ranges.h"
#include "design/float_order.h"

namespace {

DesignProblem TurnsInLength(double target, float L, float D, float d) {
    return {
        Unknown::Turns, target, {.L = L, .D = D, .d = d, .N = 0, .f = 10}, Spacing::FixedLength, 0};
}

DesignProblem TurnsAtPitch(double target, float pitch, float D, float d) {
    return {
        Unknown::Turns, target, {.L = 0, .D = D, .d = d, .N = 0, .f = 10}, Spacing::Pitch, pitch};
}

DesignProblem LengthFor(double target, float N, float D, float d) {
    return {Unknown::Length,
            target,
            {.L = 0, .D = D, .d = d, .N = N, .f = 10},
            Spacing::FixedLength,
            0};
}

// The coil a design problem makes with the unknown set to x.
CoilInputs CoilAt(const DesignProblem& p, float x) {
    CoilInputs coil = p.known;
    if (p.unknown == Unknown::Length) {
        coil.L = x;
    } else {
        coil.N = x;
        if (p.spacing == Spacing::Pitch) coil.L = LengthAtPitch(x, p.pitch);
    }
    return coil;
}

double Miss(const DesignProblem& p, float x) {
    const CoilInputs coil = CoilAt(p, x);
    return std::fabs(Inductance(coil.L, coil.D, coil.N) - p.target);
}

struct Case {
    const char* name;
    DesignProblem problem;
    float answer;  // design_reference.py
};

// Answers from tests/design/reference/design_reference.py.
const Case kCases[] = {
    {"close-wound", TurnsAtPitch(1000, 0.5f, 10, 0.5f), 0x1.3816cp+3f},
    {"pitch", TurnsAtPitch(500, 1.2f, 8, 0.8f), 0x1.7c1358p+3f},
    {"fixed length", TurnsInLength(679.446, 10, 10, 0.5f), 0x1.400002p+3f},
    {"fixed length, last turn that fits", TurnsInLength(2717.78, 10, 10, 0.5f), 0x1.3ffff2p+4f},
    {"length", LengthFor(679.446, 10, 10, 0.5f), 0x1.3ffffap+3f},
};

TEST(Solve, AnswersTheFloatWhoseInductanceIsNearestTheTarget) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        const SolveResult result = Solve(c.problem, [&calls](float L, float D, float N) {
            ++calls;
            return Inductance(L, D, N);
        });
        ASSERT_TRUE(result.design.has_value()) << result.failure->message;
        const CoilInputs coil = result.design->coil;
        const float x = c.problem.unknown == Unknown::Length ? coil.L : coil.N;
        EXPECT_EQ(x, c.answer);

        const CoilInputs expected = CoilAt(c.problem, x);
        EXPECT_EQ(coil.L, expected.L);
        EXPECT_EQ(coil.N, expected.N);
        EXPECT_EQ(result.design->inductance, Inductance(coil.L, coil.D, coil.N));
        EXPECT_LE(Miss(c.problem, x), Miss(c.problem, NextFloatUp(x)));
        EXPECT_LE(Miss(c.problem, x), Miss(c.problem, NextFloatDown(x)));

        const CoilOutcome outcome = CalculateCoil(coil);
        EXPECT_TRUE(result.design->outcome.turnsFit);
        EXPECT_EQ(result.design->outcome.results.inductance, outcome.results.inductance);
        EXPECT_EQ(result.design->outcome.results.q, outcome.results.q);
        EXPECT_EQ(result.design->outcome.results.resonance, outcome.results.resonance);

        EXPECT_EQ(result.evaluations, calls);
        EXPECT_LE(calls, kSearchBudget);
    }
}

// A target made as the inductance of some coil is met exactly, whatever the
// coil: the answer's inductance equals it (it is that coil, or one with the
// same value), within the budget.
TEST(Solve, FindsTheCoilWhoseInductanceWasTheTarget) {
    std::mt19937 random(2024);
    const auto uniform = [&](double low, double high) {
        return static_cast<float>(std::uniform_real_distribution<double>(low, high)(random));
    };
    const auto logUniform = [&](double low, double high) {
        return static_cast<float>(std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random)));
    };
    int solved = 0;
    for (int i = 0; i < 300; ++i) {
        const float D = logUniform(0.5, 50);
        const float d = logUniform(0.02, 1);
        const float N = uniform(1, 50);
        // A length the turns fit in.
        const float fits = std::max(RoundUpToFloat(static_cast<double>(N) * d), 0.01f);
        const float L = std::max(uniform(fits, 100), fits);
        DesignProblem p;
        CoilInputs coil;
        switch (i % 3) {
            case 0:
                coil = {.L = L, .D = D, .d = d, .N = N, .f = 1};
                p = TurnsInLength(0, L, D, d);
                break;
            case 1: {
                const float pitch = uniform(d, 2 * d);
                coil = {.L = LengthAtPitch(N, pitch), .D = D, .d = d, .N = N, .f = 1};
                p = TurnsAtPitch(0, pitch, D, d);
                break;
            }
            default:
                coil = {.L = L, .D = D, .d = d, .N = N, .f = 1};
                p = LengthFor(0, N, D, d);
        }
        if (coil.L > 100 || coil.L / coil.D < kMonotoneMinRatio) continue;
        p.target = Inductance(coil.L, coil.D, coil.N);
        SCOPED_TRACE(testing::Message()
                     << "case " << i << ": L=" << coil.L << " D=" << D << " d=" << d << " N=" << N);
        const SolveResult result = Solve(p);
        ASSERT_TRUE(result.design.has_value()) << result.failure->message;
        EXPECT_EQ(result.design->inductance, p.target);
        EXPECT_LE(result.evaluations, kSearchBudget);
        ++solved;
    }
    EXPECT_GT(solved, 250);  // few coils drawn fall outside the ranges
}

// The physical target searches the physical model's spans: a target made
// as the physical inductance of a coil beyond the calculator's spans is met
// to within a float step of the unknown, within the budget.
TEST(Solve, ThePhysicalTargetReachesCoilsBeyondTheCalculatorsSpans) {
    std::mt19937 random(26);
    const auto logUniform = [&](double low, double high) {
        return static_cast<float>(std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random)));
    };
    int beyond = 0;
    for (int i = 0; i < 45; ++i) {
        const float D = logUniform(1, 2000);
        const float d = logUniform(0.01, D / 20);
        const float N = logUniform(2, 2000);
        const float fits = RoundUpToFloat(static_cast<double>(N) * d);
        // A pitch from close-wound to a third of the diameter.
        const float L = std::max(logUniform(fits, static_cast<double>(N) * D / 3), fits);
        const float f = logUniform(0.01, 10);
        if (L > kPhysicalRanges[0].max || fits > L) continue;
        DesignProblem p;
        switch (i % 3) {
            case 0:
                p = TurnsInLength(0, L, D, d);
                break;
            case 1:
                p = TurnsAtPitch(0, d, D, d);
                break;
            default:
                p = LengthFor(0, N, D, d);
        }
        p.model = TargetModel::Physical;
        p.known.f = f;
        const CoilInputs coil = CoilAt(p, p.unknown == Unknown::Length ? L : N);
        p.target = TargetInductance(p)(coil.L, coil.D, coil.N);
        SCOPED_TRACE(testing::Message() << "case " << i << ": L=" << coil.L << " D=" << D
                                        << " d=" << d << " N=" << N << " f=" << f);
        const SolveResult result = Solve(p);
        ASSERT_TRUE(result.design.has_value()) << result.failure->message;
        EXPECT_NEAR(result.design->inductance, p.target, 1e-6 * p.target);
        EXPECT_LE(result.evaluations, kSearchBudget);
        const CoilInputs& got = result.design->coil;
        if (!kRangeLength.Contains(got.L) || !kRangeTurns.Contains(got.N) ||
            !kRangeDiameter.Contains(D) || !kRangeWire.Contains(d)) {
            ++beyond;
        }
    }
    EXPECT_GT(beyond, 20);  // most coils drawn lie beyond the calculator's spans
}

// The physical target's winding length ends at a pitch of half the
// diameter, where a longer helix's inductance would rise again.
TEST(Solve, ThePhysicalLengthEndsAtAPitchOfHalfTheDiameter) {
    DesignProblem p = LengthFor(1, 30, 60, 2);
    p.model = TargetModel::Physical;
    p.known.f = 7;
    const SolveResult result = Solve(p);
    ASSERT_TRUE(result.failure.has_value());
    ASSERT_TRUE(result.failure->reach.has_value());
    EXPECT_EQ(result.failure->kind, SolveFailureKind::OutOfReach);
    // 30 turns at 30 mm: L = 900 mm exactly.
    EXPECT_EQ(result.failure->reach->low, TargetInductance(p)(900, 60, 30));
    EXPECT_EQ(result.failure->reach->high, TargetInductance(p)(60, 60, 30));
}

// Inductances from coil_reference.py: Inductance(10, 10, 20), the most turns
// of 0.5 mm wire a 10 mm coil holds, and Inductance(10, 10, 0.1f).
constexpr double kTwentyTurns = 2717.7834834806367;
constexpr double kTenthTurn = 0.06794458911192242;

TEST(Solve, ReachesTheEndsExactlyAndNotOneStepBeyond) {
    const SolveResult top = Solve(TurnsInLength(kTwentyTurns, 10, 10, 0.5f));
    ASSERT_TRUE(top.design.has_value());
    EXPECT_EQ(top.design->coil.N, 20.0f);
    EXPECT_TRUE(top.design->outcome.turnsFit);

    const SolveResult over = Solve(TurnsInLength(std::nextafter(kTwentyTurns, 1e9), 10, 10, 0.5f));
    ASSERT_TRUE(over.failure.has_value());
    EXPECT_EQ(over.failure->kind, SolveFailureKind::OutOfReach);
    EXPECT_EQ(over.failure->reach->low, kTenthTurn);
    EXPECT_EQ(over.failure->reach->high, kTwentyTurns);
    EXPECT_EQ(over.failure->message,
              "目标电感无法达到:在给定条件下,可达到的电感为 0.0679446 至 2717.78 nH。"
              "匝数再多,线圈长度就放不下(线圈长度<线径×匝数)。");

    const SolveResult bottom = Solve(TurnsInLength(kTenthTurn, 10, 10, 0.5f));
    ASSERT_TRUE(bottom.design.has_value());
    EXPECT_EQ(bottom.design->coil.N, 0.1f);
    const SolveResult under = Solve(TurnsInLength(std::nextafter(kTenthTurn, 0), 10, 10, 0.5f));
    ASSERT_TRUE(under.failure.has_value());
    EXPECT_EQ(under.failure->message,
              "目标电感无法达到:在给定条件下,可达到的电感为 0.0679446 至 2717.78 nH。");
}

TEST(Solve, SaysWhenTheTurnsStopFitting) {
    // 20 turns of 0.5 mm wire need 10 mm; a shorter coil cannot hold them.
    const SolveResult shorter = Solve(LengthFor(3000, 20, 10, 0.5f));
    ASSERT_TRUE(shorter.failure.has_value());
    EXPECT_EQ(shorter.failure->kind, SolveFailureKind::OutOfReach);
    EXPECT_EQ(shorter.failure->reach->high, kTwentyTurns);
    EXPECT_EQ(shorter.failure->message,
              "目标电感无法达到:在给定条件下,可达到的电感为 378.522 至 2717.78 nH。"
              "线圈再短,就放不下这些匝(线圈长度<线径×匝数)。");

    const SolveResult noTurn = Solve(TurnsInLength(100, 0.2f, 10, 3));
    ASSERT_TRUE(noTurn.failure.has_value());
    EXPECT_EQ(noTurn.failure->kind, SolveFailureKind::NothingFits);
    EXPECT_EQ(noTurn.failure->message, "线圈长度连0.1匝也放不下(线圈长度<线径×匝数)。");
    EXPECT_EQ(noTurn.evaluations, 0);

    const SolveResult noLength = Solve(LengthFor(100, 40, 10, 3));
    ASSERT_TRUE(noLength.failure.has_value());
    EXPECT_EQ(noLength.failure->kind, SolveFailureKind::NothingFits);
}

TEST(Solve, RefusesTargetsThatNeedAnExtremelyShortCoil) {
    // A single turn on a 50 mm former: below L = 0.05 mm (L/D = 0.001) the
    // computed inductance is erratic.
    const SolveResult tooShort = Solve(LengthFor(300, 1, 50, 0.01f));
    ASSERT_TRUE(tooShort.failure.has_value());
    EXPECT_EQ(tooShort.failure->kind, SolveFailureKind::NotMonotonic);
    EXPECT_EQ(tooShort.failure->reach->high, 243.68488120501524);  // Inductance(0.05f, 50, 1)
    EXPECT_EQ(tooShort.failure->message,
              "线圈长度不到直径的 0.001 倍时,算出的电感随线圈长度跳变,不单调,无法求解。"
              "在此之外可达到的电感为 20.1867 至 243.685 nH。");

    const SolveResult justLongEnough = Solve(LengthFor(243.68488120501524, 1, 50, 0.01f));
    ASSERT_TRUE(justLongEnough.design.has_value());
    EXPECT_EQ(justLongEnough.design->coil.L, 0.05f);
}

// The calculator's inductance, 1e-4 lower from L = 20 mm on: still falling
// with the length, but no length comes near a target inside the step.
double SteppedInductance(float L, float D, float N) {
    return Inductance(L, D, N) * (L >= 20.0f ? 0.9999 : 1.0);
}

TEST(Solve, RefusesATargetInsideAJump) {
    const double before = SteppedInductance(NextFloatDown(20.0f), 10, 10);
    const double after = SteppedInductance(20.0f, 10, 10);
    const SolveResult result =
        Solve(LengthFor((before + after) / 2, 10, 10, 0.5f), SteppedInductance);
    ASSERT_TRUE(result.failure.has_value());
    EXPECT_EQ(result.failure->kind, SolveFailureKind::Jump);
    EXPECT_EQ(result.failure->message, JumpMessage(Unknown::Length, before, after));
    // Either side of the step is answered.
    EXPECT_EQ(Solve(LengthFor(before, 10, 10, 0.5f), SteppedInductance).design->coil.L,
              NextFloatDown(20.0f));
    EXPECT_EQ(Solve(LengthFor(after, 10, 10, 0.5f), SteppedInductance).design->coil.L, 20.0f);
}

TEST(Solve, ChecksTheGivenInputsInOrder) {
    struct Bad {
        DesignProblem problem;
        DesignField field;
        std::string message;
    };
    const Bad cases[] = {
        {TurnsInLength(100, 10, 60, 0.5f), DesignField::D, RangeMessage(kRangeDiameter)},
        {TurnsInLength(100, 10, 60, 5), DesignField::D, RangeMessage(kRangeDiameter)},
        {TurnsInLength(100, 10, 10, 5), DesignField::d, RangeMessage(kRangeWire)},
        {TurnsInLength(100, 101, 10, 0.5f), DesignField::L, RangeMessage(kRangeLength)},
        {LengthFor(100, 0.05f, 10, 0.5f), DesignField::N, RangeMessage(kRangeTurns)},
        {TurnsAtPitch(100, 0.4f, 10, 0.5f), DesignField::Pitch, kPitchBelowWireMessage},
        {TurnsAtPitch(100, 101, 10, 0.5f), DesignField::Pitch, RangeMessage(kRangePitch)},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.message);
        const SolveResult result = Solve(bad.problem);
        ASSERT_TRUE(result.failure.has_value());
        EXPECT_EQ(result.failure->kind, SolveFailureKind::Input);
        EXPECT_EQ(result.failure->field, bad.field);
        EXPECT_EQ(result.failure->message, bad.message);
    }
    DesignProblem fast = TurnsInLength(100, 10, 10, 0.5f);
    fast.known.f = 1001;
    EXPECT_EQ(Solve(fast).failure->field, DesignField::f);
}

}  // namespace

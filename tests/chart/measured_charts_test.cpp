#include "design/measured_charts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "design/design_problem.h"
#include "design/plot_request.h"

namespace {

// A series R-L coil, Z = R + j 2 pi f L, at 1, 2 and 4 MHz: |Z| and Q by
// hand from the closed form.
constexpr double kR = 2.0;   // ohm
constexpr double kL = 1e-6;  // H
const double kPi = std::numbers::pi;

std::vector<MeasuredPoint> SeriesRl(double r) {
    std::vector<MeasuredPoint> points;
    for (const double mhz : {1.0, 2.0, 4.0}) points.push_back({mhz, {r, 2 * kPi * mhz * 1e6 * kL}});
    return points;
}

std::vector<double> Ys(const std::vector<std::vector<ChartPoint>>& runs) {
    std::vector<double> ys;
    for (const auto& run : runs)
        for (const ChartPoint& p : run) ys.push_back(p.y);
    return ys;
}

TEST(MeasuredCharts, TheMeasurementAloneGivesItsZAndQ) {
    const std::vector<ChartPlan> plans = MeasuredCharts(SeriesRl(kR), 3.0, std::nullopt);
    ASSERT_EQ(plans.size(), 2u);
    const ChartPlan& z = plans[0];
    const ChartPlan& q = plans[1];
    // 2 pi MHz uH = 6.283 ohm at 1 MHz.
    const double x1 = 2 * kPi;
    const std::vector<double> wantZ{std::hypot(kR, x1), std::hypot(kR, 2 * x1),
                                    std::hypot(kR, 4 * x1)};
    const std::vector<double> wantQ{x1 / kR, 2 * x1 / kR, 4 * x1 / kR};
    const std::vector<double> gotZ = Ys(z.runs), gotQ = Ys(q.runs);
    ASSERT_EQ(gotZ.size(), 3u);
    ASSERT_EQ(gotQ.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(gotZ[i], wantZ[i], 1e-12 * wantZ[i]);
        EXPECT_NEAR(gotQ[i], wantQ[i], 1e-12 * wantQ[i]);
    }
    EXPECT_TRUE(z.xLog);
    EXPECT_TRUE(z.yLog);
    EXPECT_EQ(z.xMin, 1.0);
    EXPECT_EQ(z.xMax, 4.0);
    EXPECT_NEAR(z.yMin, wantZ[0], 1e-12 * wantZ[0]);
    EXPECT_NEAR(z.yMax, wantZ[2], 1e-12 * wantZ[2]);
    for (const ChartPlan& plan : plans) {
        EXPECT_TRUE(plan.curves.empty());
        EXPECT_TRUE(plan.empty.empty());
        ASSERT_EQ(plan.lines.size(), 1u);
        EXPECT_EQ(plan.lines[0].x, 3.0);
        EXPECT_EQ(plan.lines[0].label, "自谐振频率(测量) 3 MHz");
    }
}

// A lossless measurement has no Q: that chart says why; a resonance
// outside the band is not marked.
TEST(MeasuredCharts, SaysWhyAChartHasNoPoint) {
    const std::vector<ChartPlan> plans = MeasuredCharts(SeriesRl(0), 9.0, std::nullopt);
    EXPECT_EQ(Ys(plans[0].runs).size(), 3u);
    EXPECT_TRUE(plans[0].empty.empty());
    EXPECT_TRUE(plans[1].runs.empty());
    EXPECT_EQ(plans[1].empty, "没有可画的点:测量的 3 个点都给不出空载Q值。");
    EXPECT_TRUE(plans[0].lines.empty());
}

// With a coil, the models' curves span the band: the physical model's |Z|,
// the classic and the physical model's Q.
TEST(MeasuredCharts, TheModelsBesideTheMeasurement) {
    const CoilInputs coil{.L = 30, .D = 15, .d = 0.8f, .N = 16, .f = 5};
    const ModelledCoil model{coil, [](const CoilInputs& c) { return PhysicalCoil(c); }};
    const std::vector<ChartPlan> plans = MeasuredCharts(SeriesRl(kR), std::nullopt, model);
    ASSERT_EQ(plans[0].curves.size(), 1u);
    EXPECT_EQ(plans[0].curves[0].name, "物理模型");
    ASSERT_EQ(plans[1].curves.size(), 2u);
    EXPECT_EQ(plans[1].curves[0].name, "经典模型");
    EXPECT_EQ(plans[1].curves[1].name, "物理模型");
    for (const ChartPlan& plan : plans) {
        EXPECT_EQ(plan.name, "测量");
        for (const ChartCurve& curve : plan.curves) {
            ASSERT_FALSE(curve.runs.empty()) << curve.name;
            EXPECT_NEAR(curve.runs.front().front().x, 1.0, 1e-6) << curve.name;
            EXPECT_NEAR(curve.runs.back().back().x, 4.0, 1e-6) << curve.name;
            for (const double y : Ys(curve.runs)) EXPECT_GT(y, 0) << curve.name;
        }
    }
}

std::vector<std::string_view> Views(const std::vector<std::string>& args) {
    return {args.begin(), args.end()};
}

TEST(MeasurePlotArguments, ReadBackAsTheSameRequest) {
    MeasurePlotRequest request{"out/图.svg", "coil 1.s2p", "shunt", std::nullopt, {}};
    std::vector<std::string> args = MeasurePlotArguments(request);
    EXPECT_EQ(args, (std::vector<std::string>{"--measured", "out/图.svg", "coil 1.s2p", "shunt"}));
    MeasurePlotParse back = ParseMeasurePlotArguments(Views(args));
    ASSERT_TRUE(back.request) << back.problem;
    EXPECT_EQ(back.request->output, request.output);
    EXPECT_EQ(back.request->file, request.file);
    EXPECT_EQ(back.request->fixture, "shunt");
    EXPECT_FALSE(back.request->coil);

    request.coil = CoilInputs{.L = 0x1.3ffffap+3f, .D = 15, .d = 0.8f, .N = 16, .f = 7};
    request.model = {physics::Mounting::kGrounded, 2.56, 2.65e-8};
    args = MeasurePlotArguments(request);
    EXPECT_EQ(args, (std::vector<std::string>{"--measured", "out/图.svg", "coil 1.s2p", "shunt",
                                              "9.999997", "15", "0.8", "16", "7", "grounded",
                                              "2.56", "2.65e-08"}));
    back = ParseMeasurePlotArguments(Views(args));
    ASSERT_TRUE(back.request) << back.problem;
    ASSERT_TRUE(back.request->coil);
    EXPECT_EQ(back.request->coil->L, request.coil->L);
    EXPECT_EQ(back.request->coil->d, 0.8f);
    EXPECT_EQ(back.request->model.mounting, physics::Mounting::kGrounded);
    EXPECT_EQ(back.request->model.permittivity, 2.56);
    EXPECT_EQ(back.request->model.resistivity, 2.65e-8);

    struct Case {
        std::vector<std::string> args;
        const char* problem;
    };
    const Case cases[] = {
        {{"--measured", "a.svg", "c.s1p"}, "a measurement's chart takes 4 or 12 arguments"},
        {{"a.svg", "x", "c.s1p", "reflection"}, "not a measurement's chart"},
        {{"--measured", "a.svg", "c.s1p", "reflection", "1", "x", "1", "1", "1", "free", "1",
          "1e-8"},
         "input D is not a number"},
        {{"--measured", "a.svg", "c.s1p", "reflection", "1", "1", "1", "1", "1", "hung", "1",
          "1e-8"},
         "the mounting is neither free nor grounded"},
    };
    for (const Case& c : cases) {
        const MeasurePlotParse parse = ParseMeasurePlotArguments(Views(c.args));
        EXPECT_FALSE(parse.request);
        EXPECT_EQ(parse.problem, c.problem);
    }
}

}  // namespace

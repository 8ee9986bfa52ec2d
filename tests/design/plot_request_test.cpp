#include "design/plot_request.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> Views(const std::vector<std::string>& args) {
    return {args.begin(), args.end()};
}

TEST(PlotArguments, ReadBackAsTheSameRequest) {
    const PlotRequest request{
        {CoilField::d,
         0.0123f,
         2.9f,
         57,
         SweepScale::Logarithmic,
         {.L = 0x1.3ffffap+3f, .D = 7.7f, .d = 0, .N = 0x1.3816cp+3f, .f = 144.5f}},
        {ChartResult::Q, ChartResult::TuningCapacitance, ChartResult::ApparentInductance},
        "out dir/图.svg",
        {physics::Mounting::kGrounded, 2.56, 2.65e-8}};
    const std::vector<std::string> args = PlotArguments(request);
    EXPECT_EQ(args, (std::vector<std::string>{"out dir/图.svg", "d", "0.0123", "2.9", "57", "log",
                                              "9.999997", "7.7", "0", "9.752777", "144.5",
                                              "grounded", "2.56", "2.65e-08", "q",
                                              "tuning_capacitance", "apparent_inductance"}));
    const PlotParse parse = ParsePlotArguments(Views(args));
    ASSERT_TRUE(parse.request.has_value()) << parse.problem;
    const PlotRequest& back = *parse.request;
    EXPECT_EQ(back.output, request.output);
    EXPECT_EQ(back.sweep.field, CoilField::d);
    EXPECT_EQ(back.sweep.from, 0.0123f);
    EXPECT_EQ(back.sweep.to, 2.9f);
    EXPECT_EQ(back.sweep.steps, 57);
    EXPECT_EQ(back.sweep.scale, SweepScale::Logarithmic);
    EXPECT_EQ(back.sweep.fixed.L, request.sweep.fixed.L);
    EXPECT_EQ(back.sweep.fixed.N, request.sweep.fixed.N);
    EXPECT_EQ(back.sweep.fixed.f, 144.5f);
    EXPECT_EQ(back.results, request.results);
    EXPECT_EQ(back.model.mounting, physics::Mounting::kGrounded);
    EXPECT_EQ(back.model.permittivity, 2.56);
    EXPECT_EQ(back.model.resistivity, 2.65e-8);
}

TEST(ParsePlotArguments, SaysWhatIsWrong) {
    const std::vector<std::string> good{"a.png", "N",    "1",  "9",       "5",
                                        "lin",   "10",   "10", "0.5",     "0",
                                        "10",    "free", "1",  "1.7e-08", "impedance"};
    struct Case {
        std::size_t index;
        const char* value;
        const char* problem;
    };
    const Case cases[] = {
        {1, "M", "no input named M"},
        {3, "x", "the sweep's ends are not numbers"},
        {4, "5.5", "the steps are not a whole number"},
        {5, "exp", "the scale is neither lin nor log"},
        {8, "", "input d is not a number"},
        {11, "open", "the mounting is neither free nor grounded"},
        {12, "", "the permittivity or the resistivity is not a number"},
        {13, "1e-8x", "the permittivity or the resistivity is not a number"},
        {14, "Q", "no result named Q"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = good;
        args[c.index] = c.value;
        const PlotParse parse = ParsePlotArguments(Views(args));
        EXPECT_FALSE(parse.request.has_value()) << c.problem;
        EXPECT_EQ(parse.problem, c.problem);
    }
    std::vector<std::string> noResult = good;
    noResult.pop_back();
    EXPECT_EQ(ParsePlotArguments(Views(noResult)).problem, "too few arguments");
    EXPECT_TRUE(ParsePlotArguments(Views(good)).request.has_value());
}

}  // namespace

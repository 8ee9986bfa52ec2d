#include "design/log_ticks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Labels(double low, double high) {
    std::vector<std::string> labels;
    for (const AxisTick& tick : LogAxisTicks(low, high)) labels.push_back(tick.label);
    return labels;
}

TEST(LogAxisTicks, LabelsBetweenThePowersOfTenAsTheRangeAllows) {
    struct Case {
        double low, high;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // Two decades: 1, 2 and 5 in each.
        {1, 100, {"1", "2", "5", "10", "20", "50", "100"}},
        {0.25, 40, {"0.5", "1", "2", "5", "10", "20"}},
        // Ends that are ticks but not exact in binary stay ticks.
        {0.002, 0.05, {"0.002", "0.005", "0.01", "0.02", "0.05"}},
        // Less than a decade: every digit.
        {3, 9, {"3", "4", "5", "6", "7", "8", "9"}},
        {0.15, 0.45, {"0.2", "0.3", "0.4"}},
        // Six decades: too many for 1-2-5, the powers alone; exponents as
        // the window writes them, with three digits.
        {1, 1e6, {"1", "10", "100", "1000", "10000", "100000", "1e+006"}},
        // Twenty-three decades: every second power.
        {1e-3,
         1e20,
         {"0.001", "0.1", "10", "1000", "100000", "1e+007", "1e+009", "1e+011", "1e+013", "1e+015",
          "1e+017", "1e+019"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Labels(c.low, c.high), c.labels) << c.low << " to " << c.high;
    }
}

TEST(LogAxisTicks, ValuesRiseWithinTheRange) {
    for (const auto& [low, high] : {std::pair{0.013, 7.7}, {2.5e-4, 3.3e5}, {45.0, 51.0}}) {
        const std::vector<AxisTick> ticks = LogAxisTicks(low, high);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_GE(ticks[i].value, low * (1 - 1e-12));
            EXPECT_LE(ticks[i].value, high * (1 + 1e-12));
            if (i > 0) {
                EXPECT_GT(ticks[i].value, ticks[i - 1].value);
            }
        }
    }
}

}  // namespace

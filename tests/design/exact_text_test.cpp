#include "design/exact_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "calc/number_reading.h"
#include "design/sweep_table.h"

namespace {

TEST(ExactFloatText, IsTheShortestTextThatReadsBack) {
    EXPECT_EQ(ExactFloatText(0.1f), "0.1");
    EXPECT_EQ(ExactFloatText(100.0f), "100");
    EXPECT_EQ(ExactFloatText(0x1.400002p+3f), "10.000001");
    EXPECT_EQ(ExactFloatText(0x1.3816cp+3f), "9.752777");
    EXPECT_EQ(ExactFloatText(1e-5f), "1e-05");
    EXPECT_EQ(ShortestText(679.4458708701592), "679.4458708701592");
    EXPECT_EQ(ShortestText(0.1 + 0.2), "0.30000000000000004");
}

TEST(ExactFloatText, EveryFloatInTheInputRangesReadsBackExactly) {
    std::mt19937 random(7);
    // Bit patterns from 0.01 to 1000 cover every input's range.
    std::uniform_int_distribution<std::uint32_t> bits(std::bit_cast<std::uint32_t>(0.01f),
                                                      std::bit_cast<std::uint32_t>(1000.0f));
    for (int i = 0; i < 200000; ++i) {
        const float value = std::bit_cast<float>(bits(random));
        const std::string text = ExactFloatText(value);
        ASSERT_EQ(ReadNumber(text), value) << text;
    }
}

TEST(SweepTableCsv, WritesEveryInputExactlyAndTheResultsUnrounded) {
    const SweepSpec spec{CoilField::N,
                         10,
                         30,
                         2,
                         SweepScale::Linear,
                         {.L = 10, .D = 10, .d = 0.5f, .N = 0, .f = 10}};
    // From coil_reference.py; at 30 turns the wire does not fit.
    EXPECT_EQ(SweepTableCsv(Sweep(spec)),
              "L,D,d,N,f,inductance,capacitance,q,resonance,tuning_capacitance\n"
              "10,10,0.5,10,10,679.4458708701592,0.45999999999999996,154.16103593320852,"
              "284.684476234363,372.34815464063456\n"
              "10,10,0.5,30,10,,,,,\n");
}

}  // namespace

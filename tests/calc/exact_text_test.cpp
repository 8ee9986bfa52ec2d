#include "calc/exact_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "calc/number_reading.h"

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

}  // namespace

#include <gtest/gtest.h>

#include "calc/number_text.h"
#include "coil/coil_formulas.h"

namespace {

struct InductanceCase {
    float L, D, N;
    const char* expected;  // as the window shows it
};

// The very short coils depend on the single-precision D squared, the folding
// of a modulus just above 1 and the truncated refinement; the exact
// current-sheet formula gives other digits for them.
// clang-format off
const InductanceCase kCases[] = {
    {10, 10, 10, "679.446"},       {10, 10, 20, "2717.78"},      {10, 10, 0, "0"},
    {20, 10, 10, "403.734"},       {2.5, 6, 8, "438.046"},       {1, 10, 3, "180.605"},
    {30, 10, 25, "1793.45"},       {50, 5, 20, "189.261"},       {100, 50, 100, "201867"},
    {100, 1, 50, "24.5696"},       {30, 1, 100, "324.373"},      {100, 0.1f, 100, "0.986542"},
    {100, 2, 10, "3.91451"},       {0.5, 50, 1, "172.522"},      {0.05f, 50, 1, "243.685"},
    {0.01f, 50, 0.1f, "3.75782"},  {0.01f, 0.3f, 5, "20.2074"},  {0.01f, 45.28f, 1, "328.23"},
    {0.01f, 45.29f, 1, "1080.58"}, {0.01f, 45.3f, 1, "404.757"},
    {4, 5, 15, "885.618"},   // 4π: 885.619 with the true value
    {30, 8, 29, "1585.93"},  // 4π: 1585.94 with the true value
};
// clang-format on

TEST(InductanceTest, ShowsReferenceTexts) {
    for (const InductanceCase& c : kCases) {
        EXPECT_EQ(FormatNumber(Inductance(c.L, c.D, c.N)), c.expected)
            << "L=" << c.L << " D=" << c.D << " N=" << c.N;
    }
}

}  // namespace

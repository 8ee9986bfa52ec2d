#include "dialogkit/work_area_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(FittedInside, ShrinksToTheAreaLessTheFrameAndMovesInByTheLeastDistance) {
    const QMargins frame(4, 21, 4, 4);
    const QRect area(0, 0, 1366, 728);  // a 40 px panel below
    struct Case {
        const char* what;
        QRect client;
        QSize minimum;
        QRect fitted;
    };
    const Case cases[] = {
        {"inside stays", {100, 50, 900, 600}, {300, 300}, {100, 50, 900, 600}},
        {"title bar above the top", {200, 0, 900, 600}, {300, 300}, {200, 21, 900, 600}},
        {"too tall: shrinks, title at the top",
         {200, 30, 900, 727},
         {300, 300},
         {200, 21, 900, 703}},
        {"past the right and the bottom", {1000, 500, 900, 600}, {300, 300}, {462, 124, 900, 600}},
        {"minimum wins over the area: top-left kept",
         {0, 0, 900, 800},
         {300, 750},
         {4, 21, 900, 750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FittedInside(c.client, frame, c.minimum, area), c.fitted);
    }
    // A work area that does not start at the origin (a panel on the left).
    EXPECT_EQ(FittedInside({0, 100, 400, 300}, frame, {100, 100}, {48, 0, 976, 768}),
              QRect(52, 100, 400, 300));
}

}  // namespace

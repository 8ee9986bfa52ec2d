#include "dialogkit/text_box.h"

#include <gtest/gtest.h>

namespace {

// A text that keeps its area as it wraps: 600 by 200 pixels at its widest.
int HeightAt(int width) { return (120000 + width - 1) / width; }

struct SizeCase {
    const char* name;
    QSize available;
    QSize size;
};

TEST(TextBoxSize, FitsTheTextAndNeverTheScreenExceeds) {
    const QSize chrome(20, 50);
    const int scrollBar = 16;
    const SizeCase cases[] = {
        {"room enough", {1000, 800}, {620, 250}},
        {"exactly the room", {620, 250}, {620, 250}},
        // Narrower: the text wraps to more lines.
        {"narrow", {420, 800}, {420, 350}},
        // Lower: the text scrolls, and the bar takes room beside it.
        {"low", {1000, 200}, {636, 200}},
        {"low and narrow", {420, 200}, {420, 200}},
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(TextBoxSize(600, HeightAt, chrome, scrollBar, c.available), c.size) << c.name;
    }
}

}  // namespace

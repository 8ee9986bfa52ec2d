/*
 * Opens the real QMessageBox that Calculate raises and checks its look, its owner and the focus it
 * leaves behind. Each test types inputs, swaps the message handler for an empty one, clicks inside
 * ReadRealBox and puts the former handler back before checking what was seen.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "calc/coil_calculation.h"
#include "calc/input_range.h"
#include "calculator_window.h"
#include "modal_run.h"

namespace {

struct RealBoxCase {
    const char* name;
    QStringList typed;
    const char* text;
    QMessageBox::Icon icon;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RealBoxCase. Failures then show the case's name.
void PrintTo(const RealBoxCase& c, std::ostream* os) { *os << c.name; }

class RealMessageBox : public ::testing::TestWithParam<RealBoxCase> {};

TEST_P(RealMessageBox, IsModalOverTheWindowWithOneOkButtonAndTheProgramName) {
    const RealBoxCase& c = GetParam();
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs(c.typed);
    const MessageBoxHandler capture = SetMessageBoxHandler({});

    // The click is handed over as a callable, because a modal box keeps it from returning until
    // the box is closed.
    const SeenBox box = ReadRealBox([&] { w.Click(w.Button(IDC_CALCULATE)); });
    // Restored before the checks: a failed ASSERT leaves the test at once and would skip this
    // line.
    SetMessageBoxHandler(capture);

    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, QString::fromUtf8(c.text));
    EXPECT_EQ(box.caption, "window_tests");  // this executable's name
    EXPECT_EQ(box.icon, c.icon);
    EXPECT_EQ(box.buttons, QStringList{"确定"});
    EXPECT_EQ(box.parent, &w.dlg);
    EXPECT_TRUE(box.modal);
    // Wide enough for the whole caption in bold beside the title bar's icon
    // and three buttons, more than a line square each: the short texts
    // would leave it narrower.
    QFont bold = QApplication::font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    EXPECT_GE(box.width, metrics.horizontalAdvance(box.caption) + 6 * metrics.height());

    // Nothing brings the window back to the front offscreen.
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    EXPECT_TRUE(w.dlg.isVisible());
}

// The first case fails while the text is being read, since "abc" is no number, and has a warning
// icon. The second reads well but its turns do not fit the length, and its box has no icon. The
// names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Window, RealMessageBox,
                         ::testing::Values(RealBoxCase{"ExchangeMessage",
                                                       {"abc", "10", "0.5", "10", "10"},
                                                       kNotANumberMessage,
                                                       QMessageBox::Warning},
                                           RealBoxCase{"WindingMessage",
                                                       {"10", "10", "0.1", "100", "10"},
                                                       kWindingMessage,
                                                       QMessageBox::NoIcon}),
                         [](const auto& info) { return info.param.name; });

// The length before it is valid, which shows that the focus goes to the field that failed and not
// simply to the first one.
TEST(RealMessageBoxThenKeys, FocusIsOnTheFailingFieldOnceTheWindowIsActiveAgain) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs({"10", "abc", "0.5", "10", "10"});
    const MessageBoxHandler capture = SetMessageBoxHandler({});
    const SeenBox box = ReadRealBox([&] { w.Click(w.Button(IDC_CALCULATE)); });
    SetMessageBoxHandler(capture);
    ASSERT_TRUE(box.seen);

    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    // Qt has no focus widget while none of its windows is active, hence the wait above. The keys
    // below are sent to this widget, so a wrong one must stop the test.
    ASSERT_EQ(QApplication::focusWidget(), w.Field(IDC_DIAMETER));
    EXPECT_EQ(w.Field(IDC_DIAMETER)->selectedText(), "abc");
    // Typing replaces the selected text.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(w.Field(IDC_DIAMETER)->text(), "12");
}

}  // namespace

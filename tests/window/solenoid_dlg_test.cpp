/*
 * Drives the calculator window as a user would, by typing, clicking and pressing Tab, and compares
 * the field texts, the dialog's members and the captured messages. A captured message also holds
 * the field texts at the moment it was raised, which lets the tests tell what happens before a box
 * from what happens after it. Calculate reads the inputs, may refuse them, and otherwise works out
 * the results, may warn, and only then rewrites the fields. The remaining tests cover the opening
 * state, a decimal comma locale, Clear and the tab order.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <array>
#include <clocale>
#include <string>

#include "calc/coil_calculation.h"
#include "calculator_window.h"
#include "window/dialog_templates.h"

namespace {

// A number field holding zero shows "0", whereas a result not yet worked out shows no text at all.
// The lists follow the order of Inputs() and Results().
const QStringList kZeros{"0", "0", "0", "0", "0"};
const QStringList kEmpty{"", "", "", ""};

// The dialog is never shown here, so these values and the icon must come from construction alone.
TEST(SolenoidDlgState, MembersAtConstruction) {
    CSolenoidDlg dlg;
    EXPECT_EQ(dlg.m_L, 0.0f);
    EXPECT_EQ(dlg.m_D, 0.0f);
    EXPECT_EQ(dlg.m_N, 0.0f);
    EXPECT_EQ(dlg.m_d, 0.0f);
    EXPECT_EQ(dlg.m_f, 0.0f);
    EXPECT_EQ(dlg.m_strQ, "");
    EXPECT_EQ(dlg.m_strInductance, "");
    EXPECT_EQ(dlg.m_strResonance, "");
    EXPECT_EQ(dlg.m_strCapacitance, "");
    EXPECT_FALSE(dlg.m_hIcon.isNull());
}

TEST(SolenoidDlgState, OpensFilledCentredAndFocusedOnTheLength) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    EXPECT_EQ(w.Inputs(), kZeros);
    EXPECT_EQ(w.Results(), kEmpty);
    EXPECT_EQ(QApplication::focusWidget(), w.Field(IDC_LENGTH));
    // The text is selected as well as focused, so the first key typed replaces the "0".
    EXPECT_EQ(w.Field(IDC_LENGTH)->selectedText(), "0");
    EXPECT_TRUE(w.messages.empty());

    EXPECT_EQ(w.dlg.windowTitle(), QString("Lumivex - ") + kMakerUrl);
    EXPECT_EQ(w.dlg.minimumSize(), w.dlg.maximumSize());
    const Qt::WindowFlags flags = w.dlg.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = w.dlg.frameGeometry();
    // One pixel of slack, because an odd difference in width cannot be split evenly. A frame 429
    // wide on a screen of 1920 leaves 1491: starting at 745 its centre is 959, the same as the
    // screen's, and starting at 746 it is 960.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
    // Centring does not prove this: a frame larger than the screen could be centred too.
    EXPECT_TRUE(area.contains(frame));
}

// The window is not shown, so these properties must already be set once it is built. ClickFocus
// still lets the mouse reach a result, for instance to select and copy it, while Tab passes it by.
TEST(SolenoidDlgState, ResultFieldsAreReadOnlyAndOutOfTheTabChain) {
    CalculatorWindow w;
    for (int id : kResultIds) {
        EXPECT_TRUE(w.Field(id)->isReadOnly()) << id;
        EXPECT_EQ(w.Field(id)->focusPolicy(), Qt::ClickFocus) << id;
    }
}

// One press of Calculate in a fresh window. The results need all four entries, since the test
// indexes them without looking at the size; "?" fills a place whose value the case does not pin
// down.
struct CalculateCase {
    const char* name;
    QStringList typed;    // L, D, d, N, f
    QStringList results;  // inductance, self-capacitance, Q, self-resonance; "?" unchecked
    QStringList written;  // the inputs after Calculate
    const char* message;  // null: none
};

void PrintTo(const CalculateCase& c, std::ostream* os) { *os << c.name; }

class Calculate : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(Calculate, ShowsResultsAndRewritesInputs) {
    const CalculateCase& c = GetParam();
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs(c.typed);
    w.Click(w.Button(IDC_CALCULATE));

    if (c.message == nullptr) {
        // The streamed text is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(w.messages.empty()) << w.messages.front().text.toStdString();
    } else {
        // Stops the test unless there is exactly one message, because the lines below index it.
        ASSERT_EQ(w.messages.size(), 1u);
        EXPECT_EQ(w.messages[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(w.messages[0].icon, MessageIcon::None);
        EXPECT_EQ(w.messages[0].owner, &w.dlg);
        // Shown before anything is rewritten.
        EXPECT_EQ(w.messages[0].inputs, c.typed);
        // In a warning case the results are already worked out by now, yet the fields of this
        // fresh window must still be empty.
        EXPECT_EQ(w.messages[0].results, kEmpty);
    }
    const QStringList shown = w.Results();
    for (int i = 0; i < 4; ++i) {
        // "*****" is compared like any other text. It is what a field shows when that result
        // cannot be given for the coil, while the inductance may still have a value.
        if (c.results[i] != "?") {
            EXPECT_EQ(shown[i], c.results[i]) << "result " << i;
        }
    }
    // After a calculation the inputs come back with six significant digits: "3.14159265" becomes
    // "3.14159", and "1d1", read with d as an exponent sign, becomes "10". After a refusal they
    // stay as typed, so "10.0" keeps its zero.
    EXPECT_EQ(w.Inputs(), c.written);
}

const char* const kWarning = kCapacitiveWarning;

INSTANTIATE_TEST_SUITE_P(
    Window, Calculate,
    ::testing::Values(CalculateCase{"Plain",
                                    {"10", "10", "0.5", "10", "10"},
                                    {"679.446", "0.46", "154.161", "284.684"},
                                    {"10", "10", "0.5", "10", "10"},
                                    nullptr},
                      CalculateCase{"AboveResonance",
                                    {"10", "10", "0.25", "40", "100"},
                                    {"10871.1", "0.46", "285", "71.1711"},
                                    {"10", "10", "0.25", "40", "100"},
                                    kWarning},
                      CalculateCase{"JustBelowResonance",
                                    {"10", "10", "0.25", "40", "71"},
                                    {"10871.1", "0.46", "240.145", "71.1711"},
                                    {"10", "10", "0.25", "40", "71"},
                                    nullptr},
                      CalculateCase{"JustAboveResonance",
                                    {"10", "10", "0.25", "40", "72"},
                                    {"10871.1", "0.46", "241.831", "71.1711"},
                                    {"10", "10", "0.25", "40", "72"},
                                    kWarning},
                      CalculateCase{"TurnsDoNotFit",
                                    {"10.0", "10", "0.1", "100", "10"},
                                    {"", "", "", ""},
                                    {"10.0", "10", "0.1", "100", "10"},
                                    kWindingMessage},
                      CalculateCase{"ShortCoilTurnsDoNotFit",
                                    {"1", "10", "0.1", "10", "1"},
                                    {"", "", "", ""},
                                    {"1", "10", "0.1", "10", "1"},
                                    kWindingMessage},
                      CalculateCase{"TurnsJustFit",
                                    {"10", "10", "0.1", "99", "10"},
                                    {"66592.5", "0.46", "92.1516", "28.756"},
                                    {"10", "10", "0.1", "99", "10"},
                                    nullptr},
                      CalculateCase{"VeryShortCoil",
                                    {"0.5", "10", "0.01", "10", "1"},
                                    {"2440.06", "*****", "*****", "*****"},
                                    {"0.5", "10", "0.01", "10", "1"},
                                    nullptr},
                      CalculateCase{"ShortCoilWithoutQ",
                                    {"1.5", "10", "0.1", "10", "10"},
                                    {"1755.1", "0.79", "*****", "135.162"},
                                    {"1.5", "10", "0.1", "10", "10"},
                                    nullptr},
                      CalculateCase{"LooseWindingWithoutQ",
                                    {"10", "10", "0.05", "10", "10"},
                                    {"679.446", "0.46", "*****", "284.684"},
                                    {"10", "10", "0.05", "10", "10"},
                                    nullptr},
                      CalculateCase{"LowestRatio",
                                    {"1", "10", "0.01", "10", "1"},
                                    {"2006.72", "0.96", "*****", "114.668"},
                                    {"1", "10", "0.01", "10", "1"},
                                    nullptr},
                      CalculateCase{"HighestRatio",
                                    {"100", "2", "1", "10", "10"},
                                    {"3.91451", "1.16", "?", "2361.85"},
                                    {"100", "2", "1", "10", "10"},
                                    nullptr},
                      CalculateCase{"AboveHighestRatio",
                                    {"100", "1.99", "1", "10", "10"},
                                    {"?", "*****", "?", "*****"},
                                    {"100", "1.99", "1", "10", "10"},
                                    nullptr},
                      CalculateCase{"ZeroFrequency",
                                    {"50", "5", "1", "20", "0"},
                                    {"?", "?", "0", "450.316"},
                                    {"50", "5", "1", "20", "0"},
                                    nullptr},
                      CalculateCase{"ExponentResult",
                                    {"100", "0.1", "0.5", "0.1", "1"},
                                    {"9.86542e-007", "*****", "*****", "*****"},
                                    {"100", "0.1", "0.5", "0.1", "1"},
                                    nullptr},
                      CalculateCase{"InputsWrittenWithSixDigits",
                                    {"3.14159265", "1e1", ".05", "+10", "1d1"},
                                    {"?", "?", "?", "?"},
                                    {"3.14159", "10", "0.05", "10", "10"},
                                    nullptr}),
    [](const ::testing::TestParamInfo<CalculateCase>& info) { return info.param.name; });

// A second calculation in the same window, so that old and new results differ and the order of box
// and rewriting can be seen.
TEST(CalculateSequence, WarningShowsWhileTheEarlierResultsStillShow) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs({"10", "10", "0.5", "10", "10"});
    w.Click(w.Button(IDC_CALCULATE));
    const QStringList first = w.Results();
    // Stops here if the first run went wrong, since its results are the yardstick for the snapshot
    // below.
    ASSERT_EQ(first, (QStringList{"679.446", "0.46", "154.161", "284.684"}));

    // "10.00" serves as a marker: it is still there in the snapshot taken with the message, and
    // reads "10" once the fields are rewritten.
    w.TypeInputs({"10.00", "10", "0.25", "40", "100"});
    w.Click(w.Button(IDC_CALCULATE));
    // One message for two calculations: the first, at 10 against a resonance of 284.684, raised
    // none.
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, QString::fromUtf8(kCapacitiveWarning));
    EXPECT_EQ(w.messages[0].results, first);
    EXPECT_EQ(w.messages[0].inputs, (QStringList{"10.00", "10", "0.25", "40", "100"}));
    // The members are already new while the box is open.
    EXPECT_EQ(w.dlg.m_strInductance, "10871.1");
    EXPECT_EQ(w.Results(), (QStringList{"10871.1", "0.46", "285", "71.1711"}));
    EXPECT_EQ(w.Inputs(), (QStringList{"10", "10", "0.25", "40", "100"}));
}

// A refusal comes after the inputs are read but before any result is assigned, so both the result
// fields and their members keep the values of the last good run.
TEST(CalculateSequence, WindingMessageLeavesTheEarlierResults) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs({"10", "10", "0.5", "10", "10"});
    w.Click(w.Button(IDC_CALCULATE));
    const QStringList first = w.Results();

    w.Type(IDC_TURNS, "100");
    // The trailing zero would be lost if the field were rewritten, which makes "0.10" proof that
    // it was not.
    w.Type(IDC_WIRE, "0.10");
    w.Click(w.Button(IDC_CALCULATE));
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, QString::fromUtf8(kWindingMessage));
    EXPECT_EQ(w.Results(), first);
    EXPECT_EQ(w.dlg.m_strInductance, "679.446");
    EXPECT_EQ(w.Inputs(), (QStringList{"10", "10", "0.10", "100", "10"}));
    EXPECT_EQ(w.dlg.m_N, 100.0f);  // read, though not rewritten
}

// QApplication takes the C locale from the environment; a decimal comma
// there must change nothing in the window.
TEST(CalculateUnderLocale, DecimalCommaLocaleChangesNothing) {
    // With a null pointer setlocale only reports the current locale. The answer is copied into a
    // string, because later calls may overwrite the buffer it points to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The spelling of the encoding differs between systems, so both are tried. Failing both, the
    // test fails instead of passing without having checked anything.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_ALL, "de_DE.utf8") == nullptr) {
        FAIL() << "no German locale (the build makes one; see LOCPATH)";
    }
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    // Under a decimal comma the C functions would stop at the point and read "0.5" as 0, and would
    // print 679,446 for the inductance. The typed "10.0" also shows that the inputs were
    // rewritten.
    w.TypeInputs({"10.0", "10", "0.5", "10", "10"});
    w.Click(w.Button(IDC_CALCULATE));
    const QStringList results = w.Results();
    const QStringList inputs = w.Inputs();
    // The fields were read while the locale was in force; it is put back before the comparisons,
    // so a mismatch cannot carry it into later tests.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(results, (QStringList{"679.446", "0.46", "154.161", "284.684"}));
    EXPECT_EQ(inputs, (QStringList{"10", "10", "0.5", "10", "10"}));
}

TEST(Clear, EmptiesEverythingWithoutAMessage) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs({"10", "10", "0.5", "10", "10"});
    w.Click(w.Button(IDC_CALCULATE));
    // Makes sure that there is a result to clear.
    ASSERT_EQ(w.Results()[0], "679.446");
    // Text that is no number makes Calculate raise a message. Clear must therefore not read the
    // fields first, or the same message would appear here.
    w.Type(IDC_LENGTH, "abc");

    w.Click(w.Button(IDC_CLEAR));
    EXPECT_EQ(w.Inputs(), kZeros);
    EXPECT_EQ(w.Results(), kEmpty);
    EXPECT_TRUE(w.messages.empty());
    // The members are checked besides the fields, because an empty field does not prove that the
    // value behind it was reset.
    EXPECT_EQ(w.dlg.m_L, 0.0f);
    EXPECT_EQ(w.dlg.m_D, 0.0f);
    EXPECT_EQ(w.dlg.m_d, 0.0f);
    EXPECT_EQ(w.dlg.m_N, 0.0f);
    EXPECT_EQ(w.dlg.m_f, 0.0f);
    EXPECT_EQ(w.dlg.m_strInductance, "");
    EXPECT_EQ(w.dlg.m_strCapacitance, "");
    EXPECT_EQ(w.dlg.m_strQ, "");
    EXPECT_EQ(w.dlg.m_strResonance, "");
}

// The chain holds the five inputs and the two buttons, and leaves the result fields out. It starts
// after the length and ends with it, so the forward loop also covers the wrap from the last button
// to the first field.
TEST(TabOrder, RunsThroughInputsAndButtonsBothWays) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs({"1.5", "22", "0.3", "44", "5.5"});
    // Gives the walk a known start, whatever had the focus after typing.
    w.Click(w.Field(IDC_LENGTH));
    const std::array<QWidget*, 7> chain{
        w.Field(IDC_DIAMETER), w.Field(IDC_WIRE),       w.Field(IDC_TURNS), w.Field(IDC_FREQUENCY),
        w.Button(IDC_CLEAR),   w.Button(IDC_CALCULATE), w.Field(IDC_LENGTH)};
    for (QWidget* next : chain) {
        w.Press(Qt::Key_Tab);
        // One wrong stop would put all later ones out of step, so the test ends at the first.
        ASSERT_EQ(QApplication::focusWidget(), next);
        // The cast gives null for the buttons, which have no text to select. A field reached by
        // key must have its whole text selected.
        if (auto* field = qobject_cast<QLineEdit*>(next)) {
            EXPECT_EQ(field->selectedText(), field->text());
        }
    }
    // The focus is on the length, the last entry, so the way back starts one before it, at
    // Calculate, and ends at the diameter after six steps.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        w.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), *it);
        if (auto* field = qobject_cast<QLineEdit*>(*it)) {
            EXPECT_EQ(field->selectedText(), field->text());
        }
    }
    // From the diameter one step back reaches the length, and the next wraps round to Calculate,
    // the last button.
    w.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.Field(IDC_LENGTH));
    w.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w.Button(IDC_CALCULATE));
}

}  // namespace

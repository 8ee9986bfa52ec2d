/*
 * Drives a shown calculator window with simulated keys, clicks and pastes and checks what each one
 * leaves behind: open or closed, result code, messages, beeps, field texts and focus. Each test
 * builds its own CalculatorWindow and shows it before sending input, so no window state passes
 * from one to the next. The first tests cover Enter, Space, Escape and the close box. The later
 * ones cover the width limit of the input fields, where FixedLineEdit::Fits says what is allowed
 * and FirstShownPosition tells whether the text has scrolled.
 */
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "calc/input_range.h"
#include "calculator_window.h"
#include "dialogkit/fixed_line_edit.h"
#include "window/dialog_templates.h"

namespace {

// One text for each input field, in the order TypeInputs fills them. The third goes to the wire
// field: putting 9 there and leaving the rest alone is enough to get the wire range message.
const QStringList kGoodInputs{"10", "10", "0.5", "10", "10"};
const QStringList kEmpty{"", "", "", ""};

class EnterInInputField : public ::testing::TestWithParam<int> {};

TEST_P(EnterInInputField, IsTakenByTheFieldAndDoesNothing) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs(kGoodInputs);
    w.Click(w.Field(GetParam()));
    w.Press(Qt::Key_Return);
    // Qt reports the keypad's Enter as a key of its own, so both keys have to be tried.
    w.Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.Inputs(), kGoodInputs);
    EXPECT_EQ(w.Results(), kEmpty);  // Calculate was not pressed
    EXPECT_EQ(QApplication::focusWidget(), w.Field(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Window, EnterInInputField, ::testing::ValuesIn(kInputIds));

TEST(EnterInResultField, ClosesWithOkWhenTheInputsAreGood) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs(kGoodInputs);
    w.Click(w.Field(IDC_QFACTOR));
    ASSERT_EQ(QApplication::focusWidget(), w.Field(IDC_QFACTOR));
    w.Press(Qt::Key_Return);
    EXPECT_FALSE(w.dlg.isVisible());
    EXPECT_EQ(w.dlg.result(), IDOK);
    EXPECT_TRUE(w.messages.empty());
    // The member holds the typed value only if closing read the fields. 10 is exact in a float, so
    // comparing with == is fine.
    EXPECT_EQ(w.dlg.m_L, 10.0f);     // read and checked,
    EXPECT_EQ(w.Results(), kEmpty);  // not calculated
}

TEST(EnterInResultField, StaysOpenOnTheFailingInput) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs({"10", "10", "9", "10", "10"});
    w.Click(w.Field(IDC_INDUCTANCE));
    w.Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(w.dlg.isVisible());
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, QString::fromStdString(RangeMessage(kRangeWire)));
    EXPECT_EQ(w.messages[0].icon, MessageIcon::Warning);
    // Asks the dialog for its own focus child, which does not depend on which window is active at
    // the moment.
    EXPECT_EQ(w.dlg.focusWidget(), w.Field(IDC_WIRE));
    // The bad value is selected, so the next typed character replaces it.
    EXPECT_EQ(w.Field(IDC_WIRE)->selectedText(), "9");
}

struct ButtonKeyCase {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    int button;
    Qt::Key key;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as the
// struct.
void PrintTo(const ButtonKeyCase& c, std::ostream* os) { *os << c.name; }

class KeyOnButton : public ::testing::TestWithParam<ButtonKeyCase> {};

TEST_P(KeyOnButton, PressesIt) {
    const ButtonKeyCase& c = GetParam();
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs(kGoodInputs);
    // Focus is set without a click, because a click would press the button before the key does.
    w.Focus(c.button);
    ASSERT_EQ(QApplication::focusWidget(), w.Button(c.button));
    w.Press(c.key);
    EXPECT_TRUE(w.dlg.isVisible());
    EXPECT_TRUE(w.messages.empty());
    if (c.button == IDC_CALCULATE) {
        EXPECT_EQ(w.Results()[0], "679.446");
    } else {
        // Clear writes 0 into the inputs, it does not leave them blank.
        EXPECT_EQ(w.Inputs(), (QStringList{"0", "0", "0", "0", "0"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, KeyOnButton,
    ::testing::Values(ButtonKeyCase{"EnterOnCalculate", IDC_CALCULATE, Qt::Key_Return},
                      ButtonKeyCase{"SpaceOnCalculate", IDC_CALCULATE, Qt::Key_Space},
                      ButtonKeyCase{"EnterOnClear", IDC_CLEAR, Qt::Key_Return},
                      ButtonKeyCase{"SpaceOnClear", IDC_CLEAR, Qt::Key_Space}),
    [](const auto& info) { return info.param.name; });

class EscapeIn : public ::testing::TestWithParam<int> {};

TEST_P(EscapeIn, ClosesWithoutReading) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.Type(IDC_LENGTH, "abc");
    // Set behind the field's back: the field still shows abc. Had Escape read the fields, the bad
    // text would have changed this 7 or raised a message.
    w.dlg.m_L = 7;
    w.Focus(GetParam());
    ASSERT_EQ(QApplication::focusWidget(), w.dlg.GetDlgItem(GetParam()));
    w.Press(Qt::Key_Escape);
    EXPECT_FALSE(w.dlg.isVisible());
    EXPECT_EQ(w.dlg.result(), IDCANCEL);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.dlg.m_L, 7.0f);
}

INSTANTIATE_TEST_SUITE_P(Window, EscapeIn,
                         ::testing::Values(IDC_LENGTH, IDC_WIRE, IDC_CAPACITANCE, IDC_CLEAR));

TEST(CloseBox, ClosesWithoutReading) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.Type(IDC_DIAMETER, "x");
    EXPECT_TRUE(w.dlg.close());
    EXPECT_FALSE(w.dlg.isVisible());
    EXPECT_EQ(w.dlg.result(), IDCANCEL);
    EXPECT_TRUE(w.messages.empty());
}

// Where the first character of a field is drawn: is it the one at the left?
int FirstShownPosition(QLineEdit* field) {
    // QLineEdit works out its horizontal scroll while painting, so without this the position below
    // could come from an outdated scroll.
    field->repaint();
    const QRect contents = field->contentsRect();
    // Four pixels inside the left edge lies on the first visible character. The result is 0 when
    // the text starts there and larger once it has scrolled.
    return field->cursorPositionAt(QPoint(contents.left() + 4, contents.center().y()));
}

TEST(InputFieldLimit, TypingStopsAtTheRightEdge) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    const QString typed = "12345678901234567890123456789";
    w.Type(IDC_LENGTH, typed);
    auto* field = static_cast<FixedLineEdit*>(w.Field(IDC_LENGTH));
    const QString kept = field->text();
    EXPECT_TRUE(typed.startsWith(kept));
    EXPECT_GE(kept.size(), 9);  // room for any six-digit number
    EXPECT_LT(kept.size(), typed.size());
    EXPECT_TRUE(field->Fits(kept));
    EXPECT_FALSE(field->Fits(kept + "1"));
    EXPECT_EQ(FirstShownPosition(field), 0);
    // One beep for each refused key.
    EXPECT_EQ(w.beeps, typed.size() - kept.size());

    w.Press(Qt::Key_Return);
    EXPECT_EQ(field->text(), kept);
}

struct PasteCase {
    const char* name;
    QString before;
    bool replaceAll;  // the paste replaces the whole text, else it goes at the end
    QString clipboard;
    QString offered;  // what the field may keep of the clipboard: up to a line break
    // Also true when a line break ends the paste early: "2\n3" keeps 2, drops the rest and beeps.
    bool cut;         // part of it does not fit
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PasteIntoInputField : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteIntoInputField, KeepsWhatFitsUpToALineBreakAndBeepsForTheRest) {
    const PasteCase& c = GetParam();
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.Type(IDC_TURNS, c.before);
    auto* field = static_cast<FixedLineEdit*>(w.Field(IDC_TURNS));
    // The starting text must fit whole, or the case would begin from a shortened one.
    ASSERT_EQ(field->text(), c.before);
    QGuiApplication::clipboard()->setText(c.clipboard);
    w.Press(c.replaceAll ? Qt::Key_A : Qt::Key_End,
            c.replaceAll ? Qt::ControlModifier : Qt::NoModifier);
    // Taken after the typing and the cursor key, so that only beeps of the paste are counted.
    const int beepsBefore = w.beeps;
    w.Press(Qt::Key_V, Qt::ControlModifier);

    // What must still stand in front of the pasted part. For SecondLine the head is 1, the field
    // ends as 12 and kept is 2.
    const QString head = c.replaceAll ? QString() : c.before;
    const QString text = field->text();
    ASSERT_TRUE(text.startsWith(head)) << text.toStdString();
    const QString kept = text.mid(head.size());
    EXPECT_TRUE(c.offered.startsWith(kept)) << kept.toStdString();
    EXPECT_TRUE(field->Fits(text));
    if (c.cut) {
        // Compared with the clipboard, not with offered: for SecondLine kept and offered are both
        // 2, yet the clipboard has three characters.
        EXPECT_LT(kept.size(), c.clipboard.size());
        // Not a character less than fits.
        if (kept.size() < c.offered.size()) {
            // Reached only when width stopped the paste, which also keeps the index inside
            // offered. When a line break stopped it, there is no next character to try.
            EXPECT_FALSE(field->Fits(text + c.offered[kept.size()]));
        }
        // A paste beeps once however many characters it loses, unlike typing, which beeps for each
        // key.
        EXPECT_EQ(w.beeps - beepsBefore, 1);
    } else {
        EXPECT_EQ(kept, c.clipboard);
        EXPECT_EQ(w.beeps, beepsBefore);
    }
    EXPECT_EQ(field->cursorPosition(), text.size());
    EXPECT_EQ(FirstShownPosition(field), 0);
}

// Must be defined before the page below, which is built from it: 40 digits 200 times make 8000
// characters.
const QString kFortyDigits = "1234567890123456789012345678901234567890";
// A whole page of digits: cut to what fits without laying out every length.
const QString kPageOfDigits = kFortyDigits.repeated(200);

// IntoAFullField relies on the field holding ten digits and no eleventh: 1234567890 must be typed
// whole and the pasted 9 refused. A different font or field width can break that case alone.
INSTANTIATE_TEST_SUITE_P(
    Window, PasteIntoInputField,
    ::testing::Values(
        PasteCase{"Fits", "1", false, "2.5", "2.5", false},
        PasteCase{"FortyDigits", "", false, kFortyDigits, kFortyDigits, true},
        PasteCase{"FortyDigitsAfterText", "0.", false, kFortyDigits, kFortyDigits, true},
        PasteCase{"FortyDigitsInPlaceOfTheText", "12.5", true, kFortyDigits, kFortyDigits, true},
        PasteCase{"SecondLine", "1", false, "2\n3", "2", true},
        PasteCase{"LineBreakAtTheEnd", "", false, "5\r\n", "5", true},
        PasteCase{"LineBreakFirst", "7", false, "\n5", "", true},
        PasteCase{"IntoAFullField", "1234567890", false, "9", "9", true},
        PasteCase{"APageOfDigits", "3", false, kPageOfDigits, kPageOfDigits, true}),
    [](const auto& info) { return info.param.name; });

TEST(InputFieldLimit, WrittenTextTooWideMayShrinkButNotGrow) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    // Written with six significant digits and a three-digit exponent, this gives twelve
    // characters, more than the field has room for.
    w.dlg.m_f = 1.23456789e-5f;
    ASSERT_TRUE(w.dlg.UpdateData(false));
    auto* field = static_cast<FixedLineEdit*>(w.Field(IDC_FREQUENCY));
    ASSERT_EQ(field->text(), "1.23457e-005");
    // The rest of the test needs a text over the limit. Text written by the program is kept whole,
    // only editing is limited.
    ASSERT_FALSE(field->Fits(field->text()));
    EXPECT_EQ(FirstShownPosition(field), 0);

    w.Click(field);
    w.Press(Qt::Key_End);
    w.Press(Qt::Key_9);
    EXPECT_EQ(field->text(), "1.23457e-005");
    // Deleting has to work on a text that is already too wide, otherwise the user could not
    // shorten it.
    w.Press(Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "1.23457e-00");
}

TEST(ResultField, TooLongTextIsShownFromItsFirstCharacter) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.dlg.m_strInductance = "1234567890123456789012345678901234567890";
    ASSERT_TRUE(w.dlg.UpdateData(false));
    QLineEdit* field = w.Field(IDC_INDUCTANCE);
    EXPECT_EQ(field->text(), QString::fromStdString(w.dlg.m_strInductance));
    // QLineEdit puts the cursor at the end when its text is set, which would scroll a long text to
    // its last characters.
    EXPECT_EQ(FirstShownPosition(field), 0);
}

}  // namespace

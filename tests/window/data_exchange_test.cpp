/*
 * Checks how the calculator window moves values between its fields and its members through
 * UpdateData, in both directions. The parameterised cases plant known member values, press
 * Calculate on texts that fail somewhere, and compare message, focus and members afterwards; the
 * members show in which order the fields are read and where the reading stops. Separate tests
 * cover a reading that succeeds, writing back to the fields, and an exception thrown inside the
 * exchange. CalculatorWindow types the texts and records the messages.
 */
#include "dialogkit/data_exchange.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <new>

#include "calc/input_range.h"
#include "calculator_window.h"

namespace {

// 1e39 passes the largest float, about 3.4e38, and is read as infinity; the last case expects it
// stored before the range check refuses it.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Members before the reading: none of them is what the cases type.
struct Members {
    // Declared in the order in which the window reads them, N before d, unlike the typed texts,
    // which go L, D, d, N, f. An initialiser such as {10, 10, 0, 0.7f, 70} has N in third place.
    float L, D, N, d, f;
};
constexpr Members kOld{7, 8, 9, 0.7f, 70};
// Not empty, because the result fields are blank here: reading them turns the member into an empty
// string, and a surviving old text means that the reading stopped earlier.
const char* const kOldQ = "old Q";

QString NotANumber() { return QString::fromUtf8(kNotANumberMessage); }
QString OutOf(const InputRange& range) { return QString::fromStdString(RangeMessage(range)); }

struct FailureCase {
    const char* name;
    QStringList typed;  // L, D, d, N, f
    int failing;
    QString message;
    // A text that is no number leaves its member alone, while a number out of range is stored
    // before it is refused: abc keeps L at 7, -5 makes it -5. Members after the failing field keep
    // their old values.
    Members after;
    bool textsRead;  // the result fields come before d and f
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class ReadingFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ReadingFailure, ReportsTheFirstFailingFieldThenFocusesAndSelectsIt) {
    const FailureCase& c = GetParam();
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs(c.typed);
    w.dlg.m_L = kOld.L;
    w.dlg.m_D = kOld.D;
    w.dlg.m_N = kOld.N;
    w.dlg.m_d = kOld.d;
    w.dlg.m_f = kOld.f;
    w.dlg.m_strQ = kOldQ;

    // A real click moves the focus to the button, which the check of the focus at the time of the
    // message relies on.
    w.Click(w.Button(IDC_CALCULATE));

    ASSERT_EQ(w.messages.size(), 1u);
    const ShownMessage& m = w.messages[0];
    EXPECT_EQ(m.text, c.message);
    EXPECT_EQ(m.icon, MessageIcon::Warning);
    EXPECT_EQ(m.owner, &w.dlg);
    EXPECT_EQ(m.focus, w.Button(IDC_CALCULATE));  // the message comes first
    QLineEdit* failing = w.Field(c.failing);
    EXPECT_EQ(QApplication::focusWidget(), failing);
    EXPECT_EQ(failing->selectedText(), failing->text());

    // Exact comparison is right for these floats: the typed text has to give the same float as the
    // literal, and infinity equals itself.
    EXPECT_EQ(w.dlg.m_L, c.after.L);
    EXPECT_EQ(w.dlg.m_D, c.after.D);
    EXPECT_EQ(w.dlg.m_N, c.after.N);
    EXPECT_EQ(w.dlg.m_d, c.after.d);
    EXPECT_EQ(w.dlg.m_f, c.after.f);
    EXPECT_EQ(w.dlg.m_strQ, c.textsRead ? "" : kOldQ);
    // Nothing is rewritten.
    EXPECT_EQ(w.Inputs(), c.typed);
    EXPECT_EQ(w.Results(), (QStringList{"", "", "", ""}));
}

// The cases go through the reading order. In TurnsZero the texts are L 10, D 10, d 0.5, N 0, f 10,
// and the members end as 10, 10, 0, 0.7, 70: the turns fail before the wire is read, though the
// window shows the wire first.
INSTANTIATE_TEST_SUITE_P(Window, ReadingFailure,
                         ::testing::Values(FailureCase{"LengthNotANumber",
                                                       {"abc", "10", "0.5", "10", "10"},
                                                       IDC_LENGTH,
                                                       NotANumber(),
                                                       kOld,
                                                       false},
                                           FailureCase{"LengthEmpty",
                                                       {"", "10", "0.5", "10", "10"},
                                                       IDC_LENGTH,
                                                       NotANumber(),
                                                       kOld,
                                                       false},
                                           FailureCase{"LengthNegative",
                                                       {"-5", "10", "0.5", "10", "10"},
                                                       IDC_LENGTH,
                                                       OutOf(kRangeLength),
                                                       {-5, 8, 9, 0.7f, 70},
                                                       false},
                                           FailureCase{"LengthJustBelowItsRange",
                                                       {"0.0099", "10", "0.5", "10", "10"},
                                                       IDC_LENGTH,
                                                       OutOf(kRangeLength),
                                                       {0.0099f, 8, 9, 0.7f, 70},
                                                       false},
                                           FailureCase{"OnlyTheFirstOfTwoIsReported",
                                                       {"abc", "10", "abc", "10", "10"},
                                                       IDC_LENGTH,
                                                       NotANumber(),
                                                       kOld,
                                                       false},
                                           FailureCase{"DiameterAfterAGoodLength",
                                                       {"10", "60", "0.5", "10", "10"},
                                                       IDC_DIAMETER,
                                                       OutOf(kRangeDiameter),
                                                       {10, 60, 9, 0.7f, 70},
                                                       false},
                                           FailureCase{"TurnsZero",
                                                       {"10", "10", "0.5", "0", "10"},
                                                       IDC_TURNS,
                                                       OutOf(kRangeTurns),
                                                       {10, 10, 0, 0.7f, 70},
                                                       false},
                                           FailureCase{"WireAfterTheResultTexts",
                                                       {"10", "10", "x", "10", "10"},
                                                       IDC_WIRE,
                                                       NotANumber(),
                                                       {10, 10, 10, 0.7f, 70},
                                                       true},
                                           FailureCase{"WireTooThick",
                                                       {"10", "10", "5", "10", "10"},
                                                       IDC_WIRE,
                                                       OutOf(kRangeWire),
                                                       {10, 10, 10, 5, 70},
                                                       true},
                                           FailureCase{"FrequencyNegativeZero",
                                                       {"10", "10", "0.5", "10", "-0"},
                                                       IDC_FREQUENCY,
                                                       NotANumber(),
                                                       {10, 10, 10, 0.5f, 70},
                                                       true},
                                           FailureCase{"FrequencyInfinite",
                                                       {"10", "10", "0.5", "10", "1e39"},
                                                       IDC_FREQUENCY,
                                                       OutOf(kRangeFrequency),
                                                       {10, 10, 10, 0.5f, kInf},
                                                       true}),
                         [](const auto& info) { return info.param.name; });

// The texts include accepted edge cases: a leading blank before 20, and 0 for the frequency, where
// -0 is refused as no number.
TEST(DataExchange, ReadingEveryFieldCopiesTheResultTexts) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.TypeInputs({"12.5", " 20", "1", "3.5", "0"});
    // A successful reading takes the result fields as they stand, so the blank field has to
    // replace this text.
    w.dlg.m_strInductance = "stale";
    ASSERT_TRUE(w.dlg.UpdateData(true));
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.dlg.m_L, 12.5f);
    EXPECT_EQ(w.dlg.m_D, 20.0f);
    EXPECT_EQ(w.dlg.m_d, 1.0f);
    EXPECT_EQ(w.dlg.m_N, 3.5f);
    EXPECT_EQ(w.dlg.m_f, 0.0f);
    EXPECT_EQ(w.dlg.m_strInductance, "");
}

TEST(DataExchange, WritingNeverChecksAndLeavesEqualTextsUntouched) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.Type(IDC_LENGTH, "10");
    // Position 1 is neither the end, where QLineEdit's setText leaves the cursor, nor the start,
    // where a rewritten field has it below; the cursor can thus tell whether the text was set
    // again.
    w.Press(Qt::Key_Left);
    ASSERT_EQ(w.Field(IDC_LENGTH)->cursorPosition(), 1);
    w.Type(IDC_DIAMETER, "12.3456789");

    w.dlg.m_L = 10;
    w.dlg.m_D = 12.3456789f;
    w.dlg.m_N = -5;
    w.dlg.m_d = 1e-30f;
    w.dlg.m_f = 1000;
    ASSERT_TRUE(w.dlg.UpdateData(false));
    EXPECT_TRUE(w.messages.empty());
    // Numbers are written with six significant digits and a three-digit exponent. The order is
    // that of the window, so d, 1e-030, comes before N, -5.
    EXPECT_EQ(w.Inputs(), (QStringList{"10", "12.3457", "1e-030", "-5", "1000"}));
    EXPECT_EQ(w.Field(IDC_LENGTH)->cursorPosition(), 1);  // same text: not set again
    EXPECT_EQ(w.Field(IDC_DIAMETER)->cursorPosition(), 0);
}

// The platform's exchange reports any other failure with a message of its own.
class ThrowingDlg : public CSolenoidDlg {
  protected:
    // The base exchange runs to its end first, then a reading fails; the flag is false when
    // writing, so filling the fields is not disturbed.
    void DoDataExchange(CDataExchange* pDX) override {
        CSolenoidDlg::DoDataExchange(pDX);
        if (pDX->m_bSaveAndValidate) throw std::bad_alloc();
    }
};

TEST(DataExchange, OtherFailureEndsTheReadingWithTheInternalErrorMessage) {
    CalculatorWindowT<ThrowingDlg> w;
    ASSERT_TRUE(w.Show());
    // All five texts are acceptable, so the one message recorded must come from the bad_alloc,
    // which UpdateData turns into a false result.
    w.TypeInputs({"10", "10", "0.5", "10", "10"});
    EXPECT_FALSE(w.dlg.UpdateData(true));
    ASSERT_EQ(w.messages.size(), 1u);
    EXPECT_EQ(w.messages[0].text, QString::fromUtf8(kInternalErrorMessage));
    EXPECT_EQ(w.messages[0].icon, MessageIcon::Warning);
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <ostream>
#include <vector>

#include "dialogkit/message_beep.h"
#include "dialogkit/message_box.h"
#include "window/resource_ids.h"
#include "window/solenoid_dlg.h"

// Readable failures: gtest prints QString and lists of them as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// A message as the window showed it, with what the window looked like then.
struct ShownMessage {
    QString text;
    MessageIcon icon;
    QWidget* owner;
    QWidget* focus;
    QStringList inputs;   // L, D, d, N, f
    QStringList results;  // inductance, self-capacitance, Q, self-resonance
};

inline constexpr int kInputIds[] = {IDC_LENGTH, IDC_DIAMETER, IDC_WIRE, IDC_TURNS, IDC_FREQUENCY};
inline constexpr int kResultIds[] = {IDC_INDUCTANCE, IDC_CAPACITANCE, IDC_QFACTOR, IDC_RESONANCE};

inline QLineEdit* FieldOf(const CDialog& dlg, int id) {
    return qobject_cast<QLineEdit*>(dlg.GetDlgItem(id));
}

// Clicks into the field, selects all and types text in its place.
inline void TypeInto(const CDialog& dlg, int id, const QString& text) {
    QTest::mouseClick(FieldOf(dlg, id), Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focus, Qt::Key_Backspace);
    QTest::keyClicks(focus, text);
}

// A right click as the user makes it, through the window, in the middle of
// widget; unlike a click sent to the widget, it brings a context menu.
inline void RightClick(QWidget* widget) {
    const QPoint at = widget->mapTo(widget->window(), widget->rect().center());
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, at);
}

// The menu that is open, or null.
inline QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// What an open menu shows, top to bottom: the entries' texts without their
// shortcut keys, and "-" for a separator line (one that the menu draws, not
// one it leaves out).
inline QStringList ShownEntries(QMenu* menu) {
    QStringList shown;
    for (QAction* action : menu->actions()) {
        if (!action->isVisible() || menu->actionGeometry(action).isEmpty()) continue;
        shown << (action->isSeparator() ? QStringLiteral("-")
                                        : action->text().section(u'\t', 0, 0));
    }
    return shown;
}

// Closes an open menu with Esc and waits until the window under it is
// active again (offscreen, the closing deactivates the application for a
// moment, which would close the next menu at once).
inline ::testing::AssertionResult CloseMenu(QMenu* menu, QWidget* window) {
    QTest::keyClick(menu, Qt::Key_Escape);
    QCoreApplication::processEvents();
    if (OpenMenu() != nullptr) return ::testing::AssertionFailure() << "the menu stayed open";
    window->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == window; })) {
        return ::testing::AssertionFailure() << "the window did not become active again";
    }
    return ::testing::AssertionSuccess();
}

// The calculator window, shown and active, with its messages captured.
template <typename Dialog = CSolenoidDlg>
class CalculatorWindowT {
  public:
    CalculatorWindowT() {
        m_previous =
            SetMessageBoxHandler([this](QWidget* owner, const QString& text, MessageIcon icon) {
                messages.push_back(
                    {text, icon, owner, dlg.focusWidget(), Texts(kInputIds), Texts(kResultIds)});
            });
        m_previousBeep = SetBeepHandler([this] { ++beeps; });
    }
    ~CalculatorWindowT() {
        SetMessageBoxHandler(m_previous);
        SetBeepHandler(m_previousBeep);
    }

    ::testing::AssertionResult Show() {
        dlg.show();
        if (!QTest::qWaitForWindowActive(&dlg)) {
            return ::testing::AssertionFailure() << "the window did not become active";
        }
        return ::testing::AssertionSuccess();
    }

    QLineEdit* Field(int id) const { return FieldOf(dlg, id); }
    QPushButton* Button(int id) const { return qobject_cast<QPushButton*>(dlg.GetDlgItem(id)); }

    template <std::size_t N>
    QStringList Texts(const int (&ids)[N]) const {
        QStringList texts;
        for (int id : ids) texts << Field(id)->text();
        return texts;
    }
    QStringList Inputs() const { return Texts(kInputIds); }
    QStringList Results() const { return Texts(kResultIds); }

    // A key as the user presses it: to whatever has the focus.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

    static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    void Type(int id, const QString& text) { TypeInto(dlg, id, text); }

    // Focus on a control as the user would put it there: a click into a
    // field, Tab from the frequency field to a button (a click would press it).
    void Focus(int id) {
        if (Button(id) == nullptr) {
            Click(dlg.GetDlgItem(id));
            return;
        }
        Click(Field(IDC_FREQUENCY));
        Press(Qt::Key_Tab);
        if (id == IDC_CALCULATE) Press(Qt::Key_Tab);
    }

    // L, D, d, N, f in the order the window shows them.
    void TypeInputs(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) Type(kInputIds[i], texts[i]);
    }

    Dialog dlg;
    std::vector<ShownMessage> messages;
    int beeps = 0;

  private:
    MessageBoxHandler m_previous;
    BeepHandler m_previousBeep;
};

using CalculatorWindow = CalculatorWindowT<>;

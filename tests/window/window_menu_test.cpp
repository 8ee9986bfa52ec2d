/*
 * Opens the context menu by the Menu key, Shift+F10 and a right click, and checks that the entries
 * agree and are the expected ones for a field, a button and the picture. Each pass sets the focus,
 * opens the menu, notes its entries and closes it before the next. The lists are compared with one
 * another first, so the later checks need only look at one of them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "calculator_window.h"

namespace {

// Defined ahead of the list below, which copies it during start-up.
const QString kAbout = QString::fromUtf8("关于 (A)");
// The window menu's own entries, in their order.
const QStringList kWindowEntries{QString::fromUtf8("线圈设计 (D)..."), kAbout};

struct MenuCase {
    const char* name;
    int focus;  // the control that has the focus, and where the right click goes
    // True for a line edit, whose own edit menu comes first. The cast to QLineEdit in the test
    // relies on it.
    bool field;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

struct OpenWay {
    // Used only in failure traces, so unlike the case names it may contain spaces and signs.
    const char* name;
    // Only the right click uses the widget; the keys go to whatever has the focus.
    std::function<void(QWidget* focus)> open;
};

const OpenWay kOpenWays[] = {
    {"Menu key", [](QWidget*) { CalculatorWindow::Press(Qt::Key_Menu); }},
    {"Shift+F10", [](QWidget*) { CalculatorWindow::Press(Qt::Key_F10, Qt::ShiftModifier); }},
    {"right click", [](QWidget* focus) { RightClick(focus); }},
};

class ContextMenu : public ::testing::TestWithParam<MenuCase> {};

// Every way in opens the same menu: in a field, its edit menu and then the
// window menu's entries; elsewhere the window menu alone.
TEST_P(ContextMenu, IsTheSameWhicheverWayItIsOpened) {
    const MenuCase& c = GetParam();
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.Type(IDC_LENGTH, "12.5");
    std::vector<QStringList> menus;
    for (const OpenWay& way : kOpenWays) {
        SCOPED_TRACE(way.name);
        w.Focus(c.focus);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_EQ(focus, w.dlg.GetDlgItem(c.focus));
        way.open(focus);
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        menus.push_back(ShownEntries(menu));
        // The menu must be gone before the next pass, so that OpenMenu finds the new one.
        ASSERT_TRUE(CloseMenu(menu, &w.dlg));
    }
    for (const QStringList& shown : menus) EXPECT_EQ(shown, menus.front());

    const QStringList& shown = menus.front();
    if (!c.field) {
        EXPECT_EQ(shown, kWindowEntries);
        return;
    }
    // At least one edit entry, a separator and the two window entries. This also keeps the start
    // index below from going negative.
    ASSERT_GE(shown.size(), 4);
    EXPECT_EQ(shown.mid(shown.size() - 3), QStringList{"-"} + kWindowEntries);
    // Guards against the window's entries being added twice.
    EXPECT_EQ(shown.count(kAbout), 1);
    // Compares only the start, since Qt appends the shortcut to the text of its edit entries.
    const auto hasEntry = [&](const char* start) {
        return std::any_of(shown.begin(), shown.end(),
                           [&](const QString& entry) { return entry.startsWith(start); });
    };
    EXPECT_TRUE(hasEntry("&Copy"));
    EXPECT_TRUE(hasEntry("Select All"));
    const bool readOnly = qobject_cast<QLineEdit*>(w.dlg.GetDlgItem(c.focus))->isReadOnly();
    // Qt leaves Paste out of the edit menu of a read-only field.
    EXPECT_EQ(hasEntry("&Paste"), !readOnly);
    EXPECT_TRUE(w.messages.empty());
    EXPECT_EQ(w.Field(IDC_LENGTH)->text(), "12.5");
}

INSTANTIATE_TEST_SUITE_P(Window, ContextMenu,
                         ::testing::Values(MenuCase{"InputField", IDC_LENGTH, true},
                                           MenuCase{"LastInputField", IDC_FREQUENCY, true},
                                           MenuCase{"ResultField", IDC_QFACTOR, true},
                                           MenuCase{"Button", IDC_CALCULATE, false}),
                         [](const auto& info) { return info.param.name; });

TEST(ContextMenuOutsideTheControls, IsTheWindowMenu) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    // A point right of the middle and near the top, over a child widget that is not one of the
    // controls. childAt gives null if the layout moves it away.
    QWidget* picture = w.dlg.childAt(w.dlg.width() / 2 + 60, 40);
    ASSERT_NE(picture, nullptr);
    RightClick(picture);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ShownEntries(menu), kWindowEntries);
    EXPECT_TRUE(CloseMenu(menu, &w.dlg));
}

}  // namespace

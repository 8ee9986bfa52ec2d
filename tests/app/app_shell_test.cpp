#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QWindow>

#include "app/help_key.h"
#include "app/solenoid_app.h"
#include "calculator_window.h"
#include "dialogkit/dialog_template.h"
#include "dialogkit/text_box.h"
#include "modal_run.h"
#include "window/about_dialog.h"
#include "window/design_dlg.h"
#include "window/dialog_templates.h"

namespace {

using CalculatorWindow = CalculatorWindowT<>;

// The whole run of the application object, driven from inside its window's
// modal loop.
bool RunApplication(const std::function<void(CSolenoidDlg&)>& drive, bool openDesign = false) {
    CSolenoidApp app;
    app.m_openDesign = openDesign;
    bool driven = false;
    bool result = true;
    const bool shown = WhileModal<CSolenoidDlg>([&] { result = app.InitInstance(); },
                                                [&](CSolenoidDlg* dlg) {
                                                    driven = true;
                                                    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg));
                                                    drive(*dlg);
                                                });
    EXPECT_TRUE(shown && driven);
    return result;
}

void TypeValidCoil(CSolenoidDlg& dlg) {
    const QStringList texts{"10", "10", "0.5", "10", "10"};
    for (int i = 0; i < texts.size(); ++i) TypeInto(dlg, kInputIds[i], texts[i]);
}

struct CloseCase {
    const char* name;
    std::function<void(CSolenoidDlg&)> close;
};

// Every way of closing ends the run; the window's result is never asked for.
TEST(ApplicationRun, EachWayOfClosingEndsTheRun) {
    const CloseCase cases[] = {
        {"Esc in an input field with a bad text",
         [](CSolenoidDlg& dlg) {
             TypeInto(dlg, IDC_LENGTH, "abc");
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
         }},
        // What the close box and Alt+F4 ask of the window: a close event.
        {"close box", [](CSolenoidDlg& dlg) { dlg.close(); }},
        {"Enter in a result field with valid inputs",
         [](CSolenoidDlg& dlg) {
             TypeValidCoil(dlg);
             QTest::mouseClick(FieldOf(dlg, IDC_QFACTOR), Qt::LeftButton);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
         }},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> messages;
        const MessageBoxHandler previous = SetMessageBoxHandler(
            [&](QWidget*, const QString& text, MessageIcon) { messages.push_back(text); });
        bool closedByItself = false;
        EXPECT_FALSE(RunApplication([&](CSolenoidDlg& dlg) {
            c.close(dlg);
            closedByItself = !dlg.isVisible();
        }));
        SetMessageBoxHandler(previous);
        EXPECT_TRUE(closedByItself);
        EXPECT_TRUE(messages.empty());
    }
}

TEST(ApplicationRun, EnterInAResultFieldWithABadInputKeepsTheWindowOpen) {
    std::vector<QString> messages;
    const MessageBoxHandler previous = SetMessageBoxHandler(
        [&](QWidget*, const QString& text, MessageIcon) { messages.push_back(text); });
    RunApplication([&](CSolenoidDlg& dlg) {
        TypeValidCoil(dlg);
        TypeInto(dlg, IDC_WIRE, "5");
        QTest::mouseClick(FieldOf(dlg, IDC_INDUCTANCE), Qt::LeftButton);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_EQ(dlg.focusWidget(), FieldOf(dlg, IDC_WIRE));
        EXPECT_EQ(FieldOf(dlg, IDC_WIRE)->selectedText(), "5");
    });
    SetMessageBoxHandler(previous);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "“请填入一个在0.01和3之间的数字。”");
}

// What the About box showed, read while it was open.
struct SeenAbout {
    QString caption;
    QStringList visibleTexts;
    int hiddenLabels = 0;
    bool iconShown = false;
    QString okText;
    bool okIsDefault = false;
    bool okHasFocus = false;
    QPoint centre;
};

SeenAbout ReadAbout(CAboutDialog* about) {
    SeenAbout seen;
    seen.caption = about->windowTitle();
    for (QLabel* label : about->findChildren<QLabel*>()) {
        if (label->isHidden()) {
            ++seen.hiddenLabels;
        } else if (!label->pixmap().isNull()) {
            seen.iconShown = true;
        } else {
            seen.visibleTexts << label->text();
        }
    }
    if (auto* ok = qobject_cast<QPushButton*>(about->GetDlgItem(IDOK))) {
        seen.okText = ok->text();
        seen.okIsDefault = ok->isDefault();
        seen.okHasFocus = about->focusWidget() == ok;
    }
    seen.centre = about->frameGeometry().center();
    return seen;
}

// The About box as the user opens it: the window menu's entry.
class AboutBox : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(w.Show());
        w.TypeInputs({"12.5", "abc", "", "3", "7"});
        w.Click(w.Field(IDC_TURNS));
    }

    // Opens the window menu with openMenu, picks the About entry and runs
    // inside on the About box.
    bool OpenAbout(const std::function<void()>& openMenu,
                   const std::function<void(CAboutDialog*)>& inside) {
        openMenu();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(menu, nullptr);
        if (menu == nullptr) return false;
        // In a field the edit menu comes first; the window menu's entries end it.
        QStringList entries;
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator()) entries << action->text();
        }
        EXPECT_EQ(entries.mid(qMax(0, entries.size() - 2)),
                  (QStringList{"线圈设计 (D)...", "关于 (A)"}));
        QAction* about = menu->actions().constLast();
        EXPECT_EQ(about->text(), "关于 (A)");
        return WhileModal<CAboutDialog>(
            [&] {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(about).center());
            },
            [&](CAboutDialog* box) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(box));
                inside(box);
            });
    }

    void ExpectCalculatorAsBefore() {
        EXPECT_EQ(w.Inputs(), (QStringList{"12.5", "abc", "", "3", "7"}));
        EXPECT_EQ(w.Results(), (QStringList{"", "", "", ""}));
        EXPECT_TRUE(w.messages.empty());
        w.dlg.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
        EXPECT_EQ(QApplication::focusWidget(), w.Field(IDC_TURNS));
    }

    CalculatorWindow w;
};

TEST_F(AboutBox, ShowsTheBrandTheIconAndADefaultOkCentredOverTheWindow) {
    SeenAbout seen;
    const auto rightClickOutsideTheFields = [&] {
        QWidget* picture = w.dlg.childAt(w.dlg.width() / 2 + 60, 40);
        ASSERT_NE(picture, nullptr);
        RightClick(picture);
    };
    ASSERT_TRUE(OpenAbout(rightClickOutsideTheFields, [&](CAboutDialog* box) {
        seen = ReadAbout(box);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(box->isVisible());
    }));
    EXPECT_EQ(seen.caption, "欢迎使用");
    EXPECT_EQ(seen.visibleTexts, QStringList{QString::fromUtf8("   Sorvik音响  ") + kMakerUrl});
    EXPECT_EQ(seen.hiddenLabels, 2);
    EXPECT_TRUE(seen.iconShown);
    EXPECT_EQ(seen.okText, "确定");
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE(seen.okHasFocus);
    EXPECT_LE((seen.centre - w.dlg.frameGeometry().center()).manhattanLength(), 2);
    ExpectCalculatorAsBefore();
}

TEST_F(AboutBox, ClosesByEscAndByItsCloseBoxLeavingTheWindowAsItWas) {
    const std::function<void(CAboutDialog*)> closers[] = {
        [](CAboutDialog*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); },
        [](CAboutDialog* box) { box->close(); },
    };
    const std::function<void()> openers[] = {
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu); },
        [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); },
    };
    for (const auto& open : openers) {
        for (const auto& close : closers) {
            bool closed = false;
            ASSERT_TRUE(OpenAbout(open, [&](CAboutDialog* box) {
                close(box);
                closed = !box->isVisible();
            }));
            EXPECT_TRUE(closed);
            ExpectCalculatorAsBefore();
        }
    }
}

TEST(AboutBoxPlacement, OverAMinimizedWindowItIsCentredOnTheWorkArea) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    w.dlg.move(0, 0);  // away from the middle, where the box would go
    w.dlg.showMinimized();
    ASSERT_TRUE(w.dlg.isMinimized());
    CAboutDialog about(&w.dlg);
    QPoint centre;
    ASSERT_TRUE(WhileModal<CAboutDialog>([&] { about.DoModal(); },
                                         [&](CAboutDialog* box) {
                                             centre = box->frameGeometry().center();
                                             box->reject();
                                         }));
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((centre - workArea.center()).manhattanLength(), 2);
}

// What the help box showed, read while it was open.
struct SeenHelp {
    QString text;
    QString caption;
    QWidget* owner = nullptr;
    bool modal = false;
    QStringList buttons;
};

// Runs press and, if it opens a help box, reads it and closes it with OK.
bool ReadHelp(const std::function<void()>& press, SeenHelp& seen) {
    return WhileModal<TextBox>(press, [&](TextBox* box) {
        seen.text = box->TextView()->toPlainText();
        seen.caption = box->windowTitle();
        seen.owner = box->parentWidget();
        seen.modal = box->isModal();
        for (QPushButton* button : box->findChildren<QPushButton*>())
            seen.buttons << button->text();
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    });
}

// F1 asks for help over the dialog it was pressed in, unless a modifier is held.
TEST(HelpKeyTest, F1WithoutModifiersShowsHelpOverTheDialog) {
    CalculatorWindow w;
    CSolenoidApp app;
    const HelpKey help([&](QWidget* owner) { app.OnHelp(owner); });
    ASSERT_TRUE(w.Show());

    SeenHelp seen;
    for (const Qt::KeyboardModifiers held :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        EXPECT_FALSE(ReadHelp([&] { w.Press(Qt::Key_F1, held); }, seen)) << held;
    }

    ASSERT_TRUE(ReadHelp([&] { w.Press(Qt::Key_F1); }, seen));
    EXPECT_EQ(seen.owner, &w.dlg);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.caption, "app_tests");
    EXPECT_EQ(seen.buttons, QStringList{"确定"});
    for (const char* part : {"线圈长度", "0.01～100", "*****", "数据输入错误:线圈长度<线径×匝数!",
                             "工作频率>自谐振频率", "Shift+F10"}) {
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(part))) << part;
    }
    EXPECT_TRUE(w.messages.empty());

    CAboutDialog about(&w.dlg);
    SeenHelp overAbout;
    bool withCtrl = true;
    WhileModal<CAboutDialog>(
        [&] { about.DoModal(); },
        [&](CAboutDialog* box) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(box));
            withCtrl = ReadHelp(
                [] {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ControlModifier);
                },
                overAbout);
            ReadHelp([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }, overAbout);
        });
    EXPECT_FALSE(withCtrl);
    EXPECT_EQ(overAbout.owner, &about);
}

// F1 in the design window shows the design window's own help over it.
TEST(HelpKeyTest, F1InTheDesignWindowShowsItsOwnHelp) {
    CalculatorWindow w;
    CSolenoidApp app;
    const HelpKey help([&](QWidget* owner) { app.OnHelp(owner); });
    ASSERT_TRUE(w.Show());
    ShowDesignWindow(&w.dlg);
    auto* design = w.dlg.findChild<QDialog*>(kDesignWindowName);
    ASSERT_NE(design, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(design));

    SeenHelp seen;
    QWidget* target = design->findChild<QLineEdit*>("target");
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(ReadHelp([&] { QTest::keyClick(target, Qt::Key_F1); }, seen));
    EXPECT_EQ(seen.owner, design);
    for (const char* part : {"线圈设计", "密绕", "使用此设计", "µH", "量到导线中心"})
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(part))) << part;

    // The calculator's help names the design window and how to reach it.
    w.dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.dlg));
    ASSERT_TRUE(ReadHelp([&] { w.Press(Qt::Key_F1); }, seen));
    for (const char* part : {"线圈设计 (D)...", "--design"})
        EXPECT_TRUE(seen.text.contains(QString::fromUtf8(part))) << part;
}

// "Lumivex --design" opens the design window with the calculator.
TEST(ApplicationRun, TheDesignOptionOpensTheDesignWindow) {
    QDialog* design = nullptr;
    EXPECT_FALSE(RunApplication(
        [&](CSolenoidDlg& dlg) {
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return dlg.findChild<QDialog*>(kDesignWindowName) != nullptr; }));
            design = dlg.findChild<QDialog*>(kDesignWindowName);
            if (design) {
                EXPECT_TRUE(QTest::qWaitForWindowActive(design));
            }
            dlg.close();
        },
        true));
    EXPECT_NE(design, nullptr);
}

TEST(Captions, CalculatorAndAboutBoxCarryTheirTemplateCaptions) {
    CSolenoidDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QString("Lumivex - ") + kMakerUrl);
    CAboutDialog about;
    EXPECT_EQ(about.windowTitle(), "欢迎使用");
}

TEST(Icon, TheWindowCarriesBothSizesOfTheProgramIcon) {
    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    const QList<QSize> sizes = w.dlg.windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
}

}  // namespace

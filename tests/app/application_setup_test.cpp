#include "app/application_setup.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "calculator_window.h"

namespace {

// Qt draws these menus itself; the program's own entry is Chinese anyway.
TEST(ApplicationSetUp, FieldMenusAreChineseAndWindowsNameTheirDesktopEntry) {
    SetUpApplication(*qApp);
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.lumivex.Lumivex");

    CalculatorWindow w;
    ASSERT_TRUE(w.Show());
    for (const int id : {IDC_LENGTH, IDC_INDUCTANCE}) {
        SCOPED_TRACE(id);
        RightClick(w.Field(id));
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr);
        const QStringList shown = ShownEntries(menu);
        EXPECT_TRUE(shown.contains("复制(&C)")) << shown.join(" | ").toStdString();
        EXPECT_TRUE(shown.contains("全选")) << shown.join(" | ").toStdString();
        // No English word: at most a mnemonic letter.
        const QRegularExpression english("[A-Za-z]{2,}");
        for (const QString& entry : shown)
            EXPECT_FALSE(english.match(entry).hasMatch()) << entry.toStdString();
        ASSERT_TRUE(CloseMenu(menu, &w.dlg));
    }
}

TEST(ApplicationSetUp, MissingTranslationsAreNoError) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(InstallQtTranslation(*qApp, empty.path()));
}

}  // namespace

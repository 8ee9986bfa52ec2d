// Run at scale 2 on a 1024 by 768 screen: 512 by 384 pixels of room.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

#include "app/help_key.h"
#include "app/solenoid_app.h"
#include "calculator_window.h"
#include "dialogkit/text_box.h"
#include "modal_run.h"

namespace {

const QString kOpening = QString::fromUtf8("（“(「《");
const QString kClosing = QString::fromUtf8("）”)」》，。、：；！？");

bool InWord(QChar c) { return c.isLetterOrNumber() && c.unicode() < 0x80; }

// Every place where a line of the view's text wraps: the text before the
// break and the text after it.
std::vector<std::pair<QString, QString>> Breaks(QTextBrowser& view) {
    std::vector<std::pair<QString, QString>> breaks;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QString text = block.text();
        for (int i = 1; i < layout->lineCount(); ++i) {
            const int at = layout->lineAt(i).textStart();
            breaks.emplace_back(text.left(at), text.mid(at));
        }
    }
    return breaks;
}

TEST(HelpOnASmallScreen, FitsTheScreenScrollsAndWrapsBetweenWords) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->geometry().size(), QSize(512, 384)) << "needs the small screen at scale 2";
    const QRect room = screen->availableGeometry();

    CalculatorWindow w;
    CSolenoidApp app;
    const HelpKey help([&](QWidget* owner) { app.OnHelp(owner); });
    ASSERT_TRUE(w.Show());

    const bool seen = WhileModal<TextBox>(
        [&] { w.Press(Qt::Key_F1); },
        [&](TextBox* box) {
            EXPECT_TRUE(room.contains(box->frameGeometry())) << "the box leaves the screen";
            QPushButton* ok = box->OkButton();
            const QRect okOnScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
            EXPECT_TRUE(room.contains(okOnScreen)) << "OK is off the screen";

            QTextBrowser* view = box->TextView();
            // Taller than the room: the text scrolls, to its last line.
            QScrollBar* bar = view->verticalScrollBar();
            EXPECT_GT(bar->maximum(), 0);
            EXPECT_TRUE(bar->isVisible());
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);
            const int textWidth = view->viewport()->width();
            EXPECT_LE(view->document()->documentLayout()->documentSize().width(), textWidth);

            const auto breaks = Breaks(*view);
            EXPECT_FALSE(breaks.empty()) << "the box is narrow enough for lines to wrap";
            for (const auto& [before, after] : breaks) {
                const QString trimmed = before.trimmed();
                ASSERT_FALSE(trimmed.isEmpty());
                const QChar last = trimmed.back();
                const QChar next = after.front();
                const std::string where = (before.right(8) + " | " + after.left(8)).toStdString();
                EXPECT_FALSE(kOpening.contains(last)) << "after an opening bracket: " << where;
                EXPECT_FALSE(kClosing.contains(next)) << "before closing punctuation: " << where;
                EXPECT_FALSE(InWord(before.back()) && InWord(next)) << "inside a word: " << where;
            }

            // Enter presses OK, which has the focus.
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ok; }));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(box->isVisible());
        });
    EXPECT_TRUE(seen);
}

}  // namespace

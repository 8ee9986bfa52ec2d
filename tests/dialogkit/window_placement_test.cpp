#include "dialogkit/window_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

QRect CentredOnTheWorkArea(const QSize& size) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    return {CenteredOver(size, area, area), size};
}

// While a window manager frames a window, the window can take a late size
// (a message box laying itself out) or be put where it was not asked to be;
// the window follows until it has been quiet for a moment, and no longer.
TEST(CentreWithItsFrame, FollowsALateSizeAndAStrayPlaceThenLetsGo) {
    // Frameless: the offscreen platform frames a window at once, as no real
    // window manager does, and the watch is for a frame that is not known yet.
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(200, 100);
    window.winId();  // its native window, as a dialog has when it is placed
    CentreWithItsFrame(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.geometry(), CentredOnTheWorkArea({200, 100}));

    const QRect centred = CentredOnTheWorkArea({300, 150});
    window.resize(300, 150);
    (void)QTest::qWaitFor([&] { return window.geometry() == centred; }, 300);
    EXPECT_EQ(window.geometry(), centred) << "after a late size";

    window.move(5, 7);
    (void)QTest::qWaitFor([&] { return window.geometry() == centred; }, 300);
    EXPECT_EQ(window.geometry(), centred) << "after a place it did not ask for";

    QTest::qWait(1000);
    window.move(5, 7);
    QTest::qWait(100);
    EXPECT_EQ(window.pos(), QPoint(5, 7)) << "a window the user moves stays where it is put";
}

}  // namespace

#include "dialogkit/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    return handle ? handle->frameMargins() : QMargins();
}

// Watches a window until the window manager has framed it, which happens
// before the window is first shown or moved, then centres it anew if its
// frame is not the one it was placed with.
class FrameWatch : public QObject {
  public:
    FrameWatch(QWidget& window, const QMargins& expected)
        : QObject(&window), m_window(window), m_expected(expected) {
        window.windowHandle()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) &&
            HasKnownFrame(m_window)) {
            m_window.windowHandle()->removeEventFilter(this);
            const QMargins frame = FrameOf(&m_window);
            if (frame != m_expected) PlaceCentred(m_window, frame);
            deleteLater();
        }
        return false;
    }

  private:
    QWidget& m_window;
    const QMargins m_expected;
};

}  // namespace

QPoint CenteredOver(const QSize& window, const QRect& over, const QRect& workArea) {
    const int right = workArea.x() + workArea.width();
    const int bottom = workArea.y() + workArea.height();
    int x = (over.x() + over.x() + over.width()) / 2 - window.width() / 2;
    int y = (over.y() + over.y() + over.height()) / 2 - window.height() / 2;
    if (x + window.width() > right) x = right - window.width();
    if (x < workArea.x()) x = workArea.x();
    if (y + window.height() > bottom) y = bottom - window.height();
    if (y < workArea.y()) y = workArea.y();
    return {x, y};
}

bool HasKnownFrame(const QWidget& window) { return !FrameOf(&window).isNull(); }

QMargins ExpectedFrame(const QWidget& window) {
    if (HasKnownFrame(window)) return FrameOf(&window);
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!FrameOf(owner).isNull()) return FrameOf(owner);
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && !other->frameMargins().isNull()) return other->frameMargins();
    }
    return {};
}

void PlaceCentred(QWidget& window, const QMargins& frame) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QSize size = window.size().grownBy(frame);
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    QPoint topLeft;
    if (owner != nullptr && owner->isVisible() && !owner->isMinimized()) {
        if (owner->screen() != nullptr) screen = owner->screen();
        topLeft = CenteredOver(size, owner->frameGeometry(), screen->availableGeometry());
    } else {
        const QRect workArea = screen->availableGeometry();
        topLeft = CenteredOver(size, workArea, workArea);
    }
    // The client area, so that the frame lands where it should whether or
    // not the platform knows it yet.
    window.setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window.size()));
}

void CentreWithItsFrame(QWidget& window) {
    if (window.windowHandle() == nullptr) return;
    const QMargins expected = ExpectedFrame(window);
    PlaceCentred(window, expected);
    if (!HasKnownFrame(window)) new FrameWatch(window, expected);
}

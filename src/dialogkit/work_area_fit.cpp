#include "dialogkit/work_area_fit.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "dialogkit/window_placement.h"

QRect FittedInside(const QRect& client, const QMargins& frame, const QSize& minimum,
                   const QRect& workArea) {
    const QSize size = client.size().boundedTo(workArea.size().shrunkBy(frame)).expandedTo(minimum);
    const QSize framed = size.grownBy(frame);
    const QRect outer(client.topLeft() - QPoint(frame.left(), frame.top()), framed);
    // The right and bottom edges first, so that a frame larger than the
    // area keeps its top-left corner (and title bar) in it.
    int x = std::min(outer.x(), workArea.x() + workArea.width() - framed.width());
    int y = std::min(outer.y(), workArea.y() + workArea.height() - framed.height());
    x = std::max(x, workArea.x());
    y = std::max(y, workArea.y());
    return {QPoint(x + frame.left(), y + frame.top()), size};
}

QMargins WithScaleRounding(const QMargins& frame, qreal devicePixelRatio) {
    if (devicePixelRatio == std::floor(devicePixelRatio)) return frame;
    return frame + QMargins(0, 0, 1, 1);
}

namespace {

// Watches a window while it is framed and placed, and fits it inside the
// work area whenever a known frame leaves it; it ends once the window has
// been quiet for a moment, well before anyone could drag it.
class WorkAreaWatch : public QObject {
  public:
    explicit WorkAreaWatch(QWidget& window) : QObject(&window), m_window(window) {
        window.windowHandle()->installEventFilter(this);
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(kQuiet);
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            Fit();
            m_window.windowHandle()->removeEventFilter(this);
            deleteLater();
        });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Expose || type == QEvent::Move || type == QEvent::Resize) {
            Fit();
            m_quiet.start();
        }
        return false;
    }

  private:
    static constexpr std::chrono::milliseconds kQuiet{400};
    // A window manager that keeps a window elsewhere is not fought for ever.
    static constexpr int kMostFits = 8;

    void Fit() {
        const QScreen* screen = m_window.screen();
        if (screen == nullptr || !HasKnownFrame(m_window) || m_fits >= kMostFits) return;
        const QMargins frame = m_window.windowHandle()->frameMargins();
        // A frame still being built has no left and top border yet.
        if (frame.left() == 0 && frame.top() == 0) return;
        const QRect fitted =
            FittedInside(m_window.geometry(), WithScaleRounding(frame, screen->devicePixelRatio()),
                         m_window.minimumSizeHint().expandedTo(m_window.minimumSize()),
                         screen->availableGeometry());
        if (fitted == m_window.geometry()) return;
        ++m_fits;
        m_window.setGeometry(fitted);
    }

    QWidget& m_window;
    int m_fits = 0;
    QTimer m_quiet;
};

}  // namespace

void KeepInsideWorkArea(QWidget& window) {
    window.winId();  // the native window whose events tell of the frame
    new WorkAreaWatch(window);
}

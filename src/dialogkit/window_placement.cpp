#include "dialogkit/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <optional>

namespace {

// While a window manager builds its frame, the frame window can still be
// 1x1 and the margins come out negative; such a frame is not known yet.
bool IsFrame(const QMargins& margins) {
    return !margins.isNull() && margins.left() >= 0 && margins.top() >= 0 && margins.right() >= 0 &&
           margins.bottom() >= 0;
}

QMargins FrameOf(const QWidget* window) {
    const QWindow* handle = window ? window->windowHandle() : nullptr;
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    return IsFrame(margins) ? margins : QMargins();
}

// Where window goes, as its client area, to be centred with that frame.
// The owner while it shows, the one a window is placed over; else none.
const QWidget* ShownOwner(const QWidget& window) {
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    return owner != nullptr && owner->isVisible() && !owner->isMinimized() ? owner : nullptr;
}

std::optional<QRect> CentredGeometry(const QWidget& window, const QMargins& frame) {
    const QScreen* screen = PlacementScreen(window);
    if (screen == nullptr) return std::nullopt;
    const QSize size = window.size().grownBy(frame);
    QPoint topLeft;
    if (const QWidget* owner = ShownOwner(window)) {
        topLeft = CenteredOver(size, owner->frameGeometry(), screen->availableGeometry());
    } else {
        const QRect workArea = screen->availableGeometry();
        topLeft = CenteredOver(size, workArea, workArea);
    }
    // The client area, so that the frame lands where it should whether or
    // not the platform knows it yet.
    return QRect(topLeft + QPoint(frame.left(), frame.top()), window.size());
}

// A frame window just made by the window manager can still stand where the
// client stood, with the client not yet moved into it: margins of zero on
// the left and top, the whole border on the right and bottom.
bool StillBeingBuilt(const QMargins& frame) {
    return !frame.isNull() && frame.left() == 0 && frame.top() == 0;
}

// Watches a window while the window manager frames and places it, and
// centres it anew whenever it is not where its frame and size (a message box
// may lay itself out late) say it belongs. While a frame is being built, Qt
// can report passing sizes and places, so the watch goes on until the window
// has been shown and quiet for a moment, well before anyone could drag it,
// and looks once more then; a frame that still looks half built is taken
// at that point.
constexpr const char* kFrameWatchName = "frame_watch";

class FrameWatch : public QObject {
  public:
    FrameWatch(QWidget& window, const QMargins& placedWith)
        : QObject(&window), m_window(window), m_placedWith(placedWith) {
        setObjectName(kFrameWatchName);
        window.windowHandle()->installEventFilter(this);
        m_quiet.setSingleShot(true);
        m_quiet.setInterval(kQuiet);
        connect(&m_quiet, &QTimer::timeout, this, [this] {
            Follow(FrameOf(&m_window));
            m_window.windowHandle()->removeEventFilter(this);
            deleteLater();
        });
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize) return false;
        const QMargins frame = FrameOf(&m_window);
        if (!frame.isNull() || type == QEvent::Expose || m_quiet.isActive()) {
            if (!StillBeingBuilt(frame)) Follow(frame);
            m_quiet.start();
        }
        return false;
    }

  private:
    static constexpr std::chrono::milliseconds kQuiet{400};
    // A window manager that keeps a window elsewhere is not fought for ever.
    static constexpr int kMostPlacements = 8;

    // No frame known: the one placed with still stands.
    void Follow(QMargins frame) {
        if (frame.isNull()) frame = m_placedWith;
        m_placedWith = frame;
        const auto geometry = CentredGeometry(m_window, frame);
        if (!geometry || *geometry == m_window.geometry() || m_placements >= kMostPlacements)
            return;
        ++m_placements;
        m_window.setGeometry(*geometry);
    }

    QWidget& m_window;
    QMargins m_placedWith;
    int m_placements = 0;
    QTimer m_quiet;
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

std::optional<QPoint> BesideOwner(const QSize& frame, const QRect& owner, const QRect& workArea) {
    if (frame.height() > workArea.height()) return std::nullopt;
    const int bottom = workArea.y() + workArea.height();
    const int y = std::clamp(owner.y(), workArea.y(), bottom - frame.height());
    const int rightOfOwner = owner.x() + owner.width();
    if (rightOfOwner + frame.width() <= workArea.x() + workArea.width())
        return QPoint(rightOfOwner, y);
    if (owner.x() - frame.width() >= workArea.x()) return QPoint(owner.x() - frame.width(), y);
    return std::nullopt;
}

const QScreen* PlacementScreen(const QWidget& window) {
    const QWidget* owner = ShownOwner(window);
    if (owner != nullptr && owner->screen() != nullptr) return owner->screen();
    return QGuiApplication::primaryScreen();
}

bool HasKnownFrame(const QWidget& window) { return !FrameOf(&window).isNull(); }

QMargins ExpectedFrame(const QWidget& window) {
    if (HasKnownFrame(window)) return FrameOf(&window);
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (!FrameOf(owner).isNull()) return FrameOf(owner);
    for (const QWindow* other : QGuiApplication::topLevelWindows()) {
        if (other->isVisible() && IsFrame(other->frameMargins())) return other->frameMargins();
    }
    return {};
}

void PlaceCentred(QWidget& window, const QMargins& frame) {
    if (const auto geometry = CentredGeometry(window, frame)) window.setGeometry(*geometry);
}

void EndCentring(QWidget& window) {
    for (QObject* watch :
         window.findChildren<QObject*>(kFrameWatchName, Qt::FindDirectChildrenOnly)) {
        if (window.windowHandle()) window.windowHandle()->removeEventFilter(watch);
        delete watch;
    }
}

void CentreWithItsFrame(QWidget& window) {
    if (window.windowHandle() == nullptr) return;
    const QMargins expected = ExpectedFrame(window);
    PlaceCentred(window, expected);
    if (!HasKnownFrame(window)) new FrameWatch(window, expected);
}

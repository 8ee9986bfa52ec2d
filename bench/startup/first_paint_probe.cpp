// Linked into a start-up probe: ends the process as soon as the first
// top-level window has been painted and flushed. When started by the
// start-up benchmark, the probe first writes the CLOCK_MONOTONIC time of that
// moment to the descriptor named in LUMIVEX_PROBE_FD, so that the tear-down
// of the process is not counted.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

void ReportAndExit() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
    if (const char* fd = std::getenv("LUMIVEX_PROBE_FD")) {
        if (write(std::atoi(fd), &ns, sizeof ns) != static_cast<ssize_t>(sizeof ns)) {
            std::_Exit(3);
        }
    }
    std::_Exit(0);
}

class FirstPaintProbe : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!fired_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            fired_ = true;
            // The window's paint event comes first in a repaint; its
            // children and the flush of the backing store follow in the same
            // call, and a zero timer runs only once that has returned.
            QTimer::singleShot(0, [] { ReportAndExit(); });
        }
        return false;
    }

  private:
    bool fired_ = false;
};

void InstallProbe() {
    QCoreApplication* app = QCoreApplication::instance();
    app->installEventFilter(new FirstPaintProbe(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

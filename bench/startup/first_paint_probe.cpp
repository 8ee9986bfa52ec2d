// Linked into a start-up probe: ends the process as soon as the first
// top-level window has been painted and flushed (and, under X11, the server
// has taken the image). Started by the start-up benchmark, the probe first
// writes the CLOCK_MONOTONIC time of that moment to the descriptor named in
// LUMIVEX_PROBE_FD, so that the tear-down of the process is not counted.
#include <dlfcn.h>
#include <unistd.h>

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

// Under X11 the flush only queues the image for the server; one round trip
// makes sure the server has taken it. libxcb is already loaded by the
// platform plugin, so it is looked up rather than linked.
void WaitForX11Server() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    void* xcb = dlopen("libxcb.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (xcb == nullptr) std::_Exit(4);
    struct Cookie {
        unsigned int sequence;
    };
    using Request = Cookie (*)(xcb_connection_t*);
    using Reply = void* (*)(xcb_connection_t*, Cookie, void**);
    auto request = reinterpret_cast<Request>(dlsym(xcb, "xcb_get_input_focus"));
    auto reply = reinterpret_cast<Reply>(dlsym(xcb, "xcb_get_input_focus_reply"));
    if (request == nullptr || reply == nullptr) std::_Exit(4);
    void* answer = reply(x11->connection(), request(x11->connection()), nullptr);
    if (answer == nullptr) std::_Exit(4);
    std::free(answer);
}

void ReportAndExit() {
    WaitForX11Server();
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
    if (qobject_cast<QGuiApplication*>(app) == nullptr) return;
    app->installEventFilter(new FirstPaintProbe(app));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)

#include "app/no_display_exit.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

struct GuardState {
    bool active = false;
    std::string programName;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

GuardState& State() {
    static GuardState state;
    return state;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& state = State();
    if (type == QtFatalMsg) {
        // The only fatal message while the application starts: no platform
        // plugin could be initialised, that is, no display to show on.
        std::fprintf(stderr,
                     "%s: no display found; it needs a running X11 or Wayland display (DISPLAY, "
                     "WAYLAND_DISPLAY)\n",
                     state.programName.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    state.held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

NoDisplayExit::NoDisplayExit(std::string programName) {
    GuardState& state = State();
    state.active = true;
    state.programName = std::move(programName);
    state.previous = qInstallMessageHandler(Hold);
}

NoDisplayExit::~NoDisplayExit() { Release(); }

void NoDisplayExit::Release() {
    GuardState& state = State();
    if (!state.active) return;
    state.active = false;
    qInstallMessageHandler(state.previous);
    for (const HeldMessage& message : std::exchange(state.held, {})) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
}

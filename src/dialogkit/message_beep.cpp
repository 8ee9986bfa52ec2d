#include "dialogkit/message_beep.h"

#include <QApplication>
#include <utility>

namespace {

BeepHandler& Handler() {
    static BeepHandler handler;
    return handler;
}

}  // namespace

void MessageBeep() {
    if (Handler()) {
        Handler()();
    } else {
        QApplication::beep();
    }
}

BeepHandler SetBeepHandler(BeepHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

#include "dialogkit/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QShowEvent>
#include <utility>

#include "dialogkit/application_name.h"
#include "dialogkit/window_placement.h"

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

// Centred over its owner with its frame, as the program's dialogs are; Qt's
// own placement guesses the frame and misses by its caption's height.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // settles the box's size
        if (!event->spontaneous()) CentreWithItsFrame(*this);
    }
};

void ShowRealBox(QWidget* owner, const QString& text, MessageIcon icon) {
    CentredMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
                          ApplicationCaption(), text, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

}  // namespace

void ShowMessageBox(QWidget* owner, const QString& text, MessageIcon icon) {
    if (Handler()) {
        Handler()(owner, text, icon);
    } else {
        ShowRealBox(owner, text, icon);
    }
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

QString ApplicationCaption() {
    // applicationName() would keep the extension of argv[0].
    const QByteArray path = QCoreApplication::applicationFilePath().toUtf8();
    return QString::fromStdString(ApplicationName(std::string_view(path.data(), path.size())));
}

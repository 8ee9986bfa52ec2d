#include "dialogkit/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

#include "dialogkit/application_name.h"

namespace {

MessageBoxHandler& Handler() {
    static MessageBoxHandler handler;
    return handler;
}

void ShowRealBox(QWidget* owner, const QString& text, MessageIcon icon) {
    QMessageBox box(icon == MessageIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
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

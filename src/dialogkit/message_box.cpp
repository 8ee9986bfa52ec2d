#include "dialogkit/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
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
// A short text would leave the box too narrow for its caption, which the
// title bar then elides ("Lu...vex"): the box is at least as wide as its
// caption needs.
class CentredMessageBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    bool event(QEvent* event) override {
        const bool done = QMessageBox::event(event);
        // Qt sizes the box anew as its layout changes.
        if (event->type() == QEvent::LayoutRequest) KeepCaptionRoom();
        return done;
    }
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);  // settles the box's size
        KeepCaptionRoom();
        if (!event->spontaneous()) CentreWithItsFrame(*this);
    }

  private:
    void KeepCaptionRoom() {
        const int least = CaptionWidth(font(), windowTitle());
        if (width() < least) setFixedWidth(least);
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

int CaptionWidth(const QFont& font, const QString& caption) {
    // Title bars set the caption in bold; beside it the window's icon and
    // three buttons (minimise, maximise, close), each about a line high and
    // square with room between them, and the label's own margins: eight
    // lines in all, as openbox's default theme takes.
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

QString ApplicationCaption() {
    // applicationName() would keep the extension of argv[0].
    const QByteArray path = QCoreApplication::applicationFilePath().toUtf8();
    return QString::fromStdString(ApplicationName(std::string_view(path.data(), path.size())));
}

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>

// Runs action, which starts a modal run; once a visible modal window of type
// T is up, calls act on it from inside that run. A window that act leaves
// open is closed, so a failing check never hangs the test. Answers whether
// such a window appeared.
template <typename T>
bool WhileModal(const std::function<void()>& action, const std::function<void(T*)>& act) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* window = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (window == nullptr || !window->isVisible()) return;
        poll.stop();
        seen = true;
        act(window);
        if (QApplication::activeModalWidget() == window && window->isVisible()) window->reject();
    });
    poll.start();
    action();
    poll.stop();
    return seen;
}

// What the real box showed, read while it was open.
struct SeenBox {
    bool seen = false;
    QString text;
    QString caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QWidget* parent = nullptr;
    bool modal = false;
    int width = 0;
};

// Runs action, reads the first modal message box it opens and closes it
// with its button.
inline SeenBox ReadRealBox(const std::function<void()>& action) {
    SeenBox seen;
    seen.seen = WhileModal<QMessageBox>(action, [&](QMessageBox* box) {
        seen.text = box->text();
        seen.caption = box->windowTitle();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        seen.parent = box->parentWidget();
        seen.modal = box->isModal();
        seen.width = box->width();
        if (!box->buttons().isEmpty()) QTest::mouseClick(box->buttons().front(), Qt::LeftButton);
    });
    return seen;
}

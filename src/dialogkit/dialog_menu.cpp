// The window menu of a dialog and the context menus of its fields.
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "dialogkit/dialog.h"
#include "dialogkit/menu_letter_keys.h"

QMenu* CDialog::GetSystemMenu() {
    if (m_systemMenu == nullptr) {
        m_systemMenu = new QMenu(this);
        ChooseEntriesByBracketedLetter(*m_systemMenu);
    }
    return m_systemMenu;
}

void CDialog::AppendMenu(QMenu* menu, const QString& text, int command) {
    connect(menu->addAction(text), &QAction::triggered, this,
            [this, command] { OnSysCommand(command); });
}

void CDialog::OnSysCommand(int) {}

bool CDialog::OpensContextMenu(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (event.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void CDialog::OpenContextMenuOfFocus() {
    QWidget* target = focusWidget() ? focusWidget() : this;
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

void CDialog::FieldContextMenuEvent(QLineEdit& field, const QContextMenuEvent& event) {
    // Under X11 the Menu key comes both as a key and as a menu request.
    if (QApplication::activePopupWidget() == nullptr) PopUpFieldMenu(field, event.globalPos());
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
    if (QApplication::activePopupWidget() != nullptr) return;
    if (!PopUpSystemMenu(event->globalPos())) event->ignore();
}

bool CDialog::PopUpSystemMenu(const QPoint& globalPos) {
    if (m_systemMenu == nullptr || m_systemMenu->isEmpty()) return false;
    m_systemMenu->popup(globalPos);
    return true;
}

void CDialog::PopUpFieldMenu(QLineEdit& field, const QPoint& globalPos) {
    QMenu* menu = field.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    ChooseEntriesByBracketedLetter(*menu);
    if (m_systemMenu != nullptr && !m_systemMenu->isEmpty()) {
        menu->addSeparator();
        menu->addActions(m_systemMenu->actions());
    }
    menu->popup(globalPos);
}

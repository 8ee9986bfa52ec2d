#include "dialogkit/dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <exception>

#include "dialogkit/data_exchange.h"
#include "dialogkit/message_box.h"

namespace {

Qt::WindowFlags WindowFlagsOf(const DialogTemplate& dialog) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (dialog.style & DialogStyle::kCaption) flags |= Qt::WindowTitleHint;
    if (dialog.style & DialogStyle::kSysMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if (dialog.style & DialogStyle::kMinimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (dialog.style & DialogStyle::kMaximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

CDialog::CDialog(const DialogTemplate* dialogTemplate, QWidget* parent)
    : QDialog(parent), m_template(dialogTemplate) {
    if (m_template == nullptr) return;

    setWindowFlags(WindowFlagsOf(*m_template));
    setWindowTitle(QString::fromUtf8(m_template->caption));
    setFont(DialogFont(*m_template));
    const DialogBaseUnits base = BaseUnitsOf(font());
    m_controls = BuildControls(*this, *m_template, base);
    for (const DialogControl& control : m_controls) {
        // A field's context menu also carries the window menu.
        if (qobject_cast<QLineEdit*>(control.widget)) control.widget->installEventFilter(this);
        // The platform's two command buttons need no handler of their own.
        auto* button = qobject_cast<QPushButton*>(control.widget);
        if (button == nullptr) continue;
        if (control.id == IDOK) connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
        if (control.id == IDCANCEL) {
            connect(button, &QPushButton::clicked, this, [this] { OnCancel(); });
        }
    }
    if (m_template->style & DialogStyle::kThickFrame) {
        resize(ClientSize(*m_template, base));
    } else {
        setFixedSize(ClientSize(*m_template, base));
    }
}

int CDialog::DoModal() {
    if (m_template == nullptr) return -1;
    return exec();
}

bool CDialog::UpdateData(bool saveAndValidate) {
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
        return true;
    } catch (const CUserException&) {
        return false;
    } catch (const std::exception&) {
        ShowMessageBox(this, QString::fromUtf8(kInternalErrorMessage), MessageIcon::Warning);
        return false;
    }
}

QWidget* CDialog::GetDlgItem(int id) const {
    for (const DialogControl& control : m_controls) {
        if (control.id == id) return control.widget;
    }
    return nullptr;
}

void CDialog::EndDialog(int result) { QDialog::done(result); }

void CDialog::accept() { OnOK(); }

void CDialog::reject() { OnCancel(); }

void CDialog::setVisible(bool visible) {
    if (visible && !m_initialized && m_template != nullptr) {
        m_initialized = true;
        const bool focusFirst = OnInitDialog();
        Place();
        if (focusFirst) FocusFirstTabStop();
    }
    QDialog::setVisible(visible);
}

// Over the owner while it shows, kept inside the work area of its screen;
// otherwise (no owner, or one minimized or hidden) in the middle of the
// primary screen's work area; with its frame, where there is one.
void CDialog::Place() {
    create();
    CentreWithItsFrame(*this);
}

bool CDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        if (auto* field = qobject_cast<QLineEdit*>(watched)) {
            FieldContextMenuEvent(*field, *static_cast<QContextMenuEvent*>(event));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (!UpdateData(true)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::MessageBox(const QString& text) { ShowMessageBox(this, text, MessageIcon::None); }

void CDialog::keyPressEvent(QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Escape:
                OnCancel();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                PressEnter();
                return;
            default:
                break;
        }
    }
    // Fields and buttons pass these keys on to the window.
    if (OpensContextMenu(*event)) {
        OpenContextMenuOfFocus();
        return;
    }
    // Not QDialog's: its Enter would look for an auto-default button.
    QWidget::keyPressEvent(event);
}

// Enter reaches the dialog only from controls that do not keep it: it
// presses the focused button, else the default button, else means OK.
void CDialog::PressEnter() {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        if (button->isEnabled()) button->click();
        return;
    }
    for (const DialogControl& control : m_controls) {
        auto* button = qobject_cast<QPushButton*>(control.widget);
        if (button != nullptr && button->isDefault() && !button->isHidden()) {
            if (button->isEnabled()) button->click();
            return;
        }
    }
    OnOK();
}

void CDialog::FocusFirstTabStop() {
    for (const DialogControl& control : m_controls) {
        QWidget* widget = control.widget;
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
            return;
        }
    }
}

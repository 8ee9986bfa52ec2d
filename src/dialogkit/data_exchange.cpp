#include "dialogkit/data_exchange.h"

#include <QLineEdit>
#include <stdexcept>

#include "calc/number_text.h"
#include "dialogkit/dialog.h"
#include "dialogkit/fixed_line_edit.h"
#include "dialogkit/message_box.h"

void SetFieldText(QLineEdit& edit, const QString& text) {
    if (auto* fixed = dynamic_cast<FixedLineEdit*>(&edit)) {
        fixed->ShowText(text);
    } else if (edit.text() != text) {
        edit.setText(text);
        edit.setCursorPosition(0);
    }
}

namespace {

[[noreturn]] void Report(CDataExchange* pDX, const QString& text) {
    ShowMessageBox(pDX->m_pDlgWnd, text, MessageIcon::Warning);
    pDX->Fail();
}

}  // namespace

QLineEdit* CDataExchange::PrepareEditCtrl(int id) {
    auto* edit = qobject_cast<QLineEdit*>(m_pDlgWnd->GetDlgItem(id));
    if (edit == nullptr) throw std::logic_error("no edit field with id " + std::to_string(id));
    m_lastEdit = edit;
    return edit;
}

void CDataExchange::Fail() {
    if (m_lastEdit != nullptr) {
        m_lastEdit->setFocus(Qt::OtherFocusReason);
        m_lastEdit->selectAll();
    }
    throw CUserException{};
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
    QLineEdit* edit = pDX->PrepareEditCtrl(id);
    if (!pDX->m_bSaveAndValidate) SetFieldText(*edit, QString::fromStdString(FormatNumber(value)));
}

std::string DDX_FieldText(CDataExchange* pDX, int id) {
    return pDX->PrepareEditCtrl(id)->text().toStdString();
}

void DDX_Fail(CDataExchange* pDX, int id, const std::string& message) {
    pDX->PrepareEditCtrl(id);
    Report(pDX, QString::fromStdString(message));
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value) {
    QLineEdit* edit = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = edit->text().toStdString();
    } else {
        SetFieldText(*edit, QString::fromStdString(value));
    }
}

#pragma once

#include <string>

class CDialog;
class QLineEdit;
class QString;

inline constexpr const char* kInternalErrorMessage = "内部应用程序出错。";

// Puts text into an edit field as the exchange does: a fixed field shows it
// as it would take it, any other starts at its first character.
void SetFieldText(QLineEdit& edit, const QString& text);

// Ends a failed exchange once its message is shown; UpdateData catches it.
struct CUserException {};

// One run of a dialog's data exchange, in one direction.
class CDataExchange {
  public:
    CDataExchange(CDialog* dialog, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    const bool m_bSaveAndValidate;  // true: fields to members, checked
    CDialog* const m_pDlgWnd;

    // The edit field with that id, which a failure from now on acts on.
    QLineEdit* PrepareEditCtrl(int id);

    // After the message: focus on the field last taken, its whole text
    // selected, and the exchange ends.
    [[noreturn]] void Fail();

  private:
    QLineEdit* m_lastEdit = nullptr;
};

// A single-precision number field, written with six significant digits.
// Number fields are read as texts (DDX_FieldText) by calc's reading, which
// checks all of them in their order; reading leaves value alone.
void DDX_Text(CDataExchange* pDX, int id, float& value);

// The text of the edit field with that id, as typed (UTF-8).
std::string DDX_FieldText(CDataExchange* pDX, int id);

// Reports a failed reading of the edit field with that id: the message
// (exclamation icon), then focus on the field with its text selected, and the
// exchange ends.
[[noreturn]] void DDX_Fail(CDataExchange* pDX, int id, const std::string& message);

// A text field, copied as it is both ways.
void DDX_Text(CDataExchange* pDX, int id, std::string& value);

#pragma once

#include <QLineEdit>

// A one-line text field that never scrolls: of what an edit (typed, pasted
// or dropped) inserts, the field keeps the part before the first line break
// that fits across it, and beeps for what it cuts. Text set by the program
// is shown from its first character even when it is too long; the user may
// then shorten it but not widen it. A field that keeps Enter takes the key
// and does nothing with it, so Enter never reaches the window from there.
class FixedLineEdit : public QLineEdit {
  public:
    FixedLineEdit(bool keepsEnter, QWidget* parent);

    // Whether text fits across the field on one line.
    bool Fits(const QString& text) const;

    // Shows text from its first character; leaves the field untouched when
    // it already shows exactly that text.
    void ShowText(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    friend class FitValidator;

    bool AcceptsEdit(const QString& text) const;
    // Cuts an edit down to what fits; false when nothing of it is kept.
    bool FitEdit(QString& text, int& cursor) const;
    int TextWidth(const QString& text) const;
    int LineWidth() const;

    bool m_keepsEnter;
    bool m_settingText = false;
    QString m_acceptedText;
};

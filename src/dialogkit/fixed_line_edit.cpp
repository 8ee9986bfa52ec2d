#include "dialogkit/fixed_line_edit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int kLineEditTextMargin = 2;

bool HasLineBreak(const QString& text) {
    for (const QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            return true;
        }
    }
    return false;
}

}  // namespace

// QLineEdit undoes every edit its validator calls invalid, whatever the edit
// came from (keys, clipboard, drop), which is exactly the refusal needed.
class FitValidator : public QValidator {
  public:
    explicit FitValidator(FixedLineEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int&) const override {
        return m_edit->AcceptsEdit(input) ? Acceptable : Invalid;
    }

  private:
    const FixedLineEdit* m_edit;
};

FixedLineEdit::FixedLineEdit(bool keepsEnter, QWidget* parent)
    : QLineEdit(parent), m_keepsEnter(keepsEnter) {
    setValidator(new FitValidator(this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_acceptedText = text; });
}

int FixedLineEdit::LineWidth() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this) - textMargins();
    return contents.width() - 2 * kLineEditTextMargin;
}

int FixedLineEdit::TextWidth(const QString& text) const {
    // Measured as QLineEdit lays its text out, trailing blanks included.
    QTextLayout layout(text, font());
    QTextOption option = layout.textOption();
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? qRound(line.naturalTextWidth()) : 0;
}

bool FixedLineEdit::Fits(const QString& text) const {
    // QLineEdit scrolls once the text and the cursor after it are wider
    // than the line.
    return !HasLineBreak(text) && TextWidth(text) + 1 <= LineWidth();
}

bool FixedLineEdit::AcceptsEdit(const QString& text) const {
    if (m_settingText) return true;
    if (HasLineBreak(text)) return false;
    return Fits(text) || TextWidth(text) <= TextWidth(m_acceptedText);
}

void FixedLineEdit::ShowText(const QString& text) {
    if (this->text() == text) return;
    m_settingText = true;
    setText(text);
    m_settingText = false;
    setCursorPosition(0);
}

void FixedLineEdit::keyPressEvent(QKeyEvent* event) {
    if (m_keepsEnter && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

#include "dialogkit/fixed_line_edit.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QValidator>
#include <algorithm>

#include "dialogkit/message_beep.h"

namespace {

// QLineEdit keeps this many pixels free on either side of its text.
constexpr int kLineEditTextMargin = 2;

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool HasLineBreak(const QString& text) {
    return std::any_of(text.begin(), text.end(), IsLineBreak);
}

}  // namespace

// Every edit passes the validator, whatever it came from (keys, clipboard,
// drop): QLineEdit undoes one called invalid and takes the text and cursor
// of one the validator has cut down.
class FitValidator : public QValidator {
  public:
    explicit FitValidator(FixedLineEdit* edit) : QValidator(edit), m_edit(edit) {}

    State validate(QString& input, int& cursor) const override {
        return m_edit->FitEdit(input, cursor) ? Acceptable : Invalid;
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
    if (HasLineBreak(text)) return false;
    return Fits(text) || TextWidth(text) <= TextWidth(m_acceptedText);
}

bool FixedLineEdit::FitEdit(QString& text, int& cursor) const {
    if (m_settingText || AcceptsEdit(text)) return true;

    // The edit put inserted between head and tail of the text before it.
    const QString& before = m_acceptedText;
    const qsizetype shorter = std::min(before.size(), text.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == text[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == text[text.size() - 1 - tail]) {
        ++tail;
    }
    QString inserted = text.mid(head, text.size() - head - tail);
    inserted.truncate(std::find_if(inserted.begin(), inserted.end(), IsLineBreak) -
                      inserted.begin());
    // Of the rest, as much as fits, found by halving since a longer part is
    // never narrower (a long paste would otherwise lay out every length);
    // a character is never split.
    const QString left = text.left(head);
    const QString right = text.right(tail);
    const auto accepts = [&](qsizetype n) { return AcceptsEdit(left + inserted.left(n) + right); };
    qsizetype keep = 0;  // taken even when nothing fits
    qsizetype tooMany = inserted.size() + 1;
    while (tooMany - keep > 1) {
        const qsizetype middle = keep + (tooMany - keep) / 2;
        (accepts(middle) ? keep : tooMany) = middle;
    }
    if (keep > 0 && inserted[keep - 1].isHighSurrogate()) --keep;
    MessageBeep();
    const QString kept = left + inserted.left(keep) + right;
    if (kept == before || !AcceptsEdit(kept)) return false;
    text = kept;
    cursor = static_cast<int>(head + keep);
    return true;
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

#include "dialogkit/text_box.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "dialogkit/message_box.h"
#include "dialogkit/window_placement.h"

namespace {

// A comfortable line: this many times the font's height.
constexpr int kPreferredLineInEms = 36;

int PixelsUp(qreal value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

QSize TextBoxSize(int pageWidth, const std::function<int(int)>& heightAt, const QSize& chrome,
                  int scrollBar, const QSize& available) {
    const int width = std::min(pageWidth + chrome.width(), available.width());
    const int height = heightAt(width - chrome.width()) + chrome.height();
    if (height <= available.height()) return {width, height};
    const int widthWithBar = std::min(width + scrollBar, available.width());
    const int heightWithBar = heightAt(widthWithBar - chrome.width() - scrollBar) + chrome.height();
    return {widthWithBar, std::min(heightWithBar, available.height())};
}

TextBox::TextBox(QWidget* owner, const QString& text)
    : QDialog(owner),
      m_view(new QTextBrowser(this)),
      m_ok(new QPushButton(QStringLiteral("确定"), this)) {
    setWindowTitle(ApplicationCaption());
    setModal(true);
    m_view->setPlainText(text);
    m_view->setWordWrapMode(QTextOption::WordWrap);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_ok, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    m_ok->setFocus();
}

void TextBox::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        if (const QScreen* screen = PlacementScreen(*this)) {
            FitTo(screen->availableGeometry().size().shrunkBy(ExpectedFrame(*this)));
        }
        CentreWithItsFrame(*this);
    }
    QDialog::showEvent(event);
}

void TextBox::FitTo(const QSize& available) {
    // Measured on a copy: the view's own document follows the view's width.
    const std::unique_ptr<QTextDocument> probe(m_view->document()->clone());
    probe->setDefaultFont(m_view->font());
    probe->setTextWidth(-1);
    const int preferred = kPreferredLineInEms * m_view->fontMetrics().height();
    const int pageWidth =
        std::min(PixelsUp(probe->idealWidth() + 2 * probe->documentMargin()), preferred);
    const auto heightAt = [&](int width) {
        probe->setTextWidth(width);
        return PixelsUp(probe->size().height());
    };
    const int viewFrame = 2 * m_view->frameWidth();
    const QSize chrome = QSize(viewFrame, viewFrame) + sizeHint() - m_view->sizeHint();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    resize(TextBoxSize(pageWidth, heightAt, chrome, scrollBar, available));
}

void ShowTextBox(QWidget* owner, const QString& text) {
    TextBox box(owner, text);
    box.exec();
}

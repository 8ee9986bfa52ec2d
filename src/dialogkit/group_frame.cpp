#include "dialogkit/group_frame.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QRegion>
#include <QStyle>

namespace {

// Room left free of the line on either side of the title.
constexpr int kTitleGap = 2;

}  // namespace

GroupFrame::GroupFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void GroupFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QString text = title();
    const QRect textRect(metrics.height() / 2, 0, metrics.horizontalAdvance(text),
                         metrics.height());

    QRegion lineArea(rect());
    if (!text.isEmpty()) lineArea -= textRect.adjusted(-kTitleGap, 0, kTitleGap, 0);
    painter.setClipRegion(lineArea);
    // An etched line, a dark one with a light one inside it, through the
    // middle of the title.
    const int top = metrics.height() / 2;
    qDrawShadeRect(&painter, 0, top, width(), height() - top, palette(), true, 1, 0);
    painter.setClipping(false);

    style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignTop, palette(), isEnabled(),
                          text, QPalette::WindowText);
}

#include "dialogkit/wrapping_label.h"

#include <QResizeEvent>

WrappingLabel::WrappingLabel(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    // Any width: the text wraps to the one it is given.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Minimum);
}

QSize WrappingLabel::minimumSizeHint() const {
    // At the width it has; before any layout, as one line.
    const int height =
        width() > 0 ? QLabel::heightForWidth(width()) : QLabel::minimumSizeHint().height();
    return {0, height};
}

QSize WrappingLabel::sizeHint() const {
    return {QLabel::sizeHint().width(), minimumSizeHint().height()};
}

void WrappingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    // Another width wraps the text to another height.
    if (event->size().width() != event->oldSize().width()) updateGeometry();
}

#pragma once

#include <QLabel>

// A label whose text wraps at its width and which asks for the whole height
// of the wrapped text, also in a form or a scrolled column, whose layouts
// would otherwise give it the height of one line.
class WrappingLabel : public QLabel {
  public:
    explicit WrappingLabel(QWidget* parent = nullptr);

    // The height follows the width through the least size instead, which
    // every layout honours.
    bool hasHeightForWidth() const override { return false; }
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
};

#pragma once

#include <QGroupBox>

// A group box as dialog templates lay them out: the frame line runs through
// the middle of the title, so the group's first control may sit just below
// the title. Styles such as Fusion put the title above the line, a title's
// height lower, where it would cross the controls.
class GroupFrame : public QGroupBox {
  public:
    GroupFrame(const QString& title, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

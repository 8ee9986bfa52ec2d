#pragma once

#include <QObject>
#include <functional>

class QWidget;

// While it lives, F1 without Shift, Ctrl or Alt in any of the program's
// dialogs or in the design window asks for help with that window as owner. Other windows (message
// boxes, the help itself) and F1 with a modifier are left alone.
class HelpKey : public QObject {
  public:
    using Handler = std::function<void(QWidget* dialog)>;

    explicit HelpKey(Handler onHelp);
    ~HelpKey() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Handler m_onHelp;
};

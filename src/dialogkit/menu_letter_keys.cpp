#include "dialogkit/menu_letter_keys.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>

namespace {

class BracketedLetterKeys : public QObject {
  public:
    explicit BracketedLetterKeys(QMenu& menu) : QObject(&menu), m_menu(menu) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_menu || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        const QString letter = key->text().toUpper();
        if (letter.size() != 1 || !letter.front().isLetter()) return false;
        const QString mark = '(' + letter + ')';
        for (QAction* action : m_menu.actions()) {
            if (!action->isEnabled() || !action->isVisible()) continue;
            if (!action->text().contains(mark)) continue;
            m_menu.hide();
            action->trigger();
            return true;
        }
        return false;
    }

  private:
    QMenu& m_menu;
};

}  // namespace

void ChooseEntriesByBracketedLetter(QMenu& menu) {
    menu.installEventFilter(new BracketedLetterKeys(menu));
}

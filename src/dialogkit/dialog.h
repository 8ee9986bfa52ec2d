#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>
#include <vector>

#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_template.h"
#include "dialogkit/window_placement.h"

class CDataExchange;
class QKeyEvent;
class QLineEdit;
class QMenu;

// A dialog made from a template, with the behaviour of the platform's
// dialogs: a modal run, data exchange between fields and members, Enter as
// OK and Esc as Cancel, the first tab stop focused when it opens, and
// placement in the middle of the primary screen's work area.
class CDialog : public QDialog {
  public:
    // A null template gives a dialog whose modal run ends at once with -1.
    explicit CDialog(const DialogTemplate* dialogTemplate, QWidget* parent = nullptr);

    // Runs the dialog until it ends: IDOK, IDCANCEL, or -1 without a template.
    int DoModal();

    // true: reads and checks the fields into the members, stopping at the
    // first failure (reported, focused, selected); false: writes them.
    bool UpdateData(bool saveAndValidate = true);

    // The control with that id (the first, for a repeated id), or null.
    QWidget* GetDlgItem(int id) const;

    void EndDialog(int result);

    // Qt's accept and reject are the platform's OK and Cancel commands.
    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

  protected:
    // Runs once before the dialog is first shown; true focuses the first
    // tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();

    // A message of the program's own: no icon.
    void MessageBox(const QString& text);

    // The window menu, in place of the system menu Qt does not give access
    // to. A right click, the Menu key and Shift+F10 open the same menu: in
    // a field, the field's edit menu followed by the window menu's entries;
    // elsewhere, the window menu. Its entries run OnSysCommand with their
    // command.
    QMenu* GetSystemMenu();
    void AppendMenu(QMenu* menu, const QString& text, int command);
    virtual void OnSysCommand(int nID);
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PressEnter();
    void FocusFirstTabStop();
    void Place();
    static bool OpensContextMenu(const QKeyEvent& event);
    // As a right click there would: the focused control's menu.
    void OpenContextMenuOfFocus();
    // False when the menu has no entries to show.
    bool PopUpSystemMenu(const QPoint& globalPos);
    void FieldContextMenuEvent(QLineEdit& field, const QContextMenuEvent& event);
    void PopUpFieldMenu(QLineEdit& field, const QPoint& globalPos);

    const DialogTemplate* m_template;
    std::vector<DialogControl> m_controls;
    bool m_initialized = false;
    QMenu* m_systemMenu = nullptr;
};

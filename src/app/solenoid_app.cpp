#include "app/solenoid_app.h"

#include <QApplication>
#include <QFile>

#include "app/help_key.h"
#include "dialogkit/message_box.h"
#include "window/resource_ids.h"
#include "window/solenoid_dlg.h"

int CSolenoidApp::Run(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitInstance();
    return 0;
}

bool CSolenoidApp::InitInstance() {
    const HelpKey helpKey([this](QWidget* owner) { OnHelp(owner); });
    CSolenoidDlg dlg;
    m_pMainWnd = &dlg;
    // A window that cannot be made ends the run silently.
    dlg.DoModal();
    m_pMainWnd = nullptr;
    return false;
}

void CSolenoidApp::OnHelp(QWidget* owner) const {
    QFile file(QString::fromUtf8(IDR_HELP_TEXT));
    if (!file.open(QIODevice::ReadOnly)) return;
    ShowMessageBox(owner, QString::fromUtf8(file.readAll()).trimmed(), MessageIcon::None);
}

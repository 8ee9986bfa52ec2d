#include <QApplication>

#include "ui/solenoid_dlg.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    CSolenoidDlg dlg;
    dlg.DoModal();
    return 0;
}

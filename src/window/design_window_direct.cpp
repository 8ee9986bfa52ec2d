#include "window/design_dlg.h"
#include "window/design_window_opener.h"

void OpenDesignWindow(CSolenoidDlg* calculator) { ShowDesignWindow(calculator); }

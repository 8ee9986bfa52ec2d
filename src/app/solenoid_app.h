#pragma once

class QWidget;
class CSolenoidDlg;

// The application: one calculator window, run modally; closing it ends the
// program.
class CSolenoidApp {
  public:
    // The program's entry: makes the Qt application and runs InitInstance.
    // 0 once the window has run (nothing reads it); 1 when there is no
    // display to show it on.
    int Run(int argc, char* argv[]);

    // Runs the calculator window until it closes. False: there is no further
    // loop to run.
    bool InitInstance();

    // The help of the F1 key, over the dialog that asked for it: the design
    // window's own help there, the calculator's elsewhere.
    void OnHelp(QWidget* owner) const;

    CSolenoidDlg* m_pMainWnd = nullptr;
    // Opens the design window beside the calculator as the run starts.
    bool m_openDesign = false;
};

// The argument that asks for the design window at start ("Lumivex --design").
inline constexpr const char* kDesignOption = "--design";

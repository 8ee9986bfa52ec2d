#pragma once

// Identifiers of the program's dialogs, controls and images.

inline constexpr int IDC_STATIC = -1;  // a control the program never addresses

inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_SOLENOID_DIALOG = 102;

// The About entry of the window menu and its text.
inline constexpr int IDM_ABOUTBOX = 0x10;
inline constexpr int IDS_ABOUTBOX = 101;
// The design window's entry, above it.
inline constexpr int IDM_DESIGN = 0x20;
inline constexpr int IDS_DESIGN = 103;

inline constexpr int IDC_LENGTH = 1000;
inline constexpr int IDC_DIAMETER = 1001;
inline constexpr int IDC_WIRE = 1002;
inline constexpr int IDC_TURNS = 1003;
inline constexpr int IDC_FREQUENCY = 1004;
inline constexpr int IDC_INDUCTANCE = 1005;
inline constexpr int IDC_CAPACITANCE = 1006;
inline constexpr int IDC_QFACTOR = 1007;
inline constexpr int IDC_RESONANCE = 1008;
inline constexpr int IDC_CLEAR = 1009;
inline constexpr int IDC_CALCULATE = 1013;

// Images live in the Qt resource file lumivex.qrc; templates name them by path.
inline constexpr const char* IDB_COIL = ":/coil.png";
inline constexpr const char* IDR_MAINFRAME_32 = ":/icons/lumivex-32.png";
inline constexpr const char* IDR_MAINFRAME_16 = ":/icons/lumivex-16.png";
inline constexpr const char* IDR_HELP_TEXT = ":/help/help_zh_CN.txt";
inline constexpr const char* IDR_DESIGN_HELP_TEXT = ":/help/design_help_zh_CN.txt";

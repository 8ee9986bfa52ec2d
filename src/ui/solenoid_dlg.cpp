#include "ui/solenoid_dlg.h"

#include <QMenu>
#include <QPushButton>

#include "app/about_dialog.h"
#include "ui/coil_calculation.h"
#include "ui/data_exchange.h"
#include "ui/input_range.h"

namespace {

QIcon LoadMainIcon() {
    QIcon icon;
    icon.addFile(QString::fromUtf8(IDR_MAINFRAME_32));
    icon.addFile(QString::fromUtf8(IDR_MAINFRAME_16));
    return icon;
}

void OnClick(QWidget* control, QObject* receiver, auto handler) {
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QObject::connect(button, &QPushButton::clicked, receiver, handler);
    }
}

}  // namespace

CSolenoidDlg::CSolenoidDlg(QWidget* parent)
    : CDialog(IDD, parent), m_L(0), m_D(0), m_N(0), m_d(0), m_f(0), m_hIcon(LoadMainIcon()) {
    OnClick(GetDlgItem(IDC_CLEAR), this, [this] { OnClear(); });
    OnClick(GetDlgItem(IDC_CALCULATE), this, [this] { OnCalculate(); });
}

void CSolenoidDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LENGTH, m_L);
    DDV_MinMaxFloat(pDX, m_L, kRangeLength.min, kRangeLength.max);
    DDX_Text(pDX, IDC_DIAMETER, m_D);
    DDV_MinMaxFloat(pDX, m_D, kRangeDiameter.min, kRangeDiameter.max);
    DDX_Text(pDX, IDC_TURNS, m_N);
    DDV_MinMaxFloat(pDX, m_N, kRangeTurns.min, kRangeTurns.max);
    DDX_Text(pDX, IDC_QFACTOR, m_strQ);
    DDX_Text(pDX, IDC_INDUCTANCE, m_strInductance);
    DDX_Text(pDX, IDC_RESONANCE, m_strResonance);
    DDX_Text(pDX, IDC_CAPACITANCE, m_strCapacitance);
    DDX_Text(pDX, IDC_WIRE, m_d);
    DDV_MinMaxFloat(pDX, m_d, kRangeWire.min, kRangeWire.max);
    DDX_Text(pDX, IDC_FREQUENCY, m_f);
    DDV_MinMaxFloat(pDX, m_f, kRangeFrequency.min, kRangeFrequency.max);
}

bool CSolenoidDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const QString about = QString::fromUtf8(LoadResourceString(IDS_ABOUTBOX));
    if (!about.isEmpty()) {
        QMenu* menu = GetSystemMenu();
        menu->addSeparator();
        AppendMenu(menu, about, IDM_ABOUTBOX);
    }
    // One icon serves as the big and the small one.
    setWindowIcon(m_hIcon);
    return true;
}

void CSolenoidDlg::OnSysCommand(int nID) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDialog dlgAbout(this);
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID);
    }
}

void CSolenoidDlg::OnCalculate() {
    if (!UpdateData(true)) return;

    const CoilOutcome outcome = CalculateCoil({.L = m_L, .D = m_D, .d = m_d, .N = m_N, .f = m_f});
    if (!outcome.turnsFit) {
        MessageBox(QString::fromUtf8(kWindingMessage));
        return;
    }
    m_strInductance = outcome.results.inductance;
    m_strCapacitance = outcome.results.capacitance;
    m_strQ = outcome.results.q;
    m_strResonance = outcome.results.resonance;
    // The window still shows the old values while the warning is open.
    if (outcome.aboveResonance) MessageBox(QString::fromUtf8(kCapacitiveWarning));
    UpdateData(false);
}

void CSolenoidDlg::OnClear() {
    m_L = 0;
    m_D = 0;
    m_d = 0;
    m_N = 0;
    m_f = 0;
    m_strInductance.clear();
    m_strCapacitance.clear();
    m_strQ.clear();
    m_strResonance.clear();
    UpdateData(false);
}

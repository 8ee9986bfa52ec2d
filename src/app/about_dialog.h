#pragma once

#include "resource_ids.h"
#include "ui/dialog.h"

// The About box: the icon, the maker's brand and web address, and OK.
class CAboutDialog : public CDialog {
  public:
    enum { IDD = IDD_ABOUTBOX };

    explicit CAboutDialog(QWidget* owner = nullptr) : CDialog(IDD, owner) {}
};

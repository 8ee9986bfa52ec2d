#pragma once

#include "dialogkit/dialog.h"
#include "window/dialog_templates.h"
#include "window/resource_ids.h"

// The About box: the icon, the maker's brand and web address, and OK.
class CAboutDialog : public CDialog {
  public:
    enum { IDD = IDD_ABOUTBOX };

    explicit CAboutDialog(QWidget* owner = nullptr) : CDialog(WindowTemplate(IDD), owner) {}
};

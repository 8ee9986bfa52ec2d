#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

#include "dialogkit/dialog_template.h"
#include "dialogkit/dialog_units.h"

class QWidget;

// The template's font: its face (with a Song face of the same metrics where
// SimSun is missing) at the pixel size its points have at 96 dpi, so that
// the layout does not depend on the screen.
QFont DialogFont(const DialogTemplate& dialog);

// Base units of a font, taken as the platform's dialog manager takes them.
DialogBaseUnits BaseUnitsOf(const QFont& font);

QRect ControlRect(const ControlTemplate& control, const DialogBaseUnits& base);
QSize ClientSize(const DialogTemplate& dialog, const DialogBaseUnits& base);

struct DialogControl {
    int id;
    QWidget* widget;
};

// Creates the template's controls as children of dialog, in template order,
// which makes it the tab order. The dialog's font must be set already.
std::vector<DialogControl> BuildControls(QWidget& dialog, const DialogTemplate& dialogTemplate,
                                         const DialogBaseUnits& base);

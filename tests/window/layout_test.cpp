#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLabel>

#include "dialogkit/dialog.h"
#include "dialogkit/dialog_builder.h"
#include "window/dialog_templates.h"
#include "window/resource_ids.h"
#include "window/solenoid_dlg.h"

namespace {

TEST(DialogFont, IsASongFaceWithSixByTwelvePixelUnits) {
    const DialogTemplate* calculator = FindDialogTemplate(IDD_SOLENOID_DIALOG);
    ASSERT_NE(calculator, nullptr);
    const QFont font = DialogFont(*calculator);
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == "SimSun" || family == "宋体" || family == "AR PL UMing CN")
        << family.toStdString();
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    const DialogBaseUnits base = BaseUnitsOf(font);
    EXPECT_EQ(base.x, 6);
    EXPECT_EQ(base.y, 12);
}

TEST(CalculatorLayout, ControlsSitWhereTheTemplateSays) {
    CSolenoidDlg dlg;
    EXPECT_EQ(dlg.size(), QSize(428, 266));
    EXPECT_EQ(dlg.minimumSize(), QSize(428, 266));
    EXPECT_EQ(dlg.maximumSize(), QSize(428, 266));
    struct Placed {
        int id;
        QRect rect;
    };
    const Placed placed[] = {
        {IDC_LENGTH, {90, 27, 69, 18}},      {IDC_FREQUENCY, {90, 111, 69, 18}},
        {IDC_RESONANCE, {90, 222, 69, 18}},  {IDC_CLEAR, {228, 224, 65, 23}},
        {IDC_CALCULATE, {326, 224, 65, 23}},
    };
    for (const Placed& p : placed) EXPECT_EQ(dlg.GetDlgItem(p.id)->geometry(), p.rect) << p.id;
}

TEST(CalculatorLayout, CoilPictureKeepsItsOwnSizeInsideItsFrame) {
    CSolenoidDlg dlg;
    const QLabel* picture = nullptr;
    for (const QLabel* label : dlg.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) picture = label;
    }
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixmap().size(), QSize(200, 198));
    EXPECT_FALSE(picture->hasScaledContents());
    EXPECT_EQ(picture->pos(), QPoint(207, 14));
    const int frame = picture->frameWidth();
    EXPECT_GT(frame, 0);
    EXPECT_EQ(picture->size(), QSize(200 + 2 * frame, 198 + 2 * frame));
}

TEST(DialogTemplates, UnknownNumberHasNoTemplateAndNoModalRun) {
    EXPECT_EQ(FindDialogTemplate(4711), nullptr);
    CDialog missing(WindowTemplate(4711));
    EXPECT_EQ(missing.DoModal(), -1);
}

}  // namespace

#include "window/about_dialog.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

#include "window/dialog_templates.h"

namespace {

const QString kBrand = QString::fromUtf8("   Sorvik音响  ");

// A label without word wrap shows its text on one line and cuts what passes
// its right edge.
bool ShowsWholeText(const QLabel& label) {
    return QFontMetrics(label.font()).horizontalAdvance(label.text()) <=
           label.contentsRect().width();
}

QLabel* BrandLabel(const CAboutDialog& about) {
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->isHidden() && label->text().startsWith(kBrand)) return label;
    }
    return nullptr;
}

TEST(AboutDialogBrand, ShowsTheWholeMakerAddress) {
    CAboutDialog about;
    QLabel* brand = BrandLabel(about);
    ASSERT_NE(brand, nullptr);
    ASSERT_FALSE(brand->wordWrap());
    EXPECT_EQ(brand->text(), kBrand + kMakerUrl);
    EXPECT_TRUE(ShowsWholeText(*brand))
        << "LUMIVEX_MAKER_URL \"" << kMakerUrl << "\" is too long for the About box";

    // What the build setting promises: 15 characters fit, 16 do not.
    brand->setText(kBrand + QString(15, u'w'));
    EXPECT_TRUE(ShowsWholeText(*brand));
    brand->setText(kBrand + QString(16, u'w'));
    EXPECT_FALSE(ShowsWholeText(*brand));
    brand->setText(kBrand + "https://lumivex.example.org");
    EXPECT_FALSE(ShowsWholeText(*brand));
}

}  // namespace

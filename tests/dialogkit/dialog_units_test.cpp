#include "dialogkit/dialog_units.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <array>
#include <optional>

#include "dialogkit/dialog.h"
#include "dialogkit/dialog_builder.h"
#include "dialogkit/dialog_template.h"
#include "dialogkit/window_placement.h"

namespace {

TEST(MulDiv, RoundsHalfAwayFromZero) {
    struct Case {
        int number, numerator, denominator, result;
    };
    const Case cases[] = {
        {285, 6, 4, 428},
        {177, 12, 8, 266},
        {5, 12, 8, 8},
        {46, 6, 4, 69},
        {7, 6, 4, 11},
        {-7, 6, 4, -11},
        {7, -6, 4, -11},
        {7, 6, -4, -11},
        {9, 96, 72, 12},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        {1, 1, 0, -1},
        {1 << 30, 8, 8, 1 << 30},  // the product does not overflow
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

// A template with what the calculator does not use: a hidden label, a
// default button, an icon picture and a picture from a file of its own.
class BuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath("white.png").toUtf8();
        QImage white(200, 198, QImage::Format_RGB32);
        white.fill(Qt::white);
        ASSERT_TRUE(white.save(QString::fromUtf8(path_)));
        iconPath_ = dir_.filePath("icon.png").toUtf8();
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::red);
        ASSERT_TRUE(icon.save(QString::fromUtf8(iconPath_)));
        controls_ = {
            ControlTemplate{ControlKind::Icon, -1, iconPath_.constData(), 11, 17, 21, 21, 0},
            ControlTemplate{ControlKind::Label, -1, "", 40, 10, 119, 8,
                            ControlStyle::kHidden | ControlStyle::kNoPrefix},
            ControlTemplate{ControlKind::PushButton, IDOK, "确定", 171, 21, 50, 14,
                            ControlStyle::kDefault | ControlStyle::kTabStop},
            ControlTemplate{ControlKind::Picture, -1, path_.constData(), 2, 2, 10, 10,
                            ControlStyle::kRealSize},
            ControlTemplate{ControlKind::PushButton, 3, "x", 1, 1, 10, 10, 0},
        };
        dialog_ = {100, "t", 235, 65, "宋体", 9, 0, controls_};
    }

    QTemporaryDir dir_;
    QByteArray path_;
    QByteArray iconPath_;
    std::array<ControlTemplate, 5> controls_{};
    DialogTemplate dialog_{};
};

TEST_F(BuilderTest, BuildsEveryKindOfControl) {
    QWidget parent;
    parent.setFont(DialogFont(dialog_));
    const auto built = BuildControls(parent, dialog_, BaseUnitsOf(parent.font()));
    ASSERT_EQ(built.size(), controls_.size());

    auto* icon = qobject_cast<QLabel*>(built[0].widget);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->size(), QSize(32, 32));  // the icon's size, not the template's
    EXPECT_FALSE(icon->pixmap().isNull());

    EXPECT_TRUE(built[1].widget->isHidden());

    auto* ok = qobject_cast<QPushButton*>(built[2].widget);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(built[2].id, IDOK);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(ok->autoDefault());
    EXPECT_EQ(ok->focusPolicy(), Qt::StrongFocus);

    auto* picture = qobject_cast<QLabel*>(built[3].widget);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(200, 198));  // no frame asked for
    EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);

    auto* plain = qobject_cast<QPushButton*>(built[4].widget);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->isDefault());
    EXPECT_FALSE(plain->autoDefault());
    EXPECT_EQ(plain->focusPolicy(), Qt::ClickFocus);  // no tab stop
}

TEST(CenteredOver, CentresAndKeepsTheWindowInsideTheWorkArea) {
    struct Case {
        QSize window;
        QRect over;
        QRect area;
        QPoint topLeft;
    };
    const QRect screen{0, 0, 1024, 768};
    const Case cases[] = {
        {{428, 266}, screen, screen, {298, 251}},
        {{428, 266}, {0, 0, 1024, 728}, {0, 0, 1024, 728}, {298, 231}},  // task bar below
        {{428, 266}, {100, 50, 600, 300}, {100, 50, 600, 300}, {186, 67}},
        {{428, 266}, {10, 20, 300, 200}, {10, 20, 300, 200}, {10, 20}},  // area too small
        {{428, 266}, {-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}, {-854, 379}},
        // Over an owner window: its centre, unless that pushes the box out.
        {{360, 120}, {100, 100, 428, 300}, screen, {134, 190}},
        {{360, 120}, {800, 700, 428, 300}, screen, {664, 648}},
        {{360, 120}, {-300, -200, 428, 300}, screen, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(CenteredOver(c.window, c.over, c.area), c.topLeft);
}

TEST(BesideOwner, RightElseLeftTopsLevelInsideTheWorkArea) {
    struct Case {
        QSize frame;
        QRect owner;
        QRect area;
        std::optional<QPoint> topLeft;
    };
    const QRect wide{0, 0, 1920, 1040};
    const Case cases[] = {
        {{900, 700}, {100, 100, 440, 300}, wide, QPoint(540, 100)},
        {{900, 700}, {1000, 100, 440, 300}, wide, QPoint(100, 100)},  // no room on the right
        {{900, 700}, {100, 500, 440, 300}, wide, QPoint(540, 340)},   // moved up into the area
        {{900, 700}, {600, 100, 440, 300}, wide, std::nullopt},       // room on neither side
        {{900, 1100}, {100, 100, 440, 300}, wide, std::nullopt},      // taller than the area
        {{500, 300}, {0, -20, 440, 300}, {0, 0, 1024, 728}, QPoint(440, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(BesideOwner(c.frame, c.owner, c.area), c.topLeft);
}

TEST(DialogWithoutTemplate, HasNoModalRun) {
    CDialog missing(nullptr);
    EXPECT_EQ(missing.DoModal(), -1);
}

}  // namespace

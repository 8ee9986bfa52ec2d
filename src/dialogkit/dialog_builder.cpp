#include "dialogkit/dialog_builder.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>

#include "dialogkit/fixed_line_edit.h"
#include "dialogkit/group_frame.h"

namespace {

// The dialog manager averages the widths of the 52 Latin letters.
constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The platform's standard icon size.
constexpr int kIconSize = 32;

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;

bool Has(const ControlTemplate& control, unsigned style) { return (control.style & style) != 0; }

QString Text(const ControlTemplate& control) { return QString::fromUtf8(control.text); }

QStringList FontFamilies(const QString& face) {
    // QFont("SimSun") alone falls back to a Latin serif with other metrics;
    // AR PL UMing has SimSun's cell, so the layout stays the same.
    if (face == QStringLiteral("宋体") || face == QStringLiteral("SimSun")) {
        return {QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN")};
    }
    return {face};
}

QWidget* MakeLabel(QWidget& parent, const ControlTemplate& control) {
    auto* label = new QLabel(Text(control), &parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(Has(control, ControlStyle::kWordWrap));
    return label;
}

QWidget* MakeEdit(QWidget& parent, const ControlTemplate& control) {
    const bool keepsEnter =
        Has(control, ControlStyle::kMultiLine) && Has(control, ControlStyle::kWantReturn);
    QLineEdit* edit = new FixedLineEdit(keepsEnter, &parent);
    edit->setText(Text(control));
    edit->setCursorPosition(0);
    edit->setFrame(Has(control, ControlStyle::kBorder));
    edit->setReadOnly(Has(control, ControlStyle::kReadOnly));
    edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return edit;
}

// A picture of real size takes its image's size plus its frame; the image
// is never scaled.
QWidget* MakePicture(QWidget& parent, const ControlTemplate& control, QRect& rect) {
    auto* label = new QLabel(&parent);
    if (Has(control, ControlStyle::kSunken)) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(Has(control, ControlStyle::kBorder) ? 2 : 1);
    } else if (Has(control, ControlStyle::kBorder)) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPixmap image;
    if (control.kind == ControlKind::Icon) {
        image = QIcon(Text(control)).pixmap(kIconSize, kIconSize);
    } else {
        image = QPixmap(Text(control));
    }
    if (!image.isNull()) {
        label->setPixmap(image);
        if (control.kind == ControlKind::Icon || Has(control, ControlStyle::kRealSize)) {
            const int frame = 2 * label->frameWidth();
            rect.setSize(image.deviceIndependentSize().toSize() + QSize(frame, frame));
        }
    }
    return label;
}

QWidget* MakeButton(QWidget& parent, const ControlTemplate& control) {
    auto* button = new QPushButton(Text(control), &parent);
    // Enter presses a button only where the dialog says so, never by
    // Qt's auto-default rule.
    button->setAutoDefault(false);
    button->setDefault(Has(control, ControlStyle::kDefault));
    return button;
}

void SetFocusPolicy(QWidget& widget, const ControlTemplate& control) {
    switch (control.kind) {
        case ControlKind::Edit:
        case ControlKind::PushButton:
            widget.setFocusPolicy(Has(control, ControlStyle::kTabStop) ? Qt::StrongFocus
                                                                       : Qt::ClickFocus);
            break;
        default:
            widget.setFocusPolicy(Qt::NoFocus);
            break;
    }
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialog) {
    QFont font;
    font.setFamilies(FontFamilies(QString::fromUtf8(dialog.fontFace)));
    font.setPixelSize(MulDiv(dialog.pointSize, kScreenDpi, kPointsPerInch));
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(QString::fromLatin1(kLetters));
    return {(letters / 26 + 1) / 2, metrics.height()};
}

QRect ControlRect(const ControlTemplate& control, const DialogBaseUnits& base) {
    return {DialogXToPixels(control.x, base), DialogYToPixels(control.y, base),
            DialogXToPixels(control.width, base), DialogYToPixels(control.height, base)};
}

QSize ClientSize(const DialogTemplate& dialog, const DialogBaseUnits& base) {
    return {DialogXToPixels(dialog.width, base), DialogYToPixels(dialog.height, base)};
}

std::vector<DialogControl> BuildControls(QWidget& dialog, const DialogTemplate& dialogTemplate,
                                         const DialogBaseUnits& base) {
    std::vector<DialogControl> controls;
    controls.reserve(dialogTemplate.controls.size());
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QRect rect = ControlRect(control, base);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case ControlKind::GroupBox:
                widget = new GroupFrame(Text(control), &dialog);
                break;
            case ControlKind::Label:
                widget = MakeLabel(dialog, control);
                break;
            case ControlKind::Edit:
                widget = MakeEdit(dialog, control);
                break;
            case ControlKind::Picture:
            case ControlKind::Icon:
                widget = MakePicture(dialog, control, rect);
                break;
            case ControlKind::PushButton:
                widget = MakeButton(dialog, control);
                break;
        }
        SetFocusPolicy(*widget, control);
        widget->setGeometry(rect);
        if (Has(control, ControlStyle::kHidden)) widget->setVisible(false);
        controls.push_back({control.id, widget});
    }
    return controls;
}

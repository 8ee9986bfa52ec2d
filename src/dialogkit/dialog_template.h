#pragma once

#include <span>

// Dialogs described as data, in dialog units of their font, and turned into
// windows by one builder.

// Command ids the dialogs share with the platform's buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

enum class ControlKind {
    GroupBox,
    Label,    // static text
    Edit,     // text field; its style says how it behaves
    Picture,  // image named by its text (a resource path)
    Icon,     // icon named by its text, shown at the standard icon size
    PushButton,
};

// Control styles, to be or-ed together.
namespace ControlStyle {
inline constexpr unsigned kTabStop = 1u << 0;
inline constexpr unsigned kGroup = 1u << 1;
inline constexpr unsigned kHidden = 1u << 2;
inline constexpr unsigned kWordWrap = 1u << 3;    // label: wrap at the right edge
inline constexpr unsigned kNoPrefix = 1u << 4;    // label: "&" is shown as written
inline constexpr unsigned kBorder = 1u << 5;      // thin border
inline constexpr unsigned kSunken = 1u << 6;      // sunken edge
inline constexpr unsigned kReadOnly = 1u << 7;    // edit
inline constexpr unsigned kMultiLine = 1u << 8;   // edit
inline constexpr unsigned kWantReturn = 1u << 9;  // edit: Enter stays in the field
inline constexpr unsigned kDefault = 1u << 12;    // push button: the default button
inline constexpr unsigned kRealSize = 1u << 13;   // picture: the image's own size
}  // namespace ControlStyle

// Window styles of a dialog.
namespace DialogStyle {
inline constexpr unsigned kPopup = 1u << 0;
inline constexpr unsigned kCaption = 1u << 1;
inline constexpr unsigned kSysMenu = 1u << 2;
inline constexpr unsigned kModalFrame = 1u << 3;
inline constexpr unsigned kVisible = 1u << 4;
inline constexpr unsigned kMinimizeBox = 1u << 5;
inline constexpr unsigned kMaximizeBox = 1u << 6;
inline constexpr unsigned kThickFrame = 1u << 7;  // sizing border
}  // namespace DialogStyle

struct ControlTemplate {
    ControlKind kind;
    int id;
    const char* text;  // UTF-8; a resource path for pictures and icons
    int x, y, width, height;
    unsigned style;
};

struct DialogTemplate {
    int id;
    const char* caption;  // UTF-8
    int width, height;
    const char* fontFace;  // UTF-8
    int pointSize;
    unsigned style;
    std::span<const ControlTemplate> controls;  // template order = tab order
};

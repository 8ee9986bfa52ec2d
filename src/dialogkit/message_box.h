#pragma once

#include <QString>
#include <functional>

class QFont;
class QWidget;

enum class MessageIcon { None, Warning };

// What shows a message: a modal box over owner with one OK button, captioned
// with the application name. Its answer is never used.
using MessageBoxHandler =
    std::function<void(QWidget* owner, const QString& text, MessageIcon icon)>;

void ShowMessageBox(QWidget* owner, const QString& text, MessageIcon icon);

// Puts handler in the place of the real box (an empty one restores the box)
// and returns the one it replaces. Lets tests read messages without a box.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// The caption of every box: the running executable's name.
QString ApplicationCaption();

// The least width of a box whose title bar shows caption in full: the title
// bar's font is the window manager's, and the box's font stands in for it.
int CaptionWidth(const QFont& font, const QString& caption);

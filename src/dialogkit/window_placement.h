#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QScreen;
class QWidget;

// Where a window of that size goes: centred on the rectangle over, then
// moved back inside the work area; its top-left corner wins when the area is
// too small.
QPoint CenteredOver(const QSize& window, const QRect& over, const QRect& workArea);

// Where a frame of that size goes beside the frame of its owner, so that
// neither hides the other: right of it, else left of it, top edges level
// (moved down or up into the work area); nothing where neither side has
// room in the work area.
std::optional<QPoint> BesideOwner(const QSize& frame, const QRect& owner, const QRect& workArea);

// The screen a window is placed on: its owner's while that shows, else the
// primary one (none without a screen).
const QScreen* PlacementScreen(const QWidget& window);

// Whether the window manager has framed window yet; without one it never
// does, and the window has no frame.
bool HasKnownFrame(const QWidget& window);

// The frame around window: its own once known, else that of its owner or
// of another framed window of the program, since one window manager frames
// them alike; none where nothing is framed.
QMargins ExpectedFrame(const QWidget& window);

// Puts window, with a frame of those margins, centred over its owner while
// that shows, else on the work area of the primary screen, and inside the
// work area of that screen.
void PlaceCentred(QWidget& window, const QMargins& frame);

// Centres window (once it has its native window) with the frame it is
// expected to get, and again while the window manager frames it, whenever
// that frame proves another.
void CentreWithItsFrame(QWidget& window);

// Ends the centring of CentreWithItsFrame, so that a window placed on
// purpose elsewhere stays there.
void EndCentring(QWidget& window);

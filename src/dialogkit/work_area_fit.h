#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// The client geometry of a window that, with its frame, lies inside the
// work area: no larger than the area less the frame (nor smaller than the
// window's minimum), moved in by the least distance.
QRect FittedInside(const QRect& client, const QMargins& frame, const QSize& minimum,
                   const QRect& workArea);

// A frame's margins, in the screen's device-independent pixels, with room
// for the rounding of a fractional scale: one pixel more on the right and at
// the bottom there, since the frame's device pixels round up by one at most.
QMargins WithScaleRounding(const QMargins& frame, qreal devicePixelRatio);

// Once the window manager has framed window, keeps that frame inside the
// work area of the window's screen, for as long as the window manager is
// still placing it: a window opened before any frame was known cannot
// allow for the frame's title bar itself.
void KeepInsideWorkArea(QWidget& window);

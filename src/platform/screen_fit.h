#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// The windows are laid out for a screen of 1366 x 768 and larger. On a smaller
// screen a window shows its controls through a scroll area: they stand on a
// client area of the design size, at their design positions, and the window
// shrinks into the screen's free area so that each can be scrolled to. On a
// screen where the window fits, nothing changes.

// Gives `window` a client area of `design` size inside a scroll area that
// fills it (a main window's central widget), moves the controls the window
// already holds onto the client area where they stand, and fits the window
// into its screen each time it is shown. Returns the client area.
QWidget* fitToScreen(QWidget* window, const QSize& design);

// The client area fitToScreen gave `window`; the window itself for one
// without.
QWidget* clientArea(const QWidget* window);

// A new design size of the client area of a window without a menu bar; the
// window takes it, within its screen once shown.
void setDesignSize(QWidget* window, const QSize& design);

// Where the window, with the frame the desktop gives it, does not fit in
// `area`, it shrinks to fit and moves into it; otherwise nothing changes.
void fitToScreenArea(QWidget* window, const QRect& area);

} // namespace platform

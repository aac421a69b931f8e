#pragma once

#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace platform {

// The windows are laid out for a screen of 1366 x 768 and larger. On a smaller
// screen a window that scales is drawn smaller, its layout and fonts alike,
// as far as its texts stay legible; whatever still does not fit shows through
// a scroll area: the controls stand on a client area at their positions, and
// the window shrinks into the screen's free area so that each can be
// scrolled to. On a screen where the window fits, nothing changes.

enum class ScreenFit {
    Scroll, // shrinks into the screen and scrolls
    Scale, // first drawn smaller, then scrolls for what is left
};

// Gives `window` a client area of `design` size inside a scroll area that
// fills it (a main window's central widget), moves the controls the window
// already holds onto the client area where they stand, and fits the window
// into its screen each time it is shown. Returns the client area.
QWidget* fitToScreen(QWidget* window, const QSize& design, ScreenFit fit = ScreenFit::Scroll);

// The client area fitToScreen gave `window`; the window itself for one
// without.
QWidget* clientArea(const QWidget* window);

// A new design size of the client area of a window without a menu bar; the
// window takes it, within its screen once shown.
void setDesignSize(QWidget* window, const QSize& design);

// Where the window, with the frame the desktop gives it, does not fit in
// `area`, it is drawn smaller (if it scales), shrinks to fit and moves into
// it; otherwise it is drawn at its design size.
void fitToScreenArea(QWidget* window, const QRect& area);

// Tests give every window this free area of its screen; nullopt: the real one.
void setScreenAreaForTest(std::optional<QRect> area);

// The part of its design size the window of `control` is drawn at: 1 as
// designed.
double layoutScale(const QWidget* control);

// No text is drawn smaller than this, however small the window.
inline constexpr double SmallestLegiblePoints = 7.0;

// A font of `points` in a window drawn at `scale`.
double scaledPoints(double points, double scale);

// The size of a window, in pixels, as designed; setting it resizes the window
// at its scale, within its screen if it is shown.
QSize windowDesignSize(const QWidget* window);
void setWindowDesignSize(QWidget* window, const QSize& design);

} // namespace platform

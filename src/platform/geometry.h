#pragma once

#include <QColor>
#include <QRect>

namespace platform {

// Window layouts are given in twips: 15 twips a pixel at 96 DPI.
inline constexpr int TwipsPerPixel = 15;
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);
// The same for a layout drawn at `scale` of its design size: the edges are
// rounded, so controls that meet in the design meet on screen.
QRect twipsRect(const QRect& twips, double scale);

// Colours are stored as &H00BBGGRR: the low byte is red.
QColor colorFromBgr(quint32 value);

} // namespace platform

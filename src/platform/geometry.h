#pragma once

#include <QColor>
#include <QRect>

namespace platform {

// Window layouts are given in twips: 15 twips a pixel at 96 DPI.
inline constexpr int TwipsPerPixel = 15;
int twips(int value);
QRect twipsRect(int left, int top, int width, int height);

// Colours are stored as &H00BBGGRR: the low byte is red.
QColor colorFromBgr(quint32 value);

} // namespace platform

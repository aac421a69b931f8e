#pragma once

#include "platform/geometry.h"

#include <QColor>

// The colours every window shares, in the &H00BBGGRR form they are given in.
inline QColor LightYellow()
{
    return platform::colorFromBgr(0x0080FFFF);
} // a refusal on the status line
inline QColor LightGrey()
{
    return platform::colorFromBgr(0x00E0E0E0);
} // an empty or protected box
inline QColor White()
{
    return platform::colorFromBgr(0x00FFFFFF);
} // a valid status line

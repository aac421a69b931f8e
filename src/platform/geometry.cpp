/*
 * Turns layout units into pixels and unpacks packed colours, with plain arithmetic and no state.
 */
#include "platform/geometry.h"

namespace platform {

int twips(int value)
{
    // Half a pixel is added away from zero because the division truncates: 22 gives 29 / 15 = 1,
    // 23 gives 2, -23 gives -2.
    return (value + (value >= 0 ? TwipsPerPixel / 2 : -TwipsPerPixel / 2)) / TwipsPerPixel;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return { twips(left), twips(top), twips(width), twips(height) };
}

QRect twipsRect(const QRect& twips, double scale)
{
    if (scale == 1.0)
        return twipsRect(twips.x(), twips.y(), twips.width(), twips.height());
    const auto edge = [scale](int value) { return qRound(value * scale / TwipsPerPixel); };
    const int left = edge(twips.x());
    const int top = edge(twips.y());
    return { left, top, edge(twips.x() + twips.width()) - left, edge(twips.y() + twips.height()) - top };
}

QColor colorFromBgr(quint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace platform

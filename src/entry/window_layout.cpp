#include "entry/window_layout.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QIcon stepArrow(Qt::ArrowType direction)
{
    // The size of the style's arrows, so the buttons look as they did.
    constexpr int kSide = 16;
    QPixmap picture(kSide, kSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    if (direction == Qt::DownArrow) {
        triangle.moveTo(3, 5.5);
        triangle.lineTo(13, 5.5);
        triangle.lineTo(8, 11);
    } else {
        triangle.moveTo(3, 10.5);
        triangle.lineTo(13, 10.5);
        triangle.lineTo(8, 5);
    }
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::black);
    painter.end();
    return QIcon(picture);
}

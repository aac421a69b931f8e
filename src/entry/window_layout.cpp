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
    triangle.moveTo(3, 10.5);
    triangle.lineTo(13, 10.5);
    triangle.lineTo(8, 5);
    triangle.closeSubpath();
    painter.fillPath(triangle, Qt::black);
    painter.end();
    // The down arrow is the up arrow upside down.
    if (direction == Qt::DownArrow)
        return QIcon(QPixmap::fromImage(picture.toImage().mirrored()));
    return QIcon(picture);
}

/*
 * Paints two portraits in code, back to front, so the order of the calls decides what covers what.
 * Each portrait function sets up a Canvas, draws through its painter in units of 0 to 100 and
 * returns the pixmap from finish(). The small helpers share that painter, whose pen and brush stay
 * as last set, so a change to one shape can alter the next stroke.
 */
#include "texts/about_portraits.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

namespace {

const QColor Skin(224, 172, 128);
const QColor SkinShade(196, 140, 100);
const QColor Ink(40, 30, 25);

// Both pictures are drawn on a 100 x 100 canvas stretched to the picture.
struct Canvas {
    explicit Canvas(QSize size)
        : pixmap(size)
    {
        // A new pixmap's contents are undefined, and it must be filled before a painter is active
        // on it.
        pixmap.fill(Qt::white);
        painter.begin(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // Width and height scale separately: at 200 x 300 the factors are 2 and 3, and a circle
        // comes out taller than wide. Pen widths scale too.
        painter.scale(size.width() / 100.0, size.height() / 100.0);
    }
    QPixmap finish()
    {
        // The painter has to let go of the pixmap before its pixels are taken, so nothing can be
        // drawn after this call.
        painter.end();
        // The pictures are opaque: three bytes a pixel hold every colour
        // drawn, where the drawing surface takes four.
        return QPixmap::fromImage(pixmap.toImage().convertToFormat(QImage::Format_RGB888), Qt::NoFormatConversion);
    }
    // Must stay declared before the painter: members are destroyed in reverse order, and a painter
    // must not outlive the pixmap it is active on.
    QPixmap pixmap;
    QPainter painter;
};

// Leaves the painter without a pen, so a caller that draws lines next has to set one first.
void fill(QPainter& painter, const QPainterPath& path, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPath(path);
}

void ellipse(QPainter& painter, QRectF box, const QColor& color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(box);
}

// Eyes, nose and a smile for a face centred on x, its eyes at eyeY.
void drawFeatures(QPainter& painter, double x, double eyeY, double spread)
{
    // The box is placed by its centre: with x 50 and spread 6 the left eye runs from 42.4 to 45.6,
    // centred on 44.
    ellipse(painter, QRectF(x - spread - 1.6, eyeY - 1.1, 3.2, 2.2), Ink);
    ellipse(painter, QRectF(x + spread - 1.6, eyeY - 1.1, 3.2, 2.2), Ink);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(SkinShade, 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(x, eyeY + 1.5), QPointF(x - 1.2, eyeY + 7));
    painter.drawLine(QPointF(x - 1.2, eyeY + 7), QPointF(x + 0.8, eyeY + 7.3));
    painter.setPen(QPen(QColor(150, 60, 60), 1.1, Qt::SolidLine, Qt::RoundCap));
    // Arc angles count in sixteenths of a degree, anticlockwise from three o'clock: from 200
    // through 270 to 340 is the lower part of the ellipse, hence a smile.
    painter.drawArc(QRectF(x - 5, eyeY + 6.5, 10, 6), 200 * 16, 140 * 16);
}

void drawGlasses(QPainter& painter, double x, double eyeY, double spread, bool round)
{
    // The glass is mostly transparent, so the eyes show through; for that drawGlasses has to run
    // after drawFeatures.
    painter.setBrush(QColor(200, 230, 255, 70));
    painter.setPen(QPen(QColor(60, 40, 30), 1.2));
    // Each lens is 9 wide and centred on its eye. With x 50 and spread 6 they span 39.5 to 48.5
    // and 51.5 to 60.5, leaving 3 for the bridge; a spread below 4.5 would make them overlap.
    const QRectF left(x - spread - 4.5, eyeY - 3.6, 9, 7.2);
    const QRectF right(x + spread - 4.5, eyeY - 3.6, 9, 7.2);
    if (round) {
        painter.drawEllipse(left);
        painter.drawEllipse(right);
    } else {
        painter.drawRoundedRect(left, 1.5, 1.5);
        painter.drawRoundedRect(right, 1.5, 1.5);
    }
    painter.drawLine(QPointF(left.right(), eyeY - 0.5), QPointF(right.left(), eyeY - 0.5));
}

} // namespace

QPixmap drawLadyPortrait(QSize size)
{
    Canvas canvas(size);
    QPainter& p = canvas.painter;

    QLinearGradient sky(0, 0, 0, 100);
    sky.setColorAt(0, QColor(255, 236, 200));
    sky.setColorAt(1, QColor(240, 190, 150));
    p.fillRect(QRectF(0, 0, 100, 100), sky);
    QRadialGradient window(78, 18, 30);
    window.setColorAt(0, QColor(255, 255, 240));
    // The same colour at zero opacity, so the glow fades out without a change of hue and the sky
    // beyond the radius of 30 stays as painted.
    window.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(QRectF(0, 0, 100, 100), window);

    // Long hair falls behind the shoulders.
    QPainterPath hair;
    hair.moveTo(30, 62);
    hair.cubicTo(22, 40, 28, 12, 50, 11);
    hair.cubicTo(72, 12, 78, 40, 70, 62);
    hair.closeSubpath();
    fill(p, hair, QColor(70, 45, 30));

    QPainterPath dress;
    dress.moveTo(12, 100);
    dress.cubicTo(14, 72, 30, 64, 50, 64);
    dress.cubicTo(70, 64, 86, 72, 88, 100);
    dress.closeSubpath();
    fill(p, dress, QColor(150, 40, 70));
    QPainterPath collar;
    collar.moveTo(42, 64);
    collar.lineTo(50, 74);
    collar.lineTo(58, 64);
    collar.closeSubpath();
    fill(p, collar, Skin);

    // The neck goes on before the face, whose ellipse reaches down to 58 and hides the neck's
    // upper end at 52.
    p.fillRect(QRectF(45, 52, 10, 13), SkinShade);
    ellipse(p, QRectF(35, 21, 30, 37), Skin);

    QPainterPath fringe;
    fringe.moveTo(34, 36);
    fringe.cubicTo(34, 18, 52, 14, 66, 30);
    // Ends where the path began, at (34, 36), so the outline needs no closing.
    fringe.cubicTo(58, 24, 44, 24, 34, 36);
    fill(p, fringe, QColor(70, 45, 30));
    // A streak of grey: she is no longer young.
    p.setPen(QPen(QColor(190, 185, 180), 1.2));
    p.setBrush(Qt::NoBrush);
    // From 40 to 140 degrees, over the top of the ellipse.
    p.drawArc(QRectF(40, 18, 22, 16), 40 * 16, 100 * 16);

    drawFeatures(p, 50, 38, 6);
    drawGlasses(p, 50, 38, 6, true);
    ellipse(p, QRectF(33.3, 40, 2.2, 2.2), QColor(230, 200, 60));
    ellipse(p, QRectF(64.5, 40, 2.2, 2.2), QColor(230, 200, 60));

    // The open book she reads from.
    QPainterPath leftPage;
    leftPage.moveTo(24, 80);
    leftPage.quadTo(37, 76, 50, 82);
    leftPage.lineTo(50, 98);
    leftPage.quadTo(37, 92, 24, 96);
    leftPage.closeSubpath();
    QPainterPath rightPage;
    rightPage.moveTo(76, 80);
    rightPage.quadTo(63, 76, 50, 82);
    rightPage.lineTo(50, 98);
    rightPage.quadTo(63, 92, 76, 96);
    rightPage.closeSubpath();
    fill(p, leftPage, QColor(250, 248, 238));
    fill(p, rightPage, QColor(243, 240, 228));
    p.setPen(QPen(QColor(160, 160, 170), 0.6));
    // Four lines a page, at 84, 86.5, 89 and 91.5; both sides drop by 1 towards the spine at x 50.
    for (double y = 84; y < 94; y += 2.5) {
        p.drawLine(QPointF(28, y), QPointF(46, y + 1));
        p.drawLine(QPointF(54, y + 1), QPointF(72, y));
    }
    // The hands come after the pages so that they overlap the outer edges at 24 and 76.
    ellipse(p, QRectF(18, 86, 9, 7), Skin);
    ellipse(p, QRectF(73, 86, 9, 7), Skin);

    return canvas.finish();
}

QPixmap drawManPortrait(QSize size)
{
    Canvas canvas(size);
    QPainter& p = canvas.painter;

    // The workshop wall: planks.
    for (int plank = 0; plank < 7; ++plank) {
        const QColor wood = plank % 2 ? QColor(196, 150, 100) : QColor(180, 134, 88);
        // Seven planks of 15 make 105, so the last one is cut off at the canvas edge; six would
        // leave a bare strip of 10.
        p.fillRect(QRectF(plank * 15.0, 0, 15, 100), wood);
        p.setPen(QPen(QColor(130, 90, 55), 0.5));
        // Drawn after its own plank, whose fill would otherwise hide half of the seam.
        p.drawLine(QPointF(plank * 15.0, 0), QPointF(plank * 15.0, 100));
    }

    QPainterPath shirt;
    shirt.moveTo(8, 100);
    shirt.cubicTo(10, 72, 28, 64, 50, 64);
    shirt.cubicTo(72, 64, 90, 72, 92, 100);
    shirt.closeSubpath();
    fill(p, shirt, QColor(50, 90, 150));
    p.setPen(QPen(QColor(30, 60, 110), 0.8));
    for (double x = 14; x < 90; x += 6)
        p.drawLine(QPointF(x, 70), QPointF(x, 100));
    // Overall straps.
    p.fillRect(QRectF(34, 68, 6, 32), QColor(120, 80, 40));
    p.fillRect(QRectF(60, 68, 6, 32), QColor(120, 80, 40));

    p.fillRect(QRectF(44, 52, 12, 14), SkinShade);
    ellipse(p, QRectF(34, 20, 32, 38), Skin);
    // The ears are centred on the sides of the face, at 34 and 66.
    ellipse(p, QRectF(31.5, 34, 5, 8), SkinShade);
    ellipse(p, QRectF(63.5, 34, 5, 8), SkinShade);

    QPainterPath hair;
    hair.moveTo(34, 34);
    hair.cubicTo(32, 14, 68, 14, 66, 34);
    hair.cubicTo(62, 24, 40, 24, 34, 34);
    fill(p, hair, QColor(150, 150, 150));

    // A short grey beard round the chin.
    QPainterPath beard;
    beard.moveTo(36, 44);
    beard.cubicTo(38, 62, 62, 62, 64, 44);
    beard.cubicTo(60, 52, 40, 52, 36, 44);
    fill(p, beard, QColor(165, 160, 155));

    drawFeatures(p, 50, 37, 6.5);
    drawGlasses(p, 50, 37, 6.5, false);

    // The pencil behind his ear.
    p.setPen(QPen(QColor(230, 190, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(62, 26), QPointF(72, 34));

    // His saw, held up to show its teeth.
    QPolygonF blade;
    blade << QPointF(52, 84) << QPointF(98, 72) << QPointF(98, 80) << QPointF(54, 94);
    p.setPen(QPen(QColor(110, 110, 120), 0.5));
    p.setBrush(QColor(200, 205, 212));
    p.drawPolygon(blade);
    p.setPen(QPen(QColor(90, 90, 100), 0.6));
    for (double t = 0; t < 1.0; t += 0.07) {
        // Walks the blade's lower edge from (54, 94) towards (98, 80): t = 0.07 gives (57.08,
        // 93.02). The last of the 15 teeth is at t = 0.98.
        const QPointF edge(54 + 44 * t, 94 - 14 * t);
        p.drawLine(edge, edge + QPointF(1.2, 1.6));
    }
    QPainterPath handle;
    // Covers the blade's left end, so it has to follow the blade.
    handle.addRoundedRect(QRectF(40, 80, 14, 14), 3, 3);
    fill(p, handle, QColor(110, 60, 30));
    ellipse(p, QRectF(43, 83, 8, 8), Skin);

    return canvas.finish();
}

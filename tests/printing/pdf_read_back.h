#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <set>

// A printed PDF read back as an operator's scanner would: its page size, and
// the bar codes an independent decoder finds on the page rasterized at
// 600 dpi (poppler-utils and zbar-tools; a missing tool fails the test).
struct PdfPage {
    QSizeF points;
    std::set<QString> codes;
};
PdfPage readBack(const QString& pdf);

// The ink on a rasterized page: the box round every dark dot, in dots.
QRect inkBox(const QImage& page);

// The first page in shades of grey, as a printer of `dpi` dots an inch lays
// it down (poppler-utils): the path of its PGM file.
QString rasterize(const QString& pdf, int dpi);

// The words text extraction finds on the first page, with their boxes in
// points from the page's top left corner (poppler-utils). A word cut at the
// page's edge comes back cut.
struct PdfWord {
    QString text;
    QRectF box;
};
QList<PdfWord> wordsOf(const QString& pdf);

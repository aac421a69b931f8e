/*
 * Reads a printed PDF through the poppler and zbar command-line tools and gives back its page
 * size, bar codes, words and a grey picture. The functions share run(), which returns a tool's
 * output as text, and the picture files are written beside the PDF under names built from its
 * path. rasterize's file can be loaded as an image and given to inkBox.
 */
#include "pdf_read_back.h"

#include "support/linux_tool.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    // The tools write UTF-8: a label's words in the code page's own letters.
    return QString::fromUtf8(runLinuxTool(program, arguments).output);
}

} // namespace

PdfPage readBack(const QString& pdf)
{
    PdfPage page;
    const QString info = run(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    // Without a match the size stays QSizeF's default, which is invalid, with -1 for both sides.
    if (size.hasMatch())
        page.points = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    // pdftoppm adds ".png" to the output name it is given, here the PDF's own path, so "a.pdf"
    // yields "a.pdf.png".
    const QString png = pdf + QStringLiteral(".png");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
            pdf });
    // With --raw zbarimg writes the bare data without the symbol type in front, one symbol to a
    // line.
    const QString decoded = run(QStringLiteral("zbarimg"), { QStringLiteral("-q"), QStringLiteral("--raw"), png });
    for (const QString& line : decoded.split(u'\n', Qt::SkipEmptyParts))
        page.codes.insert(line.trimmed());
    return page;
}

QRect inkBox(const QImage& page)
{
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Uniting with a null rectangle gives the other one, so the first dark dot starts the
            // box and a page without any leaves it null.
            if (qGray(page.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QString rasterize(const QString& pdf, int dpi)
{
    const QString base = pdf + QStringLiteral("-grey");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf,
            base });
    return base + QStringLiteral(".pgm");
}

QList<PdfWord> wordsOf(const QString& pdf)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> words;
    const QString html = run(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), pdf, QStringLiteral("-") });
    for (QRegularExpressionMatchIterator it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QString text = match.captured(5);
        // The ampersand is restored last. Done first, "&amp;lt;" would become "&lt;" and then
        // wrongly "<".
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        words.append({ text,
            QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())) });
    }
    return words;
}

#include "pdf_read_back.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        ADD_FAILURE() << program.toStdString() << " is missing";
        return {};
    }
    process.waitForFinished(-1);
    return QString::fromLatin1(process.readAllStandardOutput());
}

} // namespace

PdfPage readBack(const QString& pdf)
{
    PdfPage page;
    const QString info = run(QStringLiteral("pdfinfo"), { pdf });
    const QRegularExpressionMatch size
        = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (size.hasMatch())
        page.points = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QString png = pdf + QStringLiteral(".png");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
            pdf });
    const QString decoded = run(QStringLiteral("zbarimg"), { QStringLiteral("-q"), QStringLiteral("--raw"), png });
    for (const QString& line : decoded.split(u'\n', Qt::SkipEmptyParts))
        page.codes.insert(line.trimmed());
    return page;
}

QString rasterize(const QString& pdf, int dpi)
{
    const QString base = pdf + QStringLiteral("-grey");
    run(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf,
            base });
    return base + QStringLiteral(".pgm");
}

#include "reports/analysis_printout.h"

#include "reports/date_stamp.h"
#include "reports/inventory_analysis.h"
#include "store/text_helpers.h"
#include "texts/string_table.h"

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString rangeCell(const QString& text, int width)
{
    return FixLength(RemoveFirstSpace(withoutTrailingBlanks(text)), width) + QStringLiteral("  ");
}

// Column heads, rows and totals of one eye.
void appendEyeTable(QStringList& lines, const EyeTableTexts& eye, int language)
{
    const auto text = [language](int number) { return Translate(language, number); };
    lines.append(text(259) + text(260));
    lines.append(text(279));
    lines.append(QStringLiteral("   A        B      (<=.25)  .26->.75 .76->2.75  (>2.75) TOTAL")
        + QStringLiteral("     ATR      WTR    ") + text(278));
    for (int r = 0; r < SphereRows; ++r) {
        QString line = rangeCell(eye.low.value(r), 6) + rangeCell(eye.high.value(r), 7);
        for (int c = 0; c < ColumnCount - 1; ++c)
            line += FixLength(eye.columns[c].value(r), 7) + QStringLiteral("  ");
        line += FixLength(eye.columns[Oblique].value(r), 7);
        lines.append(line);
    }
    QString totals(17, u' ');
    for (const QString& total : eye.totals)
        totals += FixLength(total, 7) + QStringLiteral("  ");
    lines.append(totals);
}

} // namespace

QString RemoveFirstSpace(const QString& text)
{
    QString result = text;
    if (const qsizetype blank = result.indexOf(u' '); blank >= 0)
        result.remove(blank, 1);
    return result;
}

QStringList analysisPrintoutLines(const AnalysisTableTexts& tables, int language, const QDateTime& when)
{
    const auto text = [language](int number) { return Translate(language, number); };
    QStringList lines { text(257), asOfLine(30, language, when), text(258), QStringLiteral(" ") };
    appendEyeTable(lines, tables.left, language);
    lines.append(text(283) + FixLength(tables.left.notBiFocals, 5));
    lines.append(QStringLiteral(" "));
    lines.append(text(280));
    lines.append(QStringLiteral(" "));
    appendEyeTable(lines, tables.right, language);
    const QString rightClear = text(283) + FixLength(tables.right.notBiFocals, 5);
    if (tables.clearGlassShown) {
        lines.append(rightClear);
        lines.append(text(281));
    } else {
        lines.append(rightClear + u' ');
    }
    lines.append(QStringLiteral(" "));
    lines.append(text(282));
    lines.append(
        QStringLiteral("ATR=Against the Rule.  WTR=With the Rule.") + text(278) + QStringLiteral(" = ") + text(284));
    lines.append(QStringLiteral("ATR=60-120             WTR=0-30, 150-180,  ") + text(278)
        + QStringLiteral(" = 31-59, 121-149 ") + text(285));
    return lines;
}

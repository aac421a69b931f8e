/*
 * Turns the two eyes' table texts into the lines of a plain-text report: heading, dated line, left
 * table, right table, then the key to the axis classes. analysisPrintoutLines sets the order, and
 * appendEyeTable writes 17 lines for each eye. Nothing is counted here, as the numbers arrive as
 * finished texts. The columns line up by fixed widths alone, so a width changed in one place has
 * to be changed in the others too.
 */
#include "reports/analysis_printout.h"

#include "reports/date_stamp.h"
#include "reports/inventory_analysis.h"
#include "store/text_helpers.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

namespace {

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString rangeCell(const QString& text, int width)
{
    // The blank after the sign goes before the width is set, so "- 0.25  " becomes "-0.25" and is
    // then fitted to the column.
    return FixLength(RemoveFirstSpace(withoutTrailingBlanks(text)), width) + QStringLiteral("  ");
}

// Column heads, rows and totals of one eye.
void appendEyeTable(QStringList& lines, const EyeTableTexts& eye, int language)
{
    const auto text = [language](int number) { return Translate(language, number); };
    lines.append(text(TextNr::AnalysisSphereColumns) + text(TextNr::AnalysisAxisColumns));
    lines.append(text(TextNr::AnalysisColumnHeadings));
    lines.append(QStringLiteral("   A        B      (<=.25)  .26->.75 .76->2.75  (>2.75) TOTAL")
        + QStringLiteral("     ATR      WTR    ") + text(TextNr::Oblique));
    for (int r = 0; r < SphereRows; ++r) {
        // The two cells take 6 + 2 and 7 + 2 characters, 17 in all, which is the indent of the
        // totals line. A list with fewer than 13 rows gives empty texts through value().
        QString line = rangeCell(eye.low.value(r), 6) + rangeCell(eye.high.value(r), 7);
        for (int c = 0; c < ColumnCount - 1; ++c)
            line += FixLength(eye.columns[c].value(r), 7) + QStringLiteral("  ");
        // The last column has no gap after it, so it stays out of the loop.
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
    QStringList lines { text(TextNr::AnalysisHeading), asOfLine(30, language, when), text(TextNr::AnalysisLeftEye),
        QStringLiteral(" ") };
    appendEyeTable(lines, tables.left, language);
    lines.append(text(TextNr::NonBifocalClearGlass) + FixLength(tables.left.notBiFocals, 5));
    lines.append(QStringLiteral(" "));
    lines.append(text(TextNr::AnalysisRightEye));
    lines.append(QStringLiteral(" "));
    appendEyeTable(lines, tables.right, language);
    const QString rightClear = text(TextNr::NonBifocalClearGlass) + FixLength(tables.right.notBiFocals, 5);
    if (tables.clearGlassShown) {
        lines.append(rightClear);
        lines.append(text(TextNr::AnalysisClearGlassFound));
    } else {
        // The blank goes onto the same line and no notice line follows, which makes this form one
        // line shorter.
        lines.append(rightClear + u' ');
    }
    lines.append(QStringLiteral(" "));
    lines.append(text(TextNr::AxisInformation));
    lines.append(QStringLiteral("ATR=Against the Rule.  WTR=With the Rule.") + text(TextNr::Oblique)
        + QStringLiteral(" = ") + text(TextNr::AllOtherAxes));
    lines.append(QStringLiteral("ATR=60-120             WTR=0-30, 150-180,  ") + text(TextNr::Oblique)
        + QStringLiteral(" = 31-59, 121-149 ") + text(TextNr::Degrees));
    return lines;
}

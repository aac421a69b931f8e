/*
 * Checks the text lines of the inventory analysis printout, built from the texts of two eye
 * tables, a language number and a time. emptyEye supplies tables full of zeros, and the tests
 * change single cells or the clear glass flag before calling analysisPrintoutLines. Expectations
 * go by line index, so a line added or dropped in the report shifts those after it: the report has
 * 47 lines, or 48 with the clear glass notice.
 */
#include "reports/analysis_printout.h"
#include "reports/inventory_analysis.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

const QDateTime When(QDate(2022, 1, 17), QTime(15, 5, 9));

// What the window shows right after the analysis of an empty stock.
EyeTableTexts emptyEye()
{
    EyeTableTexts eye;
    for (const SphereBinTexts& bin : SphereBins) {
        eye.low.append(QString::fromLatin1(bin.low));
        eye.high.append(QString::fromLatin1(bin.high));
    }
    // Each column needs one text per sphere row, as the printout reads them row by row.
    for (QStringList& column : eye.columns)
        column = QStringList(SphereRows, QStringLiteral("0"));
    eye.totals.fill(QStringLiteral("0"));
    eye.notBiFocals = QStringLiteral("0");
    return eye;
}

const QString Zeros = QString(7, u' ').replace(6, 1, u'0'); // "      0"

// Builds a row of two bounds and eight counts. The eighth count is added apart because no spaces
// follow it.
QString zeroRow(const QString& a, const QString& b)
{
    QString row = a + "  " + b + "  ";
    for (int c = 0; c < 7; ++c)
        row += Zeros + "  ";
    return row + Zeros;
}

TEST(AnalysisPrintout, EmptyAnalysisInEnglish)
{
    const AnalysisTableTexts tables { emptyEye(), emptyEye(), false };
    const QStringList lines = analysisPrintoutLines(tables, 1, When);
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines[0], "<------------------------------ Inventory Analysis Report. ----------------------------->");
    // The expected time goes through the same regional functions as the platform layer offers, so
    // the test does not depend on one locale's format.
    EXPECT_EQ(lines[1],
        QString(30, u' ') + "As of: " + platform::regionalShortDate(When.date()) + u' '
            + platform::regionalLongTime(When.time()));
    EXPECT_EQ(lines.mid(2, 5),
        QStringList({ "Left Eye:", " ",
            "  Sphere Values    <------------Cylinder Counts ----------->      <---- Axis Counts ---->",
            "   from A to B      NO Cyl   Low Cyl  Med Cyl  High Cyl ",
            "   A        B      (<=.25)  .26->.75 .76->2.75  (>2.75) TOTAL     ATR      WTR    "
            "Oblique" }));
    EXPECT_EQ(lines[7], zeroRow(" +5.26", "  +1000"));
    EXPECT_EQ(lines[13], zeroRow(" -0.25", "  +0.25"));
    EXPECT_EQ(lines[19], zeroRow(" -1000", "  -5.26"));
    // 17 blanks take the place of the bounds: 6 + 2 + 7 + 2. Here the eighth count is followed by
    // two spaces too, unlike in the rows.
    QString totals(17, u' ');
    for (int c = 0; c < 8; ++c)
        totals += Zeros + "  ";
    EXPECT_EQ(lines[20], totals);
    EXPECT_EQ(lines[21], "NON-BiFocals Clear Glass =    0");
    EXPECT_EQ(lines.mid(22, 3), QStringList({ " ", "Right Eye", " " }));
    // 17 lines are three headings, 13 rows and the totals.
    EXPECT_EQ(lines.mid(25, 17), lines.mid(4, 17)) << "the right table is built like the left";
    // Without the notice this line ends in a space, which the left eye's line does not have.
    EXPECT_EQ(lines.mid(42),
        QStringList({ "NON-BiFocals Clear Glass =    0 ", " ",
            "<------------------------ Information about Axis.-------------------------> ",
            "ATR=Against the Rule.  WTR=With the Rule.Oblique = All other.",
            "ATR=60-120             WTR=0-30, 150-180,  Oblique = 31-59, 121-149 degrees" }));
}

TEST(AnalysisPrintout, ClearGlassNoticeAddsItsLineAndWideCountsAreStars)
{
    AnalysisTableTexts tables { emptyEye(), emptyEye(), true };
    // The field is five wide and the leading space counts: " 10000" has six characters and becomes
    // stars, while " 17" fits.
    tables.left.notBiFocals = " 10000";
    tables.right.notBiFocals = " 17";
    tables.right.columns[Oblique][3] = "12345678";
    const QStringList lines = analysisPrintoutLines(tables, 1, When);
    ASSERT_EQ(lines.size(), 48);
    EXPECT_EQ(lines[21], "NON-BiFocals Clear Glass =*****");
    EXPECT_TRUE(lines[31].endsWith("*******")) << qPrintable(lines[31]);
    EXPECT_EQ(lines[42], "NON-BiFocals Clear Glass =   17");
    EXPECT_EQ(lines[43], "=> Clear glass has been found!  Click to run Clear Glass report. <=");
    EXPECT_EQ(lines[44], " ");
}

TEST(AnalysisPrintout, SpanishKeepsTheFixedEnglishParts)
{
    const AnalysisTableTexts tables { emptyEye(), emptyEye(), true };
    // Language 2 is Spanish. In the column heading just the last word changes, and the
    // explanations of ATR and WTR stay English.
    const QStringList lines = analysisPrintoutLines(tables, 2, When);
    ASSERT_EQ(lines.size(), 48);
    EXPECT_EQ(lines[2], "Ojo izquierdo:");
    EXPECT_TRUE(lines[1].startsWith(QString(30, u' ') + "A partir de: "));
    EXPECT_EQ(lines[6], "   A        B      (<=.25)  .26->.75 .76->2.75  (>2.75) TOTAL     ATR      WTR    Oblicuo");
    EXPECT_EQ(lines[23], "Ojo Derecho");
    EXPECT_EQ(lines[42], "Vidrio transparente NO BiFocals =    0");
    EXPECT_EQ(lines[46], "ATR=Against the Rule.  WTR=With the Rule.Oblicuo = Todos los demas");
    EXPECT_EQ(lines[47], "ATR=60-120             WTR=0-30, 150-180,  Oblicuo = 31-59, 121-149 grados");
}

TEST(AnalysisPrintout, RemoveFirstSpace)
{
    // The first space goes wherever it stands, even after a sign, and later ones stay.
    EXPECT_EQ(RemoveFirstSpace("- 0.25"), "-0.25");
    EXPECT_EQ(RemoveFirstSpace(" a b"), "a b");
    EXPECT_EQ(RemoveFirstSpace("+1000"), "+1000");
}

} // namespace

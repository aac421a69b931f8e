/*
 * Compares the lines of the inventory reports with exact expected texts, and checks the date stamp
 * in file names and the number at which a walk ends. The ReportLines tests set up slots in the
 * fixture's table through occupy, call one of the line builders with a last number, a language and
 * the fixed time When, and often drop the headers with mid so that just the body is compared.
 * Spacing is part of the expectation, down to the blanks at a line's end.
 */
#include "reports/date_stamp.h"
#include "reports/inventory_reports.h"
#include "reports/inventory_walk.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QDateTime When(QDate(2022, 1, 17), QTime(15, 5, 9));

// The number of blanks and the label vary by report and language. Date and time go through the
// platform's regional functions, so the expected line follows the settings of the machine that
// runs the test.
QString asOf(int blanks, const QString& label = QStringLiteral("As of: "))
{
    return QString(blanks, u' ') + label + platform::regionalShortDate(When.date()) + u' '
        + platform::regionalLongTime(When.time());
}

struct StampCase {
    const char* what;
    QDateTime when;
    const char* source;
    const char* stamped;
};

TEST(AppendDateTime, StampsTheBaseNameBeforeItsFirstDot)
{
    // Month, day and hour carry no leading zero, minutes and seconds have two digits: 15:05:09
    // becomes 3-05-09-PM, and 0:00:00 becomes 12-00-00-AM. A dot in a folder's name does not count
    // as the first dot, whether the folders are separated by slashes or backslashes.
    const StampCase cases[] = {
        { "afternoon", When, "Gender_report.txt", "Gender_report-1-17-2022-3-05-09-PM.txt" },
        { "midnight is 12 AM", QDateTime(QDate(2023, 12, 31), QTime(0, 0, 0)), "a.txt",
            "a-12-31-2023-12-00-00-AM.txt" },
        { "noon is 12 PM", QDateTime(QDate(2023, 7, 4), QTime(12, 0, 5)), "a.txt", "a-7-4-2023-12-00-05-PM.txt" },
        { "one past noon", QDateTime(QDate(2023, 7, 4), QTime(13, 1, 0)), "a.txt", "a-7-4-2023-1-01-00-PM.txt" },
        { "first dot of the name", When, "x.y.txt", "x-1-17-2022-3-05-09-PM.y.txt" },
        { "folder with a dot", When, "/home/a.b/Glasses_Data/R.txt",
            "/home/a.b/Glasses_Data/R-1-17-2022-3-05-09-PM.txt" },
        { "Windows folder with a dot", When, "C:\\My.Docs\\R.txt", "C:\\My.Docs\\R-1-17-2022-3-05-09-PM.txt" },
    };
    const QLocale before;
    // The stamp must not follow the locale, so the cases run under a German default. That default
    // holds for the whole process and has to be put back for the tests that come after.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const StampCase& c : cases)
        EXPECT_EQ(AppendDateTime(QString::fromUtf8(c.source), c.when), QString::fromUtf8(c.stamped)) << c.what;
    QLocale::setDefault(before);
}

// A table on the heap: 32401 slots are too many for the stack.
class ReportLines : public ::testing::Test {
protected:
    std::unique_ptr<InventoryTable> m_table = std::make_unique<InventoryTable>();
    InventorySlot& occupy(int n)
    {
        (*m_table)[n].Occupied = true;
        return (*m_table)[n];
    }
};

TEST_F(ReportLines, EmptyTableGivesHeadersAndZeroCounts)
{
    const InventoryTable& table = *m_table;
    EXPECT_EQ(errorReportLines(table, 1, When),
        QStringList(
            { "---------- Numbers of Erroneous Glasses in Inventory. -----------", asOf(17), "Number of errors = 0" }));
    EXPECT_EQ(rejectedItemReportLines(table, 1, When),
        QStringList({ " ", " ", "-Inventory Numbers and Occurrences of Rejected Glasses in Inventory. --", asOf(17),
            " ", " ", "Number of rejections=0" }));
    EXPECT_EQ(vacancyReportLines(table, "00001", 0, 1, When),
        QStringList({ "---------- Open Location Numbers in Inventory. -----------", asOf(14), " ", " ",
            "Number of Openings= 0" }));
    EXPECT_EQ(genderReportLines(table, 0, 1, When),
        QStringList({ "GENDER OF EYEGLASSES IN INVENTORY", asOf(4), "Eyeglasses for:", "     Male    = 0",
            "     Female  = 0", "     Either   = 0", "     Child   = 0", "With a Total Count of 0" }));
    // The flags are indexed by the pair's own number, so the highest number needs MaxEntries + 1
    // elements.
    const std::vector<bool> none(InventoryTable::MaxEntries + 1, false);
    EXPECT_EQ(clearGlassReportLines(table, none, none, 0, 1, When),
        QStringList({ "---------- Clear Glasses in Inventory. -----------", asOf(14), " ", " ",
            "Number of clear glasses = 0" }));
}

TEST_F(ReportLines, ErrorReportListsOccupiedFlaggedSlotsAndCountsOnTheLastLine)
{
    occupy(12).ErrorFlag = true;
    occupy(45).ErrorFlag = true;
    occupy(46);
    (*m_table)[300].ErrorFlag = true; // freed slot keeps its flag
    // The count has no line of its own here: it follows the last number on the same line.
    EXPECT_EQ(errorReportLines(*m_table, 1, When).mid(2), QStringList({ "0012  0045  Number of errors = 2" }));

    for (int n = 101; n <= 111; ++n)
        occupy(n).ErrorFlag = true;
    // Ten numbers close a line, which then ends in three blanks instead of two. The 2 pairs from
    // before and the 11 new ones make 13, so three numbers are left for the line with the count.
    EXPECT_EQ(errorReportLines(*m_table, 1, When).mid(2),
        QStringList({ "0012  0045  0101  0102  0103  0104  0105  0106  0107  0108   ",
            "0109  0110  0111  Number of errors = 13" }));
}

TEST_F(ReportLines, RejectedItemsCarryTheirCountsEightToALine)
{
    occupy(3).Rejections = 3;
    occupy(12345).Rejections = 100;
    (*m_table)[20].Rejections = 4; // not in stock
    occupy(21);
    // The total counts pairs and not rejections: 3 and 100 give 2. Pair 21 is in stock without a
    // rejection and stays out. Numbers and counts are padded to four and two digits, and longer
    // ones are printed in full.
    EXPECT_EQ(rejectedItemReportLines(*m_table, 1, When).mid(4),
        QStringList({ "0003 03  12345 100   ", " ", "Number of rejections=2" }));

    for (int n = 30; n < 37; ++n)
        occupy(n).Rejections = 1;
    // Pair 3 and the seven pairs from 30 to 36 fill the first line with eight entries, so 12345
    // starts the second.
    const QStringList lines = rejectedItemReportLines(*m_table, 1, When).mid(4);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "0003 03  0030 01  0031 01  0032 01  0033 01  0034 01  0035 01  0036 01   ");
    EXPECT_EQ(lines[1], "12345 100   ");
}

TEST_F(ReportLines, VacancyLinesBreakAfterTenWithOneMoreBlank)
{
    for (int n = 1; n <= 30; ++n)
        occupy(n);
    for (int n = 11; n <= 20; ++n)
        (*m_table)[n].Occupied = false;
    // Exactly ten openings must not leave an empty line of numbers behind the full one.
    EXPECT_EQ(vacancyReportLines(*m_table, "00001", 30, 1, When).mid(2),
        QStringList(
            { "0011  0012  0013  0014  0015  0016  0017  0018  0019  0020   ", " ", "Number of Openings= 10" }));
    (*m_table)[25].Occupied = false;
    EXPECT_EQ(vacancyReportLines(*m_table, "00001", 30, 1, When).mid(2),
        QStringList({ "0011  0012  0013  0014  0015  0016  0017  0018  0019  0020   ", "0025   ", " ",
            "Number of Openings= 11" }));
    // From the lowest allowed number; nothing when the walk ends below it.
    EXPECT_EQ(vacancyReportLines(*m_table, "00020", 30, 1, When).mid(2),
        QStringList({ "0020  0025   ", " ", "Number of Openings= 2" }));
    EXPECT_EQ(
        vacancyReportLines(*m_table, "00040", 30, 1, When).mid(2), QStringList({ " ", " ", "Number of Openings= 0" }));
    EXPECT_EQ(
        vacancyReportLines(*m_table, "abc", 1, 1, When).mid(2), QStringList({ " ", " ", "Number of Openings= 0" }));
}

TEST_F(ReportLines, GenderCountsEveryPairOnceAndOddValuesAsEither)
{
    // 2 counts as male, 1 as female and 3 as child; 0, 7 and -1 all fall under either, which gives
    // 3, 1, 1 and 3 for the eight pairs.
    const qint16 genders[] = { 0, 1, 2, 3, 2, 7, -1, 2 };
    int n = 1;
    for (const qint16 g : genders)
        occupy(n++).Gender = g;
    (*m_table)[n].Gender = 1; // free slot
    // After the loop n is 9, the free slot, so the walk passes over it and its gender must not be
    // counted.
    EXPECT_EQ(genderReportLines(*m_table, n, 1, When).mid(3),
        QStringList({ "     Male    = 3", "     Female  = 1", "     Either   = 3", "     Child   = 1",
            "With a Total Count of 8" }));
}

TEST_F(ReportLines, ClearGlassEndsAFullLineAtTheNextPairInStock)
{
    std::vector<bool> left(InventoryTable::MaxEntries + 1, false), right = left;
    for (int n = 1; n <= 10; ++n) {
        occupy(n * 10);
        left[n * 10] = right[n * 10] = true;
    }
    occupy(7);
    left[7] = true; // one clear lens only
    // The walk ends at 100, the tenth clear pair, so nothing follows that would end the full line.
    // Pair 7 is missing because both lenses have to be clear.
    QStringList tenOnly = clearGlassReportLines(*m_table, left, right, 100, 1, When).mid(2);
    const QString full = "0010  0020  0030  0040  0050  0060  0070  0080  0090  0100   ";
    EXPECT_EQ(tenOnly, QStringList({ full, " ", "Number of clear glasses = 10" }));

    occupy(101);
    // Pair 101 is in stock but not clear. It is not listed, yet reaching it ends the full line,
    // and the new line that stays empty shows up as one more blank line.
    EXPECT_EQ(clearGlassReportLines(*m_table, left, right, 101, 1, When).mid(2),
        QStringList({ full, " ", " ", "Number of clear glasses = 10" }));
}

TEST_F(ReportLines, SpanishTexts)
{
    occupy(5).Gender = 3;
    EXPECT_EQ(genderReportLines(*m_table, 5, 2, When),
        QStringList(
            { "GÉNERO DE ANTEOJOS EN INVENTARIO", asOf(4, "A partir de: "), "Anteojos para:", "   Hombre     = 0",
                "   Mujer      = 0", "   Cualquiera = 0", "   Niño       = 1", "Con un recuento total de 1" }));
}

TEST_F(ReportLines, WalkReachesPairsSavedAboveTheLoadedMaximum)
{
    occupy(5);
    // Pair 5 lies below the given maximum, so 10 stands; a pair above it, such as 400, moves the
    // end of the walk up to its own number.
    EXPECT_EQ(lastNumberToWalk(*m_table, 10), 10);
    occupy(400);
    EXPECT_EQ(lastNumberToWalk(*m_table, 10), 400);
    occupy(InventoryTable::MaxEntries);
    EXPECT_EQ(lastNumberToWalk(*m_table, 0), InventoryTable::MaxEntries);
}

} // namespace

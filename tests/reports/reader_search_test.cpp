/*
 * Checks the search for pairs that can serve as reading glasses and the text of the report on
 * them, with no window involved. The search tests fill a fresh table, call findReaders with a last
 * number and the two sphere bounds, and compare the numbers that come back. The report test hands
 * its numbers straight to readerReportLines with a fixed time, so the expected lines are exact.
 */
#include "reports/reader_search.h"

#include "platform/clock.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Pair {
    double rightSphere, leftSphere;
    double rightCylinder = 0, leftCylinder = 0;
    double rightAdd = 0, leftAdd = 0;
    bool readingFlag = false;
};

struct ReaderCase {
    const char* what;
    Pair pair;
    bool listed;
    double minReader = 1.0;
};

TEST(FindReaders, RuleOnTheTablesValues)
{
    // Trailing fields left out of a row keep the defaults of Pair and ReaderCase, and values go in
    // by position, right before left: { 2.0, 2.0, 0, 0, 0, 1.0 } sets leftAdd.
    const ReaderCase cases[] = {
        { "2.00 with 2.25", { 2.00, 2.25 }, true },
        { "1.00 with 1.25, lower bound inclusive", { 1.00, 1.25 }, true },
        { "right below the bounds", { 0.75, 0.75 }, false },
        { "right above the bounds", { 4.25, 4.25 }, false },
        { "only the right sphere meets the bounds", { 4.00, 4.25 }, true },
        { "left sphere below 0", { 0.0, -0.25 }, false },
        { "right sphere below 0 with a negative minimum", { -0.25, 0.0 }, false, -1.0 },
        { "left add", { 2.0, 2.0, 0, 0, 0, 1.0 }, false },
        { "right add", { 2.0, 2.0, 0, 0, 2.5, 0 }, false },
        { "cylinder 0.50", { 2.0, 2.0, 0, -0.50 }, false },
        { "cylinder -0.25", { 2.0, 2.0, -0.25, 0.25 }, true },
        { "spheres 0.50 apart", { 2.0, 2.5 }, false },
        { "1.35 and 1.10 differ by a quarter", { 1.35, 1.10 }, true },
        { "2.10 and 2.35 differ by a quarter", { 2.10, 2.35 }, true },
        { "distance values with the reading flag", { -2.0, -2.0, 0, 0, 0, 0, true }, false },
        { "reader values without the flag", { 3.0, 3.0 }, true },
    };
    for (const ReaderCase& c : cases) {
        auto table = std::make_unique<InventoryTable>();
        InventorySlot& slot = (*table)[9];
        slot.Occupied = true;
        slot.RightSphere = c.pair.rightSphere;
        slot.LeftSphere = c.pair.leftSphere;
        slot.RightCylinder = c.pair.rightCylinder;
        slot.LeftCylinder = c.pair.leftCylinder;
        slot.RightAdd = c.pair.rightAdd;
        slot.LeftAdd = c.pair.leftAdd;
        slot.Reading = c.pair.readingFlag;
        // Comparing with the one-element list turns the result into a bool. The maximum is 4.0 in
        // each row, so a right sphere of 4.00 is still listed although the left one is 4.25.
        EXPECT_EQ(findReaders(*table, 9, c.minReader, 4.0) == std::vector<qint16>({ 9 }), c.listed) << c.what;
    }
}

TEST(FindReaders, WalksTheStockInOrderUpToTheLastNumber)
{
    auto table = std::make_unique<InventoryTable>();
    for (int n : { 3, 7, 50, 600 }) {
        (*table)[n].Occupied = true;
        (*table)[n].RightSphere = (*table)[n].LeftSphere = 2.0;
    }
    (*table)[7].Occupied = false; // values left behind by a freed slot
    // The last number is itself part of the walk: 600 lists the pair at 600, while 50 stops there.
    EXPECT_EQ(findReaders(*table, 600, 1, 4), std::vector<qint16>({ 3, 50, 600 }));
    EXPECT_EQ(findReaders(*table, 50, 1, 4), std::vector<qint16>({ 3, 50 }));
    EXPECT_TRUE(findReaders(*table, 600, 3, 2).empty()) << "minimum above maximum";
}

TEST(FindReaders, BoundsThatAreNoNumberCountAsZero)
{
    EXPECT_EQ(readerBound("1.00"), 1.0);
    EXPECT_EQ(readerBound("x"), 0.0);
    EXPECT_EQ(readerBound(""), 0.0);
    EXPECT_EQ(readerBound(" 4"), 4.0);
}

TEST(ReaderReport, LinesOfTenFiveDigitNumbers)
{
    const QDateTime when(QDate(2022, 1, 17), QTime(15, 5, 9));
    const QString asOf = QString(17, u' ') + "As of: " + platform::regionalShortDate(when.date()) + u' '
        + platform::regionalLongTime(when.time());
    const QString head = "---------- Numbers of Reading Glasses in Inventory. -----------";
    EXPECT_EQ(readerReportLines({}, 1, when), QStringList({ head, asOf, " ", " ", "Number of readers = 0" }));

    std::vector<qint16> ten;
    for (int n = 1; n <= 10; ++n)
        ten.push_back(static_cast<qint16>(n * 123));
    // Five digits and a blank for each number, ten to a line: 1 * 123 gives 00123 and 10 * 123
    // gives 01230.
    const QString line = "00123 00246 00369 00492 00615 00738 00861 00984 01107 01230 ";
    EXPECT_EQ(readerReportLines(ten, 1, when).mid(2), QStringList({ line + " ", " ", "Number of readers = 10" }));
    ten.push_back(32401);
    // The extra blank belongs to the last line of numbers: the eleventh number moves it from the
    // full line to its own.
    EXPECT_EQ(readerReportLines(ten, 1, when).mid(2), QStringList({ line, "32401  ", " ", "Number of readers = 11" }));
    EXPECT_EQ(readerReportLines({ 5 }, 2, when).last(), "Numero de lectores =1");
}

} // namespace

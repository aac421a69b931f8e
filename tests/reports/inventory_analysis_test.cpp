/*
 * Checks how lenses are sorted into sphere rows, cylinder classes and axis classes, and how a
 * whole stock is counted. The first tests call the class functions and the default ranges
 * directly. The Analysis fixture then fills table slots with put and calls run, which passes the
 * table and two vectors of marks to analyseInventory. Those vectors belong to the fixture and keep
 * their contents between runs, so tests can set old marks beforehand and see which ones survive.
 */
#include "reports/inventory_analysis.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(AnalysisClasses, BoundsAreInclusiveAndGapsCountNowhere)
{
    // The sign is ignored, so -0.75 is low like 0.75. Classes meet in steps of a hundredth: 0.255
    // lies above 0.25 and below 0.26 and gets -1.
    const std::pair<double, int> cylinders[] = {
        { 0, NoCyl },
        { -0.25, NoCyl },
        { 0.255, -1 },
        { 0.26, LowCyl },
        { -0.75, LowCyl },
        { 0.755, -1 },
        { 0.76, MedCyl },
        { -2.75, MedCyl },
        { 2.76, HighCyl },
        { -12, HighCyl },
    };
    for (const auto& [cylinder, expected] : cylinders)
        EXPECT_EQ(CylinderClass(cylinder), expected) << cylinder;

    // With-the-rule and oblique each cover two separate stretches, 0 to 30 with 150 to 180, and 31
    // to 59 with 121 to 149. Here too the sign is dropped, and -90 counts as 90.
    const std::pair<double, int> axes[] = {
        { 0, Wtr },
        { 30, Wtr },
        { 30.5, -1 },
        { 31, Oblique },
        { 59, Oblique },
        { 60, Atr },
        { 120, Atr },
        { 121, Oblique },
        { 149, Oblique },
        { 150, Wtr },
        { 180, Wtr },
        { 181, -1 },
        { -90, Atr },
    };
    for (const auto& [axis, expected] : axes)
        EXPECT_EQ(AxisClass(axis), expected) << axis;
}

TEST(AnalysisClasses, SphereRowsReadTheWindowTexts)
{
    // Rows run from the strongest plus to the strongest minus, with low as the smaller value even
    // below zero. Row 6 is the one around zero.
    const SphereRanges ranges = defaultSphereRanges();
    EXPECT_EQ(ranges[0].low, 5.26);
    EXPECT_EQ(ranges[0].high, 1000);
    EXPECT_EQ(ranges[6].low, -0.25);
    EXPECT_EQ(ranges[6].high, 0.25);
    EXPECT_EQ(ranges[7].high, -0.26);
    EXPECT_EQ(ranges[12].low, -1000);
    EXPECT_EQ(ranges[12].high, -5.26);
}

// Field order matters, as the tests fill this by position.
struct Lens {
    double sphere, cylinder, axis;
};

class Analysis : public ::testing::Test {
protected:
    std::unique_ptr<InventoryTable> m_table = std::make_unique<InventoryTable>();
    // Indexed by inventory number. They are empty unless a test sizes them, so the analysis has to
    // accept empty vectors.
    std::vector<bool> m_left, m_right;

    void put(int n, Lens left, Lens right, bool biTrifocal = false)
    {
        InventorySlot& slot = (*m_table)[n];
        slot.Occupied = true;
        slot.LeftSphere = left.sphere;
        slot.LeftCylinder = left.cylinder;
        slot.LeftAxis = left.axis;
        slot.RightSphere = right.sphere;
        slot.RightCylinder = right.cylinder;
        slot.RightAxis = right.axis;
        slot.BiTrifocal = biTrifocal;
    }
    AnalysisCounts run(int last)
    {
        return analyseInventory(*m_table, last, defaultSphereRanges(), defaultSphereRanges(), m_left, m_right);
    }
};

TEST_F(Analysis, EmptyStockCountsNothing)
{
    // With 0 as the last number no slot is looked at.
    const AnalysisCounts counts = run(0);
    EXPECT_EQ(counts.left.totals, (std::array<int, ColumnCount> {}));
    EXPECT_EQ(counts.right.notBiFocals, 0);
    EXPECT_FALSE(counts.clearGlassFound);
    // Zero has no leading space but other counts do, and the printout's field width depends on
    // that.
    EXPECT_EQ(notBiFocalsText(0), "0");
    EXPECT_EQ(notBiFocalsText(17), " 17");
}

TEST_F(Analysis, EachLensInItsRowClassesAndTotals)
{
    // The left sphere sits exactly on the upper bound of row 12. The totals follow the column
    // order: four cylinder classes, the total, then Atr, Wtr and Oblique.
    put(1, { -5.26, -3.00, 45 }, { 1.25, -0.50, 90 });
    const AnalysisCounts counts = run(1);
    EXPECT_EQ(counts.right.rows[TotalColumn][5], 1);
    EXPECT_EQ(counts.right.rows[LowCyl][5], 1);
    EXPECT_EQ(counts.right.rows[Atr][5], 1);
    EXPECT_EQ(counts.right.totals, (std::array<int, ColumnCount> { 0, 1, 0, 0, 1, 1, 0, 0 }));
    EXPECT_EQ(counts.left.rows[TotalColumn][12], 1);
    EXPECT_EQ(counts.left.rows[HighCyl][12], 1);
    EXPECT_EQ(counts.left.rows[Oblique][12], 1);
    EXPECT_EQ(counts.left.totals, (std::array<int, ColumnCount> { 0, 0, 0, 1, 1, 0, 0, 1 }));
}

TEST_F(Analysis, ValuesOutsideEveryRangeAndClassAreNotCounted)
{
    put(1, { 1000.5, 0, 0 }, { -1001, 0, 0 });
    put(2, { 5.26, 0.255, 200 }, { 0.255, 0, 0 }); // 0.255 lies between rows 5 and 6
    const AnalysisCounts counts = run(2);
    // The left 5.26 falls in row 0 and counts in the total column alone, since neither 0.255 nor
    // 200 has a class. A sphere outside the rows drops the lens altogether, even with a valid
    // cylinder and axis.
    EXPECT_EQ(counts.left.totals, (std::array<int, ColumnCount> { 0, 0, 0, 0, 1, 0, 0, 0 }));
    EXPECT_EQ(counts.left.rows[TotalColumn][0], 1);
    EXPECT_EQ(counts.right.totals, (std::array<int, ColumnCount> {}));
}

TEST_F(Analysis, ClearLensesOfSingleVisionPairsAreMarked)
{
    put(1, { 0, 0, 0 }, { 0, 0, 0 }); // both clear
    put(2, { 0, 0, 0 }, { 0, 0, 0 }, true); // bi/trifocal: counted, not clear
    // Clear means the sphere is in row 6 with no cylinder, so 0.25 and -0.25 still qualify.
    put(3, { 0.25, -0.25, 0 }, { 0.50, 0, 0 }); // left clear only
    // One more than MaxEntries, so that a number can serve as its own index.
    m_left.assign(InventoryTable::MaxEntries + 1, false);
    m_right = m_left;
    m_left[4] = m_right[4] = true; // a free number keeps its marks
    m_right[3] = true; // an occupied number's old mark is cleared
    const AnalysisCounts counts = run(4);
    EXPECT_EQ(counts.left.rows[NoCyl][6], 3);
    EXPECT_EQ(counts.left.rows[Wtr][6], 3);
    // Pairs 1 and 3 count on the left, pair 1 on the right. Pair 2 is in the rows above but not
    // here.
    EXPECT_EQ(counts.left.notBiFocals, 2);
    EXPECT_EQ(counts.right.notBiFocals, 1);
    // Pair 1 has both lenses clear, which is what sets the flag.
    EXPECT_TRUE(counts.clearGlassFound);
    EXPECT_TRUE(m_left[1] && m_right[1]);
    EXPECT_FALSE(m_left[2] || m_right[2]);
    EXPECT_TRUE(m_left[3]);
    EXPECT_FALSE(m_right[3]);
    EXPECT_TRUE(m_left[4] && m_right[4]);

    (*m_table)[1].RightSphere = 1;
    // With the right lens of pair 1 changed, pairs 1 and 3 are clear on the left side only. The
    // flag is worked out anew in each run.
    EXPECT_FALSE(run(4).clearGlassFound) << "one clear lens per pair is no clear pair";
}

} // namespace

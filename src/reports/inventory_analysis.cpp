/*
 * Sorts the lenses in stock by sphere range, cylinder class and axis class, and marks the clear
 * ones. Range texts become numeric bounds first; AnalysisWalk then takes one inventory number a
 * step and passes each eye to countLens, which adds to that eye's counts. The clear marks go into
 * vectors the caller owns, so they outlast the walk. analyseInventory runs the same steps without
 * a pause.
 */
#include "reports/inventory_analysis.h"

#include "store/number_forms.h"

#include <algorithm>
#include <cmath>

// Neighbouring rows are a hundredth apart, such as +0.25 and +0.26, so a sphere of 0.255 falls in
// none. In the negative rows the number further from zero is the low bound.
const std::array<SphereBinTexts, SphereRows> SphereBins { {
    { "+5.26   ", "+1000    " },
    { "+4.26 ", "+5.25  " },
    { "+3.26  ", "+4.25  " },
    { "+2.26  ", "+3.25  " },
    { "+1.26  ", "+2.25  " },
    { "+0.26  ", "+1.25  " },
    { "- 0.25  ", "+0.25  " },
    { "- 1.25  ", "- 0.26  " },
    { "- 2.25  ", "- 1.26  " },
    { "- 3.25  ", "- 2.26  " },
    { "- 4.25  ", "- 3.26  " },
    { "- 5.25  ", "- 4.26  " },
    { "-1000  ", "- 5.26  " },
} };

SphereRanges sphereRanges(const QStringList& lowTexts, const QStringList& highTexts)
{
    SphereRanges ranges;
    for (int r = 0; r < SphereRows; ++r) {
        ranges[r].low = leadingNumber(lowTexts.value(r));
        ranges[r].high = leadingNumber(highTexts.value(r));
    }
    return ranges;
}

SphereRanges defaultSphereRanges()
{
    // The built-in texts take the same path as the window's texts, so both are read by one rule.
    QStringList low, high;
    for (const SphereBinTexts& bin : SphereBins) {
        low.append(QString::fromLatin1(bin.low));
        high.append(QString::fromLatin1(bin.high));
    }
    return sphereRanges(low, high);
}

int CylinderClass(double cylinder)
{
    const double c = std::abs(cylinder);
    if (c <= 0.25)
        return NoCyl;
    if (c >= 0.26 && c <= 0.75)
        return LowCyl;
    if (c >= 0.76 && c <= 2.75)
        return MedCyl;
    if (c > 2.75)
        return HighCyl;
    return -1;
}

int AxisClass(double axis)
{
    const double x = std::abs(axis);
    if (x >= 60 && x <= 120)
        return Atr;
    if ((x >= 0 && x <= 30) || (x >= 150 && x <= 180))
        return Wtr;
    if ((x >= 31 && x <= 59) || (x >= 121 && x <= 149))
        return Oblique;
    return -1;
}

QString notBiFocalsText(int count)
{
    return count == 0 ? QStringLiteral("0") : u' ' + QString::number(count);
}

namespace {

void bump(EyeCounts& eye, int row, int column)
{
    // The arrays are indexed by column first, the reverse of the parameter order.
    ++eye.rows[column][row];
    ++eye.totals[column];
}

// Counts one lens in the first row whose range holds its sphere; true when
// the lens is clear.
bool countLens(const SphereRanges& ranges, double sphere, double cylinder, double axis, bool biTrifocal, EyeCounts& eye)
{
    bool clear = false;
    for (int r = 0; r < SphereRows; ++r) {
        // The test is negated as a whole so that a NaN sphere or bound, which fails the
        // comparison, is passed over too.
        if (!(ranges[r].low <= sphere && sphere <= ranges[r].high))
            continue;
        bump(eye, r, TotalColumn);
        // With the default ranges, sphere 0, cylinder 0.10 and axis 90 add one each to Total, NO
        // and ATR in row 6. A class of -1 skips just that class, so Total can exceed the sum of
        // the class columns.
        if (const int cylinderClass = CylinderClass(cylinder); cylinderClass >= 0) {
            bump(eye, r, cylinderClass);
            if (cylinderClass == NoCyl && sphere >= -0.25 && sphere <= 0.25 && !biTrifocal) {
                ++eye.notBiFocals;
                clear = true;
            }
        }
        if (const int axisClass = AxisClass(axis); axisClass >= 0)
            bump(eye, r, axisClass);
    }
    return clear;
}

void ensureSize(std::vector<bool>& marks)
{
    // Marks are indexed by inventory number, which starts at 1, hence the one extra entry. Growing
    // keeps the marks already there.
    if (marks.size() < static_cast<std::size_t>(InventoryTable::MaxEntries) + 1)
        marks.resize(InventoryTable::MaxEntries + 1, false);
}

} // namespace

// The table and both mark vectors are held by reference and must outlive the walk, while the
// ranges are copied. The marks are sized here because step() writes them by index without a check.
AnalysisWalk::AnalysisWalk(const InventoryTable& table, int lastNumber, const SphereRanges& left,
    const SphereRanges& right, std::vector<bool>& clearLeft, std::vector<bool>& clearRight)
    : m_table(table)
    , m_last(std::min(lastNumber, InventoryTable::MaxEntries))
    , m_leftRanges(left)
    , m_rightRanges(right)
    , m_clearLeft(clearLeft)
    , m_clearRight(clearRight)
{
    ensureSize(m_clearLeft);
    ensureSize(m_clearRight);
}

void AnalysisWalk::step()
{
    if (done())
        return;
    // The number moves on before the slot is looked at, so a free number uses up a step and the
    // walk still ends.
    const int n = m_next++;
    const InventorySlot& slot = m_table[n];
    if (!slot.Occupied)
        return;
    const bool left
        = countLens(m_leftRanges, slot.LeftSphere, slot.LeftCylinder, slot.LeftAxis, slot.BiTrifocal, m_counts.left);
    const bool right = countLens(
        m_rightRanges, slot.RightSphere, slot.RightCylinder, slot.RightAxis, slot.BiTrifocal, m_counts.right);
    m_clearLeft[n] = left;
    m_clearRight[n] = right;
    if (left && right)
        m_counts.clearGlassFound = true;
}

AnalysisCounts analyseInventory(const InventoryTable& table, int lastNumber, const SphereRanges& left,
    const SphereRanges& right, std::vector<bool>& clearLeft, std::vector<bool>& clearRight)
{
    AnalysisWalk walk(table, lastNumber, left, right, clearLeft, clearRight);
    while (!walk.done())
        walk.step();
    return walk.counts();
}

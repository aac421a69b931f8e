#pragma once

#include "store/inventory_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The inventory analysis: per eye, the pairs in 13 sphere ranges, each by cylinder
// and by axis class, and the clear lenses of pairs not bi/trifocal.

inline constexpr int SphereRows = 13;

// The texts of the window's A and B lists, rows 0 (strongest plus) to 12.
struct SphereBinTexts {
    const char* low;
    const char* high;
};
extern const std::array<SphereBinTexts, SphereRows> SphereBins;

// A row's bounds, both inclusive, as the window's texts read (blanks inside
// a text are ignored: "- 0.25  " is -0.25).
struct SphereRange {
    double low = 0;
    double high = 0;
};
using SphereRanges = std::array<SphereRange, SphereRows>;
SphereRanges sphereRanges(const QStringList& lowTexts, const QStringList& highTexts);
SphereRanges defaultSphereRanges();

// The count columns in the window's order; the cylinder and axis classes
// name the column they count in.
enum Column { NoCyl, LowCyl, MedCyl, HighCyl, TotalColumn, Atr, Wtr, Oblique, ColumnCount };

// On the cylinder's absolute value: NO up to 0.25, Low 0.26 to 0.75, Med 0.76
// to 2.75, High above; a value between two classes is in none (-1).
int CylinderClass(double cylinder);
// On the axis's absolute value: ATR 60 to 120, WTR 0 to 30 and 150 to 180,
// Oblique 31 to 59 and 121 to 149; any other value is in none (-1).
int AxisClass(double axis);

struct EyeCounts {
    std::array<std::array<int, SphereRows>, ColumnCount> rows {};
    std::array<int, ColumnCount> totals {};
    int notBiFocals = 0;
};

struct AnalysisCounts {
    EyeCounts left, right;
    bool clearGlassFound = false; // some pair with both lenses clear
};

// What the NOT BiFocals box shows: "0" while nothing is counted, then the
// count after one blank.
QString notBiFocalsText(int count);

// The walk over the stock, a number at a time so the window can show the counts
// and let events run between numbers. Each occupied number's clear marks are
// cleared, then set for a clear lens; free numbers' marks stay.
class AnalysisWalk {
public:
    AnalysisWalk(const InventoryTable& table, int lastNumber, const SphereRanges& left, const SphereRanges& right,
        std::vector<bool>& clearLeft, std::vector<bool>& clearRight);

    bool done() const { return m_next > m_last; }
    // Counts the next number when it is occupied.
    void step();
    const AnalysisCounts& counts() const { return m_counts; }

private:
    const InventoryTable& m_table;
    int m_next = 1;
    int m_last;
    SphereRanges m_leftRanges, m_rightRanges;
    std::vector<bool>& m_clearLeft;
    std::vector<bool>& m_clearRight;
    AnalysisCounts m_counts;
};

// The whole walk at once.
AnalysisCounts analyseInventory(const InventoryTable& table, int lastNumber, const SphereRanges& left,
    const SphereRanges& right, std::vector<bool>& clearLeft, std::vector<bool>& clearRight);

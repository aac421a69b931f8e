/*
 * Finds the pairs that count as reading glasses and lists their numbers. findReaders tests the
 * occupied slots with isReader, and readerReportLines prints the list it is given without looking
 * at the table again.
 */
#include "reports/reader_search.h"

#include "reports/date_stamp.h"
#include "reports/number_lines.h"
#include "store/number_forms.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Sphere values are quarter steps read from decimal text; their difference
// is taken on hundredths, so 1.35 and 1.10 differ by exactly 0.25.
double hundredths(double value)
{
    return std::round(value * 100.0);
}

// Only the right sphere is held against the bounds, so the left one may lie up to 0.25 outside
// them. With bounds 1.00 to 2.00, right 2.00 and left 2.25 still pass.
bool isReader(const InventorySlot& slot, double minReader, double maxReader)
{
    return slot.RightSphere >= 0 && slot.LeftSphere >= 0 && slot.LeftAdd == 0 && slot.RightAdd == 0
        && std::abs(hundredths(slot.RightSphere) - hundredths(slot.LeftSphere)) <= 25
        && std::abs(slot.LeftCylinder) <= 0.25 && std::abs(slot.RightCylinder) <= 0.25 && minReader <= slot.RightSphere
        && slot.RightSphere <= maxReader;
}

} // namespace

std::vector<qint16> findReaders(const InventoryTable& table, int lastNumber, double minReader, double maxReader)
{
    std::vector<qint16> readers;
    const int last = std::min(lastNumber, InventoryTable::MaxEntries);
    for (int n = 1; n <= last; ++n) {
        if (table[n].Occupied && isReader(table[n], minReader, maxReader))
            readers.push_back(static_cast<qint16>(n));
    }
    return readers;
}

double readerBound(const QString& text)
{
    const double value = leadingNumber(text);
    // A NaN bound would fail the comparisons in isReader and leave the list empty, so 0 stands in.
    return std::isnan(value) ? 0 : value;
}

QStringList readerReportLines(const std::vector<qint16>& readers, int language, const QDateTime& when)
{
    QStringList lines { Translate(language, TextNr::ReadersHeading), asOfLine(17, language, when) };
    // The items already end in a blank, so full lines get no further one and are 60 characters
    // long.
    NumberLines items(10, QString());
    for (const qint16 number : readers)
        items.add(zeroFilled(number, 5) + u' ');
    items.appendBlankFooter(lines, Translate(language, TextNr::ReaderCount));
    return lines;
}

/*
 * Clamps the asked range to the table's slots, then collects the numbers of the unoccupied ones in
 * ascending order.
 */
#include "printing/vacancy_list.h"

#include <algorithm>

QStringList vacancyListLines(const InventoryTable& table, qint64 first, qint64 last)
{
    QStringList lines;
    for (qint64 n = std::max<qint64>(first, 1); n <= std::min<qint64>(last, InventoryTable::MaxEntries); ++n) {
        if (!table[n].Occupied)
            lines.append(QString::number(n));
    }
    return lines;
}

/*
 * Scans down from the table's end to the loaded number, so the first occupied slot is the highest.
 */
#include "reports/inventory_walk.h"

#include <algorithm>

int lastNumberToWalk(const InventoryTable& table, int MaximumInventoryNr)
{
    const int loaded = std::clamp(MaximumInventoryNr, 0, InventoryTable::MaxEntries);
    for (int n = InventoryTable::MaxEntries; n > loaded; --n) {
        if (table[n].Occupied)
            return n;
    }
    return loaded;
}

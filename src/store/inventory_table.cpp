/*
 * Empties slots through their flags alone and counts those still marked occupied.
 */
#include "store/inventory_table.h"

#include <algorithm>

namespace {

void freeSlot(InventorySlot& slot)
{
    slot.Occupied = false;
    slot.ErrorFlag = false;
    // A slot cleared here counts as never held in this run, so numbersStoredOnlyInFile() reports
    // its record in the file.
    slot.HeldThisRun = false;
    slot.SavedToFileOnly = false;
}

} // namespace

void InventoryTable::clear()
{
    for (InventorySlot& slot : m_slots)
        freeSlot(slot);
}

void InventoryTable::clear(qint64 number)
{
    freeSlot((*this)[number]);
}

int InventoryTable::occupiedCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const InventorySlot& slot) { return slot.Occupied; }));
}

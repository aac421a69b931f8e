#include "store/inventory_table.h"

#include <algorithm>

void InventoryTable::clear()
{
    for (InventorySlot& slot : m_slots) {
        slot.Occupied = false;
        slot.ErrorFlag = false;
        slot.HeldThisRun = false;
        slot.SavedToFileOnly = false;
    }
}

int InventoryTable::occupiedCount() const
{
    return int(std::count_if(m_slots.begin(), m_slots.end(), [](const InventorySlot& slot) { return slot.Occupied; }));
}

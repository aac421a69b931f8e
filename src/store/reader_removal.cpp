/*
 * Empties the listed slots in place by zeroing their lens values and clearing Occupied; numbers
 * outside the table are skipped, and repeats change nothing more.
 */
#include "store/reader_removal.h"

void removeReaderSlots(InventoryTable& table, std::span<const qint16> numbers)
{
    for (const qint16 number : numbers) {
        if (!InventoryTable::isSlot(number))
            continue;
        InventorySlot& slot = table[number];
        slot.LeftSphere = slot.LeftCylinder = slot.LeftAxis = slot.LeftAdd = 0;
        slot.RightSphere = slot.RightCylinder = slot.RightAxis = slot.RightAdd = 0;
        slot.Occupied = false;
    }
}

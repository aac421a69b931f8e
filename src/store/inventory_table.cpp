#include "store/inventory_table.h"

#include <QtGlobal>

InventoryTable::InventoryTable()
    : m_slots(MaxEntries + 1)
{
}

InventorySlot& InventoryTable::operator[](qint64 number)
{
    if (!isSlot(number))
        qFatal("inventory slot %lld outside 1..%d", static_cast<long long>(number), MaxEntries);
    return m_slots[number];
}

const InventorySlot& InventoryTable::operator[](qint64 number) const
{
    if (!isSlot(number))
        qFatal("inventory slot %lld outside 1..%d", static_cast<long long>(number), MaxEntries);
    return m_slots[number];
}

void InventoryTable::clear()
{
    for (InventorySlot& slot : m_slots) {
        slot.Occupied = false;
        slot.ErrorFlag = false;
        slot.HeldThisRun = false;
        slot.SupersededByFile = false;
    }
}

GenderCode splitGenderCode(qint16 code)
{
    GenderCode result{code, 0};
    if (result.Gender > 3) {
        result.Rejections = static_cast<qint16>(result.Gender / 10);
        result.Gender = static_cast<qint16>(result.Gender - 10 * result.Rejections);
    }
    return result;
}
